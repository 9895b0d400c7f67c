#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>

#include "budgetfile.h"
#include "budgetfixture.h"
#include "filebytes.h"
#include "lockedfolder.h"

namespace {

constexpr auto kIncome = BudgetList::Income;
constexpr auto kExpense = BudgetList::Expense;

}  // namespace

TEST(BudgetFile, SalaryAndRentRoundTripByteForByte) {
    BudgetFixture f;
    f.add(kIncome, "Salary", "1500", "26", "1500");
    f.add(kExpense, "Rent", "1000", "12", "950");
    const QByteArray expected =
        "1\r\n1,\"Salary\",39000,26,39000\r\n1\r\n1,\"Rent\",12000,12,11400\r\n";
    EXPECT_EQ(formatBudgetFile(budgetFileData(f.budget)), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HOME.BGT"));
    ASSERT_TRUE(saveBudgetFile(f.budget, path).ok);
    EXPECT_EQ(readAll(path), expected);

    BudgetFixture g;
    ASSERT_TRUE(openBudgetFile(g.budget, path));
    EXPECT_EQ(g.budget.count(kIncome), 1);
    EXPECT_EQ(g.budget.count(kExpense), 1);
    EXPECT_EQ(g.record(kExpense, 1).budgeted, Money::fromInt(11400));
    const QString again = dir.filePath(QStringLiteral("AGAIN.BGT"));
    ASSERT_TRUE(saveBudgetFile(g.budget, again).ok);
    EXPECT_EQ(readAll(again), expected);
}

TEST(BudgetFile, WrittenFieldsAndTheirReading) {
    const struct {
        const char* name;
        const char* amount;
        const char* payments;
        const char* line;
    } cases[] = {
        // 1,234.5 three times a year.
        {"Dividends", "1234.5", "3", "1,\"Dividends\",3703.5,3,3703.5\r\n"},
        {"Food, drink", "10.25", "52", "1,\"Food, drink\",533,52,533\r\n"},
        {"Tiny", "0.0001", "1", "1,\"Tiny\",0.0001,1,0.0001\r\n"},
    };
    for (const auto& c : cases) {
        BudgetFixture f;
        f.add(kIncome, c.name, c.amount, c.payments, c.amount);
        const QByteArray bytes = formatBudgetFile(budgetFileData(f.budget));
        // A budget without expenses ends with the expense count 0.
        EXPECT_EQ(bytes, "1\r\n" + QByteArray(c.line) + "0\r\n") << c.name;
        const BudgetFileRead read = parseBudgetFile(bytes);
        ASSERT_TRUE(read.data.has_value()) << c.name;
        ASSERT_EQ(read.data->income.size(), 1u);
        EXPECT_EQ(read.data->income[0].description, QString::fromLatin1(c.name));
        EXPECT_EQ(read.data->income[0].amount, f.record(kIncome, 1).amount);
        EXPECT_TRUE(read.data->expense.empty());
    }
}

TEST(BudgetFile, FieldsAreReadWhateverTheLineSplit) {
    // One record over three lines, blanks around unquoted fields, a lone LF and no final
    // line end: the same budget as the plain form.
    const BudgetFileRead read =
        parseBudgetFile(" 2 \r\n 1 , \"A, b\" \r\n 10.5 ,2\n21\r\n2,\"Rent\",5,1,5\r\n 0");
    ASSERT_TRUE(read.data.has_value()) << read.reason.toStdString();
    ASSERT_EQ(read.data->income.size(), 2u);
    EXPECT_EQ(read.data->income[0].description, QStringLiteral("A, b"));
    // Money counts in ten-thousandths, so 10.5 is 105,000 units.
    EXPECT_EQ(read.data->income[0].amount, Money::fromUnits(105000));
    // The 21 stands on the line after the payments, so a line end parts two fields just as a comma
    // does.
    EXPECT_EQ(read.data->income[0].budgeted, Money::fromInt(21));
    EXPECT_EQ(read.data->income[1].description, QStringLiteral("Rent"));
    EXPECT_EQ(read.data->income[1].number, 2);
    EXPECT_TRUE(read.data->expense.empty());
}

TEST(BudgetFile, FilesThatCannotBeReadAreRefused) {
    const struct {
        const char* what;
        // A QByteArray with a given length, since the binary case holds zero bytes that would end
        // a plain C string early.
        QByteArray bytes;
    } cases[] = {
        {"count 3, two records", "3\r\n1,\"a\",1,1,1\r\n2,\"b\",1,1,1\r\n0\r\n"},
        {"count 501", "501\r\n0\r\n"},
        {"count below 0", "-1\r\n0\r\n"},
        {"expense count missing", "0\r\n"},
        {"empty file", ""},
        {"count not a number", "one\r\n0\r\n"},
        {"count with decimals", "1.5\r\n0\r\n"},
        {"amount not a number", "1\r\n1,\"a\",12x,1,1\r\n0\r\n"},
        {"description not quoted", "1\r\n1,a,1,1,1\r\n0\r\n"},
        {"quote not closed", "1\r\n1,\"a,1,1,1\r\n0\r\n"},
        {"five decimals", "1\r\n1,\"a\",1.00001,1,1\r\n0\r\n"},
        {"junk after the records", "0\r\n0\r\nmore\r\n"},
        {"binary junk", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"amount beyond the money range", "1\r\n1,\"a\",922337203685477.5808,1,1\r\n0\r\n"},
        {"budgeted amount beyond the money range", "1\r\n1,\"a\",1,1,-99999999999999999\r\n0\r\n"},
    };
    for (const auto& c : cases) {
        // The refused counts include 501, one above the capacity. The refused amount
        // 922337203685477.5808 is one ten-thousandth above the largest that a signed 64-bit count
        // of ten-thousandths can hold.
        const BudgetFileRead read = parseBudgetFile(c.bytes);
        EXPECT_FALSE(read.data.has_value()) << c.what;
        EXPECT_FALSE(read.reason.isEmpty()) << c.what;
    }
    // An empty line after the last count is accepted, while the word "more" in the same place was
    // refused above.
    EXPECT_TRUE(parseBudgetFile("0\r\n0\r\n\r\n").data.has_value());
    EXPECT_TRUE(
        parseBudgetFile("1\r\n1,\"a\",999999999999.99,12,-999999999999\r\n0\r\n").data.has_value());
}

TEST(BudgetFile, OneEndOfFileMarkMayEndTheFile) {
    const QByteArray records = "0\r\n1\r\n1,\"Rent\",12000,12,11400";
    const struct {
        const char* what;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"after the last line end", records + "\r\n\x1a", true},
        {"right after the last field", records + "\x1a", true},
        {"after blank lines", records + "\r\n\r\n\x1a", true},
        {"two marks", records + "\r\n\x1a\x1a", false},
        {"a line end after the mark", records + "\r\n\x1a\r\n", false},
        {"a mark inside the records", "0\r\n\x1a" + records.mid(3) + "\r\n", false},
    };
    for (const auto& c : cases) {
        const BudgetFileRead read = parseBudgetFile(c.bytes);
        ASSERT_EQ(read.data.has_value(), c.read) << c.what;
        if (!c.read) continue;
        ASSERT_EQ(read.data->expense.size(), 1u) << c.what;
        EXPECT_EQ(read.data->expense[0].budgeted, Money::fromInt(11400)) << c.what;
    }
    EXPECT_EQ(parseBudgetFile(records + "\r\n\x1a\x1a").reason,
              QStringLiteral("text follows the last record"));
}

TEST(BudgetFile, AnnualFiguresBeyondWhatABoxTakesOpenAgain) {
    // An annual figure is a product of two entries: twelve payments of the largest amount a
    // box takes, or one payment the money range only just holds, are stored and saved.
    const struct {
        const char* amount;
        const char* payments;
        const char* line;
    } cases[] = {
        {"999999999999.99", "12", "1,\"Big\",11999999999999.88,12,11999999999999.88\r\n"},
        {"922337203685477.5807", "1", "1,\"Big\",922337203685477.5807,1,922337203685477.5807\r\n"},
    };
    for (const auto& c : cases) {
        BudgetFixture f;
        ASSERT_EQ(f.add(kExpense, "Big", c.amount, c.payments, c.amount), 0) << c.amount;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("BIG.BGT"));
        ASSERT_TRUE(saveBudgetFile(f.budget, path).ok);
        EXPECT_EQ(readAll(path), "0\r\n1\r\n" + QByteArray(c.line));
        BudgetFixture g;
        QString reason;
        ASSERT_TRUE(openBudgetFile(g.budget, path, &reason)) << reason.toStdString();
        EXPECT_EQ(g.record(kExpense, 1).amount, f.record(kExpense, 1).amount);
        EXPECT_EQ(g.record(kExpense, 1).budgeted, f.record(kExpense, 1).budgeted);
    }
}

TEST(BudgetFile, AFailedOpenKeepsTheBudgetInMemory) {
    QTemporaryDir dir;
    const QString shortFile = dir.filePath(QStringLiteral("SHORT.BGT"));
    ASSERT_TRUE(writeBytes(shortFile, "3\r\n1,\"a\",1,1,1\r\n2,\"b\",1,1,1\r\n"));
    const QString big = dir.filePath(QStringLiteral("BIG.BGT"));
    ASSERT_TRUE(writeBytes(big, QByteArray(kBudgetFileMaxBytes + 1, ' ')));
    for (const QString& path : {shortFile, big, dir.filePath(QStringLiteral("NONE.BGT")),
                                dir.path(), QStringLiteral("/dev/zero")}) {
        BudgetFixture f;
        f.add(kIncome, "Salary", "1500", "26", "1500");
        QString reason;
        EXPECT_FALSE(openBudgetFile(f.budget, path, &reason)) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(f.budget.count(kIncome), 1);
        EXPECT_EQ(f.record(kIncome, 1).description, QStringLiteral("Salary"));
    }
}

TEST(BudgetFile, OpeningReplacesBothListsAndTheSortRenumbers) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Z.BGT"));
    ASSERT_TRUE(writeBytes(path, "2\r\n1,\"zed\",5,1,5\r\n2,\"Abe\",7,1,7\r\n0\r\n"));
    BudgetFixture f;
    f.add(kExpense, "old", "1", "1", "1");
    ASSERT_TRUE(openBudgetFile(f.budget, path));
    EXPECT_EQ(f.budget.count(kExpense), 0);
    EXPECT_TRUE(f.budget.isSaved());  // the file's lists until they are edited
    EXPECT_EQ(f.budget.filePath(), path);
    f.refresh();
    EXPECT_EQ(f.record(kIncome, 1).description, QStringLiteral("Abe"));
    EXPECT_EQ(f.record(kIncome, 1).number, 1);
    EXPECT_EQ(f.record(kIncome, 2).description, QStringLiteral("zed"));
}

TEST(BudgetFile, AFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/HOME.BGT");
    ASSERT_TRUE(writeBytes(path, "0\r\n0\r\n"));
    BudgetFixture f;
    f.add(kIncome, "Salary", "1500", "26", "1500");
    {
        const LockedFolder lock(folder);
        if (!lock.locked()) GTEST_SKIP() << "this user can write into any folder";
        const WriteOutcome saved = saveBudgetFile(f.budget, path);
        EXPECT_FALSE(saved.ok);
        EXPECT_FALSE(saved.reason.isEmpty());
    }
    EXPECT_EQ(readAll(path), QByteArray("0\r\n0\r\n"));
}

TEST(BudgetFile, NamesWithWildcardsAreNotWritten) {
    QTemporaryDir dir;
    BudgetFixture f;
    f.add(kIncome, "Salary", "1500", "26", "1500");
    for (const char* name : {"*.bgt", "A?.BGT"}) {
        const WriteOutcome saved =
            saveBudgetFile(f.budget, dir.filePath(QString::fromLatin1(name)));
        EXPECT_FALSE(saved.ok);
        EXPECT_FALSE(saved.reason.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST(BudgetFile, AFullDiskKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HOME.BGT"));
    ASSERT_TRUE(writeBytes(path, "0\r\n0\r\n"));
    BudgetFixture f;
    f.add(kIncome, "Salary", "1500", "26", "1500");
    const WriteFaultInjection full(WriteStep::Write, ENOSPC);
    const WriteOutcome saved = saveBudgetFile(f.budget, path);
    EXPECT_FALSE(saved.ok);
    EXPECT_EQ(saved.reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(readAll(path), QByteArray("0\r\n0\r\n"));
    EXPECT_EQ(folderEntries(dir.path()), QStringList{QStringLiteral("HOME.BGT")});
}
