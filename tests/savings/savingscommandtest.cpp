/*
 * Runs the savings and yearsave commands in-process and checks exit code, standard output and
 * error text. Arguments go through runCommand, which returns the three together as a CommandRun.
 * The tests keep three outcomes apart: 0 for a result, 1 for well-formed options whose calculation
 * or output fails, and 2 for options that are refused. Printed pages, CSV and PDF are covered,
 * with the PDF's columns held against the text printout of the same options.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "commandrun.h"
#include "pdfcolumns.h"
#include "printedlines.h"
#include "savingscommand.h"

namespace {

CommandRun savings(const QStringList& args) { return runCommand(runSavingsCommand, args); }
CommandRun yearsave(const QStringList& args) { return runCommand(runYearSaveCommand, args); }

}  // namespace

// The growth figures below are the help's first example (1,000.00 a year at 20 % for 25
// years) and the year amounts of the investments-during-the-year dialog; growthenginetest.cpp
// and yearamounttest.cpp say how each was worked out.

TEST(SavingsCommand, DefaultsPrintTheFirstHelpExample) {
    const CommandRun r = savings({});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QStringList lines = r.out.split(u'\n');
    EXPECT_EQ(lines[3].trimmed(), QStringLiteral("Investment Growth Calculation"));
    EXPECT_TRUE(lines[8].endsWith(QStringLiteral("$1,000.00")));
    EXPECT_TRUE(lines[12].endsWith(QStringLiteral("20.00%")));
    EXPECT_TRUE(lines[14].endsWith(QStringLiteral(" 25")));
    EXPECT_TRUE(r.out.contains(QStringLiteral(
        " Total:             $25,000.00          $541,377.32           $566,377.32\n")));
    // A form feed separates pages, so its absence shows that 25 years fit on one.
    EXPECT_FALSE(r.out.contains(u'\f'));
}

TEST(SavingsCommand, CsvHasTheStoredFigures) {
    const CommandRun r =
        savings({"--csv", "--years", "3", "--lump", "1000.5", "--inflation", "-3"});
    EXPECT_EQ(r.exitCode, 0);
    // Year 1: 2,000.50 earns 400.10 (at the single-precision 20%), 2,400.60 plus 3% is
    // 2,472.618; year 2: 3,472.618 + 694.5236 = 4,167.1416 x 1.03 = 4,292.155848;
    // year 3: 5,292.155848 + 1,058.4312 = 6,350.587048 x 1.03 = 6,541.10465944.
    EXPECT_EQ(r.out, QStringLiteral("year,invested,interest,value\n"
                                    "1,2000.5000,400.1000,2472.6180\n"
                                    "2,1000.0000,694.5236,4292.1558\n"
                                    "3,1000.0000,1058.4312,6541.1047\n"
                                    "total,4000.5000,2540.6047,6541.1047\n"));
}

// The two outputs treat a time of 0 differently: the printout refuses with exit code 1, while the
// CSV gives the one year that is computed.
TEST(SavingsCommand, TimeZero) {
    const CommandRun print = savings({"--years", "0"});
    EXPECT_EQ(print.exitCode, 1);
    EXPECT_EQ(print.err, QStringLiteral("No data to print. Calculate.\n"));
    EXPECT_TRUE(print.out.isEmpty());
    const CommandRun csv = savings({"--years", "0", "--csv"});
    EXPECT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out, QStringLiteral("year,invested,interest,value\n"
                                      "1,1000.0000,200.0000,1200.0000\n"
                                      "total,1000.0000,200.0000,1200.0000\n"));
}

// These options are well formed, so the refusal comes from the calculation: exit code 1 and the
// bare message, without the command's name in front.
TEST(SavingsCommand, Refusals) {
    const CommandRun years = savings({"--years", "51"});
    EXPECT_EQ(years.exitCode, 1);
    EXPECT_EQ(years.err, QStringLiteral("Wrong entry, 50 Years limit.\n"));
    const CommandRun range = savings({"--lump", "999999999999", "--rate", "999", "--years", "50"});
    EXPECT_EQ(range.exitCode, 1);
    EXPECT_EQ(range.err, QStringLiteral("Wrong or missing entry, try again.\n"));
    EXPECT_TRUE(range.out.isEmpty());
}

TEST(SavingsCommand, BadOptions) {
    // Covers an unknown option, missing, empty and malformed values, a third decimal, a thirteenth
    // digit, output choices that exclude each other, and a stray argument. The sign depends on the
    // option: -3 is refused for the rate but accepted for inflation.
    const QList<QStringList> cases = {
        {"--bogus"},
        {"--rate"},
        {"--rate", "-3"},
        {"--rate", "1.234"},
        {"--lump", "1e5"},
        {"--lump", "1234567890123"},
        {"--years", "2.5"},
        {"--years", "-1"},
        {"--annual", ""},
        {"--csv", "--pdf", "x.pdf"},
        {"--font", "arial"},
        {"--header", "say \"hi\""},
        {"--pdf", ""},
        {"--increase", "--"},
        {"25"},
    };
    for (const QStringList& args : cases) {
        const CommandRun r = savings(args);
        // The arguments are added to the message because the loop would otherwise not tell which
        // case failed.
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("kestrova savings: ")));
    }
}

// A Courier page has room for 58 lines before its footer, 22 of them above the first year, which
// leaves 36 years. The standard font has room for 53, which leaves 31.
TEST(SavingsCommand, CourierBreaksAfterYear36) {
    const CommandRun r = savings({"--years", "50", "--font", "courier", "--header", "Plan"});
    EXPECT_EQ(r.exitCode, 0);
    const QStringList pages = r.out.split(u'\f');
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].startsWith(QStringLiteral("\n Plan\n")));
    // The line break and the padded year tie the match to the start of a line, so a 36 inside an
    // amount does not count.
    EXPECT_TRUE(pages[0].contains(QStringLiteral("\n  36 ")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("\n  37 ")));
    EXPECT_TRUE(pages[0].endsWith(QStringLiteral("Page 1\n")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("\n  37 ")));
    const CommandRun standard = savings({"--years", "50", "--font", "standard"});
    EXPECT_TRUE(standard.out.split(u'\f')[0].contains(QStringLiteral("\n  31 ")));
    EXPECT_FALSE(standard.out.split(u'\f')[0].contains(QStringLiteral("\n  32 ")));
}

TEST(SavingsCommand, PdfPrintout) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("growth.pdf"));
    const CommandRun r = savings({"--pdf", path, "--years", "50", "--header", "Plan"});
    EXPECT_EQ(r.exitCode, 0);
    // With --pdf the printout goes to the file alone; nothing may appear on standard output.
    EXPECT_TRUE(r.out.isEmpty());
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The signature that opens a PDF file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // The directory does not exist and is not created for the user; the system's reason is passed
    // on in the message.
    const CommandRun bad = savings({"--pdf", dir.filePath(QStringLiteral("missing/growth.pdf"))});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, QStringLiteral("kestrova savings: %1 could not be written: No such file or "
                                      "directory\n")
                           .arg(dir.filePath(QStringLiteral("missing/growth.pdf"))));
}

// The largest entries over 50 years of 100% inflation: the invested total,
// 51 x 999,999,999,999, overruns its field and the interest total (the same, less) the
// value's, which is worth nothing.
const QStringList kLongTotals = {"--years",      "50",     "--lump", "999999999999", "--annual",
                                 "999999999999", "--rate", "0",      "--inflation",  "100"};

// Prints the same options once as PDF and once as text; the text says where each column belongs,
// and the column width in points turns that into positions on the PDF page.
TEST(SavingsCommand, PrintoutKeepsToItsColumnsInEitherFont) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("growth.pdf"));
    const QList<QStringList> cases = {{"--years", "50", "--lump", "250000"}, kLongTotals};
    for (const QString font : {"standard", "courier"}) {
        const double column =
            font == QStringLiteral("courier") ? courierColumnPoints() : standardColumnPoints();
        if (column <= 0) continue;  // no fixed-pitch font: the printout falls back
        for (const QStringList& c : cases) {
            SCOPED_TRACE((font + u' ' + c.join(u' ')).toStdString());
            const QStringList options = c + QStringList{"--font", font};
            // An ASSERT, because path is reused: after a failed run the file of the previous case
            // would be measured instead.
            ASSERT_EQ(savings(options + QStringList{"--pdf", path}).exitCode, 0);
            expectTextsKeepToTheirColumns(path, savings(options).out, column);
        }
    }
}

// A figure that ran past the next field's column is kept apart from the next figure by one
// blank only when that figure would touch it; one padded with blanks of its own goes on
// with them.
TEST(SavingsCommand, TotalsOfLongFiguresStayApartWithoutMovingFurther) {
    ASSERT_TRUE(savings(kLongTotals + QStringList{"--csv"})
                    .out.endsWith(
                        QStringLiteral("total,50999999999949.0000,-50999999999949.0000,0.0000\n")));
    // The invested field starts at column 16, and its 22 characters end at 38, exactly where the
    // interest field starts. The negative figure fills its own field, so one blank goes between
    // them. The value, $.00 in a field of 13, brings nine blanks of its own and gets no extra one.
    EXPECT_TRUE(savings(kLongTotals)
                    .out.endsWith(QStringLiteral(" Total:         $50,999,999,999,949.00 "
                                                 "$-50,999,999,999,949.00         $.00\n")));
}

TEST(YearSaveCommand, AmountsAsTheDialogShowsThem) {
    struct Case {
        QStringList args;
        const char* shown;
    };
    // The figures match simple interest within the year. Monthly: 100 x 1 % x (12 + 11 + ... + 1 =
    // 78) = 78 on top of 1,200. Quarterly: 300 x 2 % x 10 = 60 on 1,200. Half-yearly: 600 x 5 % x
    // 3 = 90 on 1,200. Without a period option the payments are monthly, and a rate of 0 prints an
    // empty line.
    const Case cases[] = {
        {{"--amount", "100", "--rate", "12"}, "    $1,278.00\n"},
        {{"--amount", "100", "--rate", "12", "--monthly"}, "    $1,278.00\n"},
        {{"--amount", "300", "--rate", "8", "--quarterly"}, "    $1,260.00\n"},
        {{"--rate", "10", "--semiannually", "--amount", "600"}, "    $1,290.00\n"},
        {{"--amount", "100", "--rate", "0"}, "\n"},
    };
    for (const Case& c : cases) {
        const CommandRun r = yearsave(c.args);
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.out, QString::fromLatin1(c.shown)) << c.args.join(u' ').toStdString();
    }
}

TEST(YearSaveCommand, RefusalsAndBadOptions) {
    const CommandRun range = yearsave({"--amount", "999999999999.99", "--rate", "999999999999"});
    EXPECT_EQ(range.exitCode, 1);
    EXPECT_EQ(range.err, QStringLiteral("Wrong or missing entry, try again.\n"));
    // Amount and rate are both required, and at most one period may be given.
    const QList<QStringList> bad = {
        {"--amount", "100"},
        {"--rate", "12"},
        {"--amount", "100", "--rate", "12", "--monthly", "--quarterly"},
        {"--amount", "-100", "--rate", "12"},
        {"--amount", "100", "--rate", "12", "--weekly"},
        {"--amount", "100", "--rate"},
    };
    for (const QStringList& args : bad) {
        const CommandRun r = yearsave(args);
        EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("kestrova yearsave: ")));
    }
}
