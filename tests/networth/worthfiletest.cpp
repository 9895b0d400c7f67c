/*
 * Pins down the text of a saved statement and what is accepted when it is read. A statement is
 * calculated first and then formatted or written; reading gives back rows and counts without
 * totals, and a second calculation restores these, which `openWorthStatement` does in one call. A
 * refused text gives no statement but a reason. Tests that touch the disk work in a temporary
 * directory of their own.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>

#include "filebytes.h"
#include "safefilewriter.h"
#include "worthcalculation.h"
#include "worthfile.h"
#include "worthtestsupport.h"

namespace {

// Three commas make four empty fields: name and value of the asset, then of the liability. The
// tests use these lines to fill a text up to its 32 lines, the counts and 31 rows.
QByteArray emptyRows(int lines) {
    QByteArray text;
    for (int i = 0; i < lines; ++i) text += ",,,\r\n";
    return text;
}

// The example of a saved statement: assets Cash 100, Bank 250 and a Sub Total, one
// liability Loan 5000.
NetWorthStatement exampleStatement() {
    // The calculation is needed for more than the Sub Total of 350: it also sets the counts, which
    // `sheetOf` leaves alone.
    NetWorthStatement statement;
    statement.assets = sheetOf({{"Cash", "100"}, {"Bank", "250"}, {"Sub Total", ""}});
    statement.liabilities = sheetOf({{"Loan", "5000"}});
    return calculateWorth(statement);
}

// One line of counts, three rows and 28 empty ones give 32 lines. The Sub Total counts as a row,
// hence 3 assets; beside rows 2 and 3 the liability fields stay empty.
const QByteArray kExampleFile =
    "3,1\r\n"
    "\"Cash\",100,\"Loan\",5000\r\n"
    "\"Bank\",250,,\r\n"
    "\"Sub Total\",350,,\r\n" +
    emptyRows(28);

TEST(WorthFile, WritesTheExampleExactly) {
    EXPECT_EQ(formatWorthFile(exampleStatement()), kExampleFile);
}

TEST(WorthFile, EmptyNamesAndValuesAsThePartsOfALine) {
    NetWorthStatement statement;
    statement.assets.row(1).name = QStringLiteral("");  // emptied with Backspace
    statement.assets.row(2).name = QStringLiteral(" ");
    statement.assets.row(2).value = Money::fromDouble(0.5);
    // A zero without a name: it must come out as 0, while a missing value leaves its field empty.
    statement.liabilities.row(2).value = Money();
    statement.liabilities.row(3).name = QStringLiteral("Card, store");
    statement.liabilities.row(3).value = Money::fromDouble(1234567.89);
    const QList<QByteArray> lines = formatWorthFile(statement).split('\n');
    ASSERT_EQ(lines.size(), 33);  // 32 lines and the empty rest after the last CR LF
    // This statement was never calculated, so its counts are still 0 although rows are filled.
    EXPECT_EQ(lines[0], "0,0\r");
    EXPECT_EQ(lines[1], "\"\",,,\r");
    EXPECT_EQ(lines[2], "\" \",0.5,,0\r");
    EXPECT_EQ(lines[3], ",,\"Card, store\",1234567.89\r");
    EXPECT_EQ(lines[32], "");
}

TEST(WorthFile, BlankLinesAreWrittenAsTheirSheetHasThem) {
    NetWorthStatement statement = exampleStatement();
    // The two sides differ in their blank line: the asset gets no value, the liability a 0. Each
    // one moves the old rows down and counts as a row, so 3,1 becomes 4,2.
    ASSERT_TRUE(insertBlankLine(statement.assets, WorthSide::Assets, 1));
    ASSERT_TRUE(insertBlankLine(statement.liabilities, WorthSide::Liabilities, 1));
    statement = calculateWorth(statement);
    const QList<QByteArray> lines = formatWorthFile(statement).split('\n');
    EXPECT_EQ(lines[0], "4,2\r");
    EXPECT_EQ(lines[1], "\"BlankLine\",,\"BlankLine\",0\r");
    EXPECT_EQ(lines[2], "\"Cash\",100,\"Loan\",5000\r");
}

TEST(WorthFile, RoundTripsKeepRowsSubTotalsAndTotals) {
    NetWorthStatement typed;
    typed.assets = sheetOf({{"House", "250000"},
                            {"Car", "8999.99"},
                            {"sub total", ""},
                            {"Shares", "0.01"},
                            {"", ""},
                            {" ", ""},
                            {"Sub Total", ""}});
    typed.liabilities = sheetOf({{"Mortgage", "199999.5"}, {"Card, gold", "12.34"}});
    // Fills rows 8 to 30 so that the last row a statement may use is covered, each with the
    // largest amount below the limit of 10^12.
    for (int number = 8; number <= kWorthRows; ++number) {
        typed.assets.row(number).name =
            QStringLiteral("Row %1 with a name of 30 chars").arg(number);
        typed.assets.row(number).value = Money::fromDouble(999999999999.99);
    }
    // The calculated statement is what the file must give back, not the typed one, because the
    // calculation drops the row with the empty name.
    const NetWorthStatement calculated = calculateWorth(typed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.NWS"));
    const WriteOutcome written = writeWorthFile(path, calculated);
    ASSERT_TRUE(written.ok) << written.reason.toStdString();

    const WorthFileRead read = readWorthFile(path);
    ASSERT_TRUE(read.statement) << read.reason.toStdString();
    // The file has no field for the totals or the net worth, so the expected statement is the
    // calculated one with these three set back to zero.
    EXPECT_EQ(*read.statement, [&] {
        NetWorthStatement asRead = calculated;
        asRead.assets.total = Money();
        asRead.liabilities.total = Money();
        asRead.netWorth = Money();
        return asRead;
    }());
    const std::optional<NetWorthStatement> opened = openWorthStatement(path);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, calculated);
    // Formatting the opened statement must give the bytes on disk, so that opening and saving
    // again leaves a file as it was.
    EXPECT_EQ(formatWorthFile(*opened), readAll(path));
}

TEST(WorthFile, UncalculatedEditsAreSavedWithTheOldCounts) {
    NetWorthStatement statement = exampleStatement();
    // No calculation follows these two edits, so the first line keeps 3,1 although row 4 is now
    // filled.
    statement.assets.row(4) = {QStringLiteral("Typed later"), Money::fromInt(9)};
    statement.assets.row(1).name = QStringLiteral("");
    const QByteArray text = formatWorthFile(statement);
    EXPECT_TRUE(text.startsWith("3,1\r\n\"\",100,\"Loan\",5000\r\n"));
    EXPECT_TRUE(text.contains("\r\n\"Typed later\",9,,\r\n"));
    // Opened again, the calculation drops the emptied name and counts the later row.
    const WorthFileRead read = parseWorthFile(text);
    ASSERT_TRUE(read.statement);
    // The row with the emptied name goes, and Bank, Sub Total and Typed later move up to rows 1 to
    // 3; that is why the Sub Total is looked up in row 2.
    const NetWorthStatement opened = calculateWorth(*read.statement);
    EXPECT_EQ(opened.assets.count, 3);
    EXPECT_EQ(nameOf(opened.assets, 3), "Typed later");
    EXPECT_EQ(valueOf(opened.assets, 2), "250");  // the Sub Total now sums Bank alone
}

TEST(WorthFile, AValueWithoutANameIsLostWhenOpened) {
    // Counts, the Cash row, the nameless row and 29 empty ones make the 32 lines needed. The 7 and
    // the 8 are read without complaint, but the calculation drops both.
    QByteArray text = "1,0\r\n\"Cash\",5,,\r\n,7,,8\r\n" + emptyRows(29);
    const WorthFileRead read = parseWorthFile(text);
    ASSERT_TRUE(read.statement) << read.reason.toStdString();
    const NetWorthStatement opened = calculateWorth(*read.statement);
    EXPECT_EQ(opened.assets.count, 1);
    EXPECT_EQ(opened.liabilities.count, 0);
    EXPECT_EQ(opened.assets.total, Money::fromInt(5));
    EXPECT_TRUE(opened.liabilities.row(2).isEmpty());
}

TEST(WorthFile, ReadsWhatItMayBeHandedToo) {
    // Counts need not match the rows, as 30,30 shows. The last case puts more than 10^12 on the
    // Sub Total row, where it is accepted although an ordinary value of that size is refused.
    const QByteArray cases[] = {
        kExampleFile,
        QByteArray(kExampleFile).replace("\r\n", "\n"),     // LF line ends
        kExampleFile + "\r\n\r\n",                          // blank lines at the end
        QByteArray(kExampleFile).replace(",100,", ",.5,"),  // a point without a digit before
        QByteArray(kExampleFile).replace(",100,", ", 100 ,"),
        QByteArray(kExampleFile).replace("3,1\r\n", "30,30\r\n"),
        QByteArray(kExampleFile).replace(",350,", ",1234567890123,"),  // a sum, recomputed
    };
    for (const QByteArray& text : cases) {
        const WorthFileRead read = parseWorthFile(text);
        EXPECT_TRUE(read.statement) << text.left(60).toStdString() << read.reason.toStdString();
    }
}

TEST(WorthFile, RefusesWhatTheWindowCouldNotHaveWritten) {
    // Together with a counts line this makes 32 valid lines, so the cases built on it differ from
    // a good file in their counts alone.
    const QByteArray rows = "\"Cash\",100,\"Loan\",5000\r\n" + emptyRows(30);
    // Apart from the cases about the number of lines, each text has exactly 32, so that the length
    // cannot be what gets it refused. The last case is 30 times 10^12: thirty rows, each below
    // 10^12, cannot add up to it. The NUL byte is added as a single character because a plain
    // literal would end there.
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {
        {"empty", ""},
        {"fewer than 32 lines", "1,1\r\n" + emptyRows(30)},
        {"only the counts", "3,1\r\n"},
        {"too few fields", "1,1\r\n\"Cash\",100,\"Loan\"\r\n" + emptyRows(30)},
        {"too many fields", "1,1\r\n\"Cash\",100,\"Loan\",5000,1\r\n" + emptyRows(30)},
        {"one count", "1\r\n" + rows},
        {"count above 30", "31,1\r\n" + rows},
        {"count with decimals", "1.5,1\r\n" + rows},
        {"negative count", "-1,1\r\n" + rows},
        {"text as a value", "1,1\r\n\"Cash\",\"100\",\"Loan\",5000\r\n" + emptyRows(30)},
        {"letters as a value", "1,1\r\n\"Cash\",1e5,\"Loan\",5000\r\n" + emptyRows(30)},
        {"negative value", "1,1\r\n\"Cash\",-100,\"Loan\",5000\r\n" + emptyRows(30)},
        {"value of 10^12", "1,1\r\n\"Cash\",1000000000000,\"Loan\",5000\r\n" + emptyRows(30)},
        {"three decimals", "1,1\r\n\"Cash\",1.005,\"Loan\",5000\r\n" + emptyRows(30)},
        {"unquoted name", "1,1\r\nCash,100,\"Loan\",5000\r\n" + emptyRows(30)},
        {"number as a name", "1,1\r\n5,100,\"Loan\",5000\r\n" + emptyRows(30)},
        {"quote in a name", "1,1\r\n\"Ca\"sh\",100,\"Loan\",5000\r\n" + emptyRows(30)},
        {"open quote", "1,1\r\n\"Cash,100,\"Loan,5000\r\n" + emptyRows(30)},
        {"tab in a name", "1,1\r\n\"Ca\tsh\",100,,\r\n" + emptyRows(30)},
        {"row 31 filled", "1,1\r\n" + emptyRows(30) + "\"Stray\",1,,\r\n"},
        {"33 lines", kExampleFile + "\"More\",1,,\r\n"},
        {"NUL byte", QByteArray("1,1\r\n\"Ca") + '\0' + "sh\",100,,\r\n" + emptyRows(30)},
        {"sub total beyond any sum", "1,0\r\n\"Sub Total\",30000000000000,,\r\n" + emptyRows(30)},
    };
    for (const auto& c : cases) {
        const WorthFileRead read = parseWorthFile(c.text);
        EXPECT_FALSE(read.statement) << c.what;
        EXPECT_FALSE(read.reason.isEmpty()) << c.what;
    }
}

TEST(WorthFile, OpensOnlyRegularSmallFiles) {
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.NWS"));
    // Blank lines at the end are accepted by the parser, so it is the extra 1 MiB that this file
    // is meant to fail on.
    ASSERT_TRUE(writeBytes(big, kExampleFile + QByteArray(1024 * 1024, '\n')));
    const QString folder = dir.filePath(QStringLiteral("folder.NWS"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Besides the big file: a missing one, a folder, and a device that delivers zeros without end,
    // which must be refused rather than read to its end.
    for (const QString& path :
         {dir.filePath(QStringLiteral("none.NWS")), big, folder, QStringLiteral("/dev/zero")}) {
        QString reason;
        EXPECT_FALSE(openWorthStatement(path, &reason)) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST(WorthFile, AFailedSaveLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.NWS"));
    ASSERT_TRUE(writeBytes(path, "old"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // Targets refused without any injected fault: two names with wildcards, a path in a folder
    // that does not exist, and an existing folder.
    for (const char* name : {"a*.NWS", "a?.NWS", "no/such/x.NWS", "folder"}) {
        const WriteOutcome refused = writeWorthFile(dir.filePath(name), exampleStatement());
        EXPECT_FALSE(refused.ok) << name;
        EXPECT_FALSE(refused.reason.isEmpty()) << name;
    }
    for (const WriteStep step : {WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
        // The named object keeps the fault in force until the end of this pass; an unnamed
        // temporary would be gone before the write.
        const WriteFaultInjection full(step, ENOSPC);
        const WriteOutcome failed = writeWorthFile(path, exampleStatement());
        EXPECT_FALSE(failed.ok);
        EXPECT_EQ(failed.reason, QStringLiteral("No space left on device"));
        // The exact listing also shows that a failed save leaves no temporary file beside the old
        // one.
        EXPECT_EQ(folderEntries(dir.path()), (QStringList{"folder", "kept.NWS"}));
    }
    EXPECT_EQ(readAll(path), "old");
    // With the faults gone the same call succeeds, so the failures above came from the injected
    // steps and not from the path.
    EXPECT_TRUE(writeWorthFile(path, exampleStatement()).ok);
    EXPECT_EQ(readAll(path), kExampleFile);
}

}  // namespace
