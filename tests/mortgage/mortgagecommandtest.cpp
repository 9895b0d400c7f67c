/*
 * Runs the mortgage and print subcommands and compares exit codes, stdout, stderr and written
 * files with figures and messages spelled out here. The tests call the command functions inside
 * the test process, except the last, which starts the built program. Exit code 0 means a finished
 * run, 1 a refused calculation, file or write, and 2 a command line with a bad option. A schedule
 * can leave as text, as a PDF or as a saved data file, and several tests send one schedule down
 * two of these routes and expect the same result. Checks that need pdftotext or a mountable small
 * disk skip where these are missing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>

#include "commandrun.h"
#include "localescope.h"
#include "mortgagecommand.h"
#include "pdfcolumns.h"
#include "printedlines.h"
#include "safefilewriter.h"
#include "smalldisk.h"

namespace {

// The command runs in the test's own process, so a LocaleScope or WriteFaultInjection set up by a
// test acts on it as well.
CommandRun runMortgage(const QStringList& args) { return runCommand(runMortgageCommand, args); }
CommandRun runPrint(const QStringList& args) { return runCommand(runPrintCommand, args); }

// The figures of the summaries are the planner's worked cases; amortizationtest.cpp says
// where each comes from (the closed-form annuity, an independent row-by-row run).
TEST(MortgageCommand, SummaryOfTheDefaultMortgage) {
    // The total is not the printed payment times 300, which would be 275,259.00; it agrees with
    // the unrounded payment of about 917.5273. Comparing the whole of stdout also fixes the order
    // of the lines and the form of a zero amount, which has no digit before the point.
    const CommandRun run = runMortgage({"--summary"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(run.out, QStringLiteral("days: Normal\n"
                                      "factor: 0.0084375\n"
                                      "payments_per_year: 12\n"
                                      "to_final: 25.00\n"
                                      "payment: $917.53\n"
                                      "total_paid: $275,258.20\n"
                                      "savings: $.00\n"));
}

TEST(MortgageCommand, SummaryFollowsTheOptions) {
    // Each case lists the lines that must be present and leaves the others unchecked. In the
    // accelerated case the savings are 54,396.79 although the printed totals differ by 275,258.20
    // - 220,861.40 = 54,396.80, so the subtraction comes before the rounding.
    const struct {
        QStringList args;
        QStringList expected;
    } cases[] = {
        {{"--summary", "--loan"},
         {"payment: $508.45", "to_final: 48.00", "total_paid: $24,405.75"}},
        {{"--summary", "--frequency", "biweekly-acc"},
         {"days: 365", "factor: 0.00387476", "payments_per_year: 26", "to_final: 18.54",
          "payment: $458.76", "total_paid: $220,861.40", "savings: $54,396.79"}},
        {{"--summary", "--compounding", "semiannual"}, {"payment: $902.91"}},
        {{"--summary", "--all", "--extra", "2:10000"}, {"to_final: 18.08"}},
        {{"--summary", "--frequency", "2weeks", "--days", "365.25"}, {"days: 365.25"}},
        // The renewal's payment: 94,267.99 owing after five years, at 6.5 % over 20 years.
        {{"--summary", "--renew", "6:6.5"},
         {"payment: $917.53", "to_final: 25.00", "renewal: year 6, 6.500%, payment $702.84"}},
        {{"--summary", "--principal", "20000", "--rate", "10.125", "--term", "4"},
         {"payment: $508.45"}},
        // Figures wider than their fields keep every digit.
        {{"--summary", "--principal", "500000", "--rate", "7", "--term", "30"},
         {"total_paid: $1,197,544.49"}},
        {{"--summary", "--principal", "999999999999.99"}, {"payment: $9,175,273,207.63"}},
    };
    for (const auto& c : cases) {
        const CommandRun run = runMortgage(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.args.join(u' ').toStdString();
        // contains() on the list compares whole lines, so an expected "days: 365" is not met by a
        // line "days: 365.25".
        for (const QString& line : c.expected) {
            EXPECT_TRUE(run.outLines().contains(line)) << line.toStdString() << "\n"
                                                       << run.out.toStdString();
        }
    }
}

TEST(MortgageCommand, CsvOfEveryPayment) {
    const CommandRun run = runMortgage({"--csv", "--all"});
    ASSERT_EQ(run.exitCode, 0);
    const QStringList lines = run.outLines();
    // The header and 25 x 12 = 300 payments. The ASSERT also protects the fixed indices up to 300
    // used below.
    ASSERT_EQ(lines.size(), 301);
    EXPECT_EQ(lines[0], QStringLiteral("row,year,date,interest,principal,balance,"
                                       "cumulative_interest,cumulative_principal"));
    // The first interest is 100,000 x 0.0084375.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,1,,843.7500,"))) << lines[1].toStdString();
    // Payment 12 closes year 1 and payment 13 opens year 2. The empty third field is the date,
    // blank because --dates was not given.
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("12,1,,")));
    EXPECT_TRUE(lines[13].startsWith(QStringLiteral("13,2,,")));
    EXPECT_TRUE(lines[300].startsWith(QStringLiteral("300,25,,")));
    // The total interest: the row-by-row total paid, 275,258.1967, less the principal.
    EXPECT_TRUE(lines[300].endsWith(QStringLiteral(",0.0000,175258.1967,100000.0000")))
        << lines[300].toStdString();
}

TEST(MortgageCommand, CsvOfAnnualTotalsAndOfDates) {
    const CommandRun annual = runMortgage({"--csv"});
    ASSERT_EQ(annual.exitCode, 0);
    // Without --all there is one row a year: the header and 25 rows. The row number is then the
    // year, and the year field itself stays empty, as the date does here.
    ASSERT_EQ(annual.outLines().size(), 26);
    EXPECT_TRUE(annual.outLines()[25].startsWith(QStringLiteral("25,,,")));

    // The first payment's date is given in month/day/year order here and in ISO order further
    // down; the output has ISO dates for both.
    const CommandRun dated =
        runMortgage({"--csv", "--all", "--frequency", "semimonthly", "--dates", "1/31/2025"});
    ASSERT_EQ(dated.exitCode, 0);
    const QStringList lines = dated.outLines();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1,,2025-01-31,")));
    // Twice a month from the 31st: the next payment falls on 14 February and the one after it on
    // the last day of that month, the 28th in 2025, because February has no 31st.
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2,,2025-02-14,")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("3,,2025-02-28,")));

    // An annual row carries the date on which its payment year starts, so row 2 stands one year
    // after the date given.
    const CommandRun annualDates = runMortgage({"--csv", "--dates", "2025-03-10"});
    EXPECT_TRUE(annualDates.outLines()[2].startsWith(QStringLiteral("2,,2026-03-10,")));
}

TEST(MortgageCommand, RefusedCalculationsExitWithOne) {
    // These options can be read, but the calculation turns them down, and its message comes bare,
    // without the command name that precedes a bad option's message. The term counts years for a
    // mortgage and months for a loan, so 41 years and 481 months (40 x 12 = 480) are both just
    // past the limit. A term of exactly 40 years is within it, which is why the last case reports
    // the zero principal instead.
    const struct {
        QStringList args;
        const char* message;
    } cases[] = {
        {{"--rate", "0"}, "Wrong or missing entry, try again.\n"},
        {{"--term", "0", "--csv"}, "Wrong or missing entry, try again.\n"},
        {{"--term", "41"}, "Wrong entry, 40 Years limit.\n"},
        {{"--loan", "--term", "481"}, "Wrong entry, 40 Years limit.\n"},
        {{"--principal", "0", "--term", "40", "--frequency", "1week"},
         "Wrong or missing entry, try again.\n"},
    };
    for (const auto& c : cases) {
        const CommandRun run = runMortgage(c.args);
        EXPECT_EQ(run.exitCode, 1) << c.args.join(u' ').toStdString();
        EXPECT_EQ(run.err, QString::fromLatin1(c.message));
        // The refusal comes before any output: even the case with --csv must not print a header
        // line.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(MortgageCommand, BadOptionsExitWithTwoAndOneLine) {
    // Several cases lie just past a limit. Year 26 is beyond the default 25-year term and year 5
    // beyond the loan's 48 months. A rate takes three decimals and a principal two, and 13 whole
    // digits are one more than the largest principal used in the other tests. A renewal may not
    // fall in year 1 or name a year twice. Its zero rate is refused here with 2, while --rate 0
    // gets as far as the calculation and exits with 1.
    const QStringList cases[] = {
        {"--frobnicate"},
        {"--rate"},
        {"--rate", "ten"},
        {"--rate", "7.1255"},
        {"--principal", "100.123"},
        {"--principal", "1234567890123"},
        {"--term", "2.5"},
        {"--compounding", "weekly"},
        {"--frequency", "Monthly"},
        {"--days", "360"},
        {"--dates", "someday"},
        {"--extra", "2"},
        {"--extra", "26:100"},
        {"--loan", "--extra", "5:100"},
        {"--extra", "2:1x"},
        {"--font", "gothic"},
        {"--header", "say \"hi\""},
        {"--renew", "5"},
        {"--renew", "1:6"},
        {"--renew", "26:6"},
        {"--renew", "5:6.1234"},
        {"--renew", "5:0"},
        {"--renew", "5:6", "--renew", "5:7"},
        {"--loan", "--renew", "5:6"},
    };
    for (const QStringList& args : cases) {
        const CommandRun run = runMortgage(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        // Exactly one line break means a single line of explanation, with no usage text after it.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kestrova mortgage: ")));
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(MortgageCommand, ExtraAmountsAreTakenAsTheDialogTakesThem) {
    // A third decimal is ignored as the additional-payments grid ignores it.
    const CommandRun run = runMortgage({"--csv", "--all", "--extra", "2:1234.567"});
    ASSERT_EQ(run.exitCode, 0);
    const CommandRun plain = runMortgage({"--csv", "--all"});
    // Payment 13 is the first of year 2 and carries that year's extra amount; field 4, counted
    // from 0, is its principal. Subtracting the same field of a run without extras leaves the
    // extra alone: 1,234.56, cut off and not rounded up to 1,234.57.
    const double extra = run.outLines()[13].split(u',')[4].toDouble() -
                         plain.outLines()[13].split(u',')[4].toDouble();
    // The tolerance covers the binary rounding of two parsed decimals and is far too small to hide
    // a wrong cent.
    EXPECT_NEAR(extra, 1234.56, 1e-9);
}

TEST(MortgageCommand, WritesThePrintoutWithoutCsvOrSummary) {
    const CommandRun run = runMortgage({"--header", "Our house"});
    ASSERT_EQ(run.exitCode, 0);
    // split() keeps empty lines, so the indices are true line positions: the header text is on the
    // second line of the page and the caption on the fourth.
    const QStringList lines = run.out.split(u'\n');
    EXPECT_EQ(lines[1], QStringLiteral(" Our house"));
    EXPECT_EQ(lines[3], QStringLiteral("                                Mortgage Table"));
    EXPECT_FALSE(run.out.contains(u'\f'));  // 25 year rows fit one page
    EXPECT_TRUE(run.out.contains(QStringLiteral(" Total:")));

    // The largest principal: the line runs longer, no figure loses a digit (its payment and
    // total as in amortizationtest.cpp).
    const CommandRun largest = runMortgage({"--principal", "999999999999.99"});
    ASSERT_EQ(largest.exitCode, 0);
    EXPECT_TRUE(largest.out.contains(QStringLiteral("$999,999,999,999.99")));
    EXPECT_TRUE(largest.out.contains(QStringLiteral("$9,175,273,207.63")));
    EXPECT_TRUE(largest.out.contains(QStringLiteral("$2,752,581,962,288.27")));
}

TEST(MortgageCommand, SavesTheDataFileAndPrintsItBack) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("HOUSE.UMD"));
    const CommandRun save =
        runMortgage({"--all", "--frequency", "biweekly-acc", "--extra", "3:5000", "--save", path});
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    // With --save alone nothing goes to stdout; the renewals test adds --summary and gets both the
    // file and the summary.
    EXPECT_TRUE(save.out.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("100000,10.125,25,\"      Monthly\",\" Biweekly(Acc)\",\""));
    // After the first line come the yearly records, each a year and its amount ended by CR LF.
    // Years without an extra payment are written with 0, so year 3 stands between 2,0 and 4,0.
    EXPECT_TRUE(bytes.contains("\",0,1,2,25,1,1,365,\"O\",0\r\n1,0\r\n2,0\r\n3,5000\r\n4,0\r\n"));

    const CommandRun printed = runPrint({path, "--font", "courier"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // The printout made from the file must equal, character for character, the one calculated from
    // the options. Both runs get the same font, so the way the schedule arrived is the one
    // difference between them.
    const CommandRun direct = runMortgage(
        {"--all", "--frequency", "biweekly-acc", "--extra", "3:5000", "--font", "courier"});
    EXPECT_EQ(printed.out, direct.out);
    EXPECT_TRUE(printed.out.contains(QStringLiteral(" Year     3              5,000.00")));

    // The extension goes with the kind of schedule, .UMD for a mortgage and .ULD for a loan, so
    // the path that worked above is refused for a loan. A wildcard is refused even with the right
    // extension.
    const CommandRun loanName = runMortgage({"--loan", "--save", path});
    EXPECT_EQ(loanName.exitCode, 1);
    EXPECT_EQ(loanName.err, QStringLiteral("Bad Filename. Must be in the form MYFILE.ULD\n"));
    const CommandRun wildcard = runMortgage({"--save", dir.filePath(QStringLiteral("*.UMD"))});
    EXPECT_EQ(wildcard.exitCode, 1);
    EXPECT_EQ(wildcard.err, QStringLiteral("Bad Filename. Must be in the form MYFILE.UMD\n"));
}

// A schedule saved where the day comes first, or under the C locale of scripts and remote
// sessions, prints under en_US with the dates it was saved with.
TEST(MortgageCommand, ASavedFirstPaymentKeepsItsDateInAnotherLocale) {
    QTemporaryDir dir;
    // The date tested below, 5 March, stays valid when day and month change places, so a file read
    // in the wrong order would give 5/3/2027 without any error; the exact text of the printout
    // shows the difference.
    for (const QLocale& saving :
         {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale::c()}) {
        SCOPED_TRACE(saving.name().toStdString());
        const QString path = dir.filePath(QStringLiteral("X.UMD"));
        // The lambda is called on the spot so that savingLocale is gone before runPrint starts.
        // Without this inner scope the print would run under the saving locale too and the test
        // would prove nothing.
        const CommandRun save = [&] {
            const LocaleScope savingLocale(saving);
            return runMortgage({"--dates", "2027-03-05", "--save", path});
        }();
        ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
        const CommandRun printed = runPrint({path});
        ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
        // Annual rows: the first and second payment years start on 5 March.
        EXPECT_TRUE(printed.out.contains(QStringLiteral("\n 3/5/2027 ")));
        EXPECT_TRUE(printed.out.contains(QStringLiteral("\n 3/5/2028 ")));
    }
}

TEST(MortgageCommand, PdfShowsTheLinesOfThePrintout) {
    if (!havePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("schedule.pdf"));
    const QStringList options = {"--all",   "--extra",  "2:10000",   "--font",
                                 "courier", "--header", "Lake house"};
    const CommandRun written = runMortgage(options + QStringList{"--pdf", pdf});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    // The same options without --pdf give the text that the paper has to repeat. Both go through
    // printedPages, so pages and lines are compared in the same form.
    const CommandRun text = runMortgage(options);

    const QList<QStringList> paper = printedPages(pdfText(pdf));
    const QList<QStringList> expected = printedPages(text.out);
    // An ASSERT, because the loop below uses one index for both lists.
    ASSERT_EQ(paper.size(), expected.size());
    // Four pages hold 34 + 3 x 51 = 187 payments, and the remaining 30 go on the fifth, followed
    // by the list of extra payments.
    ASSERT_EQ(paper.size(), 5);  // 217 payments: 34, then 51 a page
    for (qsizetype i = 0; i < paper.size(); ++i) EXPECT_EQ(paper[i], expected[i]) << i;
    EXPECT_EQ(paper.last().last(), QStringLiteral("Year     2             10,000.00"));

    const CommandRun printed = runPrint({dir.filePath(QStringLiteral("none.UMD")), "--pdf", pdf});
    EXPECT_EQ(printed.exitCode, 1);
    // The missing folders are not created for the user; the message ends with the system's own
    // text for the error.
    const CommandRun unwritable =
        runMortgage({"--pdf", dir.filePath(QStringLiteral("no/such/folder/x.pdf"))});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_EQ(unwritable.err,
              QStringLiteral("kestrova mortgage: %1 could not be written: No such file or "
                             "directory\n")
                  .arg(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))));
}

// The column width of the printer font a --font option names; 0 when it is not installed.
double fontColumnPoints(const QString& font) {
    // Every name other than courier is measured as the standard font.
    return font == QStringLiteral("courier") ? courierColumnPoints() : standardColumnPoints();
}

// In either printer font a column is as wide as a digit: dates, figures and captions keep
// to their columns and never run into one another, long figures included.
TEST(MortgageCommand, PrintoutsKeepToTheirColumnsInEitherFont) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    // The cases cover the crowded layouts: a date on every row, a list of extra payments under the
    // table, and figures with nine whole digits.
    const QList<QStringList> cases = {
        {"--all", "--dates", "2027-01-31", "--frequency", "semimonthly"},
        {"--frequency", "biweekly-acc", "--extra", "2:10000"},
        {"--loan", "--all", "--principal", "999999999.99"},
    };
    for (const QString font : {"standard", "courier"}) {
        const double column = fontColumnPoints(font);
        if (column <= 0) continue;  // no fixed-pitch font: the printouts fall back
        for (const QStringList& options : cases) {
            SCOPED_TRACE((font + u' ' + options.join(u' ')).toStdString());
            const QStringList withFont = options + QStringList{"--font", font};
            const QString pdf = dir.filePath(QStringLiteral("columns.pdf"));
            // All cases share one file name. The ASSERT ends the test when a PDF is not written,
            // so that the one left by the case before is never measured against this case's text.
            ASSERT_EQ(runMortgage(withFont + QStringList{"--pdf", pdf}).exitCode, 0);
            expectTextsKeepToTheirColumns(pdf, runMortgage(withFont).out, column);
        }
    }
}

// The default mortgage paid twice a month, whose interest rate factor,
// (1 + 0.10125 / 12)^(1/2) - 1 = 0.00420989 (worked in a short script), fills its ten
// columns: every figure of the result line still stands in its own field, in the text and
// on paper in either font. On paper a figure padded with blanks ends where its field ends,
// one that fills its field starts at its column, and with the fixed-pitch font every
// character is where the text has it.
TEST(MortgageCommand, ResultLineFiguresStayInTheirFields) {
    // Columns count from 1, as on the printout, while QString::mid counts from 0, hence the "- 1"
    // below. The first field covers columns 9 to 18 and the next begins at 19, so nothing but the
    // next figure's own padding keeps the two apart.
    struct Field {
        int column;
        int width;
    };
    // The fields after the days, by the printout's layout.
    const Field fields[] = {{9, 10}, {19, 7}, {31, 6}, {40, 10}, {53, 12}, {65, 12}};
    // The list ends with --font so that each run can append the font's name as its value.
    const QStringList options = {"--frequency", "semimonthly", "--font"};
    const QStringList lines = runMortgage(options + QStringList{"courier"}).out.split(u'\n');
    const auto result = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral(" Normal "));
    });
    ASSERT_NE(result, lines.end());
    const QString& line = *result;
    EXPECT_EQ(line.mid(8, 10), QStringLiteral("0.00420989"));
    EXPECT_EQ(line.mid(18, 7), QStringLiteral("  24.00"));
    QStringList figures;
    for (const Field& f : fields) {
        const QString field = line.mid(f.column - 1, f.width);
        figures.append(field.trimmed());
        EXPECT_FALSE(figures.last().isEmpty()) << f.column;
        // Trimming a field and padding it again gives back the same text when the figure ends in
        // the field's last column: "  24.00" is 24.00 right-justified to 7 characters.
        EXPECT_EQ(field, figures.last().rightJustified(f.width)) << f.column;
        const qsizetype after = f.column - 1 + f.width;
        // The size is tested first because the last field, columns 65 to 76, may end the line, and
        // then there is no character at index 76 to look at.
        EXPECT_TRUE(line.size() == after || line[after] == u' ') << f.column;
    }

    // The checks on the text have already run here, so they count even where pdftotext is missing.
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    for (const QString font : {"courier", "standard"}) {
        SCOPED_TRACE(font.toStdString());
        const double column = fontColumnPoints(font);
        if (column <= 0) continue;
        const QString pdf = dir.filePath(QStringLiteral("result.pdf"));
        ASSERT_EQ(runMortgage(options + QStringList{font, "--pdf", pdf}).exitCode, 0);
        const auto pdfLines = pdfWordLines(pdf);
        const auto words = std::find_if(pdfLines.begin(), pdfLines.end(), [](const auto& words) {
            return words.front().text == QStringLiteral("Normal");
        });
        ASSERT_NE(words, pdfLines.end());
        // "Normal" and the six figures make seven words. Two figures that ran together into one
        // word would make the count fall short, and the loop below relies on word i + 1 belonging
        // to field i.
        ASSERT_EQ(words->size(), 1 + std::size(fields));
        const double margin = words->front().xMin - column;  // "Normal" starts at column 2
        for (size_t i = 0; i < std::size(fields); ++i) {
            const PdfWord& word = (*words)[i + 1];
            const QString& figure = figures[static_cast<qsizetype>(i)];
            SCOPED_TRACE(figure.toStdString());
            EXPECT_EQ(word.text, figure);
            // Both values count columns from the margin. The field at 9 with width 10 has start 8
            // and end 18, and the ten characters of 0.00420989 begin at 18 - 10 = 8. The field at
            // 19 with width 7 ends at 25, so in the fixed-pitch font 24.00 begins at 25 - 5 = 20.
            const int start = fields[i].column - 1;
            const int end = start + fields[i].width;
            const bool fixedPitch = font == QStringLiteral("courier");
            if (fixedPitch || figure.size() < fields[i].width) {
                EXPECT_NEAR(word.xMax, margin + end * column, 0.3);
            }
            if (fixedPitch || figure.size() == fields[i].width) {
                EXPECT_NEAR(word.xMin, margin + (end - figure.size()) * column, 0.3);
            }
        }
    }
}

// Gives an empty array for a file that cannot be opened as well as for an empty one, so equal
// results alone do not prove that a file is there. The test below first checks that the old PDF
// starts with %PDF.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A save or a PDF that fails keeps the old file, prints the message and the reason on
// stderr and exits 1.
TEST(MortgageCommand, FailedWritesKeepTheOldFileAndSayWhy) {
    QTemporaryDir dir;
    const QString umd = dir.filePath(QStringLiteral("HOUSE.UMD"));
    const QString pdf = dir.filePath(QStringLiteral("HOUSE.pdf"));
    // Both files must exist before any fault is set: their bytes are what each failed write below
    // has to leave in place.
    ASSERT_EQ(runMortgage({"--save", umd}).exitCode, 0);
    ASSERT_EQ(runPrint({umd, "--pdf", pdf}).exitCode, 0);
    const QByteArray oldUmd = fileBytes(umd);
    const QByteArray oldPdf = fileBytes(pdf);
    ASSERT_TRUE(oldPdf.startsWith("%PDF"));

    // Each entry makes one step of the writing fail with the given errno value; reason is the
    // system's text for that value, which ends the message.
    const struct {
        WriteStep step;
        int error;
        const char* reason;
    } faults[] = {
        {WriteStep::Write, ENOSPC, "No space left on device"},
        {WriteStep::Flush, EIO, "Input/output error"},
        {WriteStep::Sync, EIO, "Input/output error"},
        {WriteStep::Rename, EROFS, "Read-only file system"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.reason);
        // The fault lasts for this pass of the loop and covers both commands below; the next pass
        // sets its own.
        const WriteFaultInjection injected(fault.step, fault.error);
        // The principal differs from the 100,000 saved before, so a save that got through would
        // show in the comparison after the loop.
        const CommandRun save = runMortgage({"--principal", "5000", "--save", umd});
        EXPECT_EQ(save.exitCode, 1);
        EXPECT_EQ(save.err, QStringLiteral("Bad Filename. Must be in the form MYFILE.UMD\n"
                                           "%1 could not be written: %2\n")
                                .arg(umd, QLatin1String(fault.reason)));
        const CommandRun print = runPrint({umd, "--pdf", pdf});
        EXPECT_EQ(print.exitCode, 1);
        EXPECT_EQ(print.err, QStringLiteral("kestrova print: %1 could not be written: %2\n")
                                 .arg(pdf, QLatin1String(fault.reason)));
        // One hit from the save and one from the print show that both commands reached the failing
        // step and did not stop earlier for another reason.
        EXPECT_EQ(injected.hits(), 2);
    }
    EXPECT_EQ(fileBytes(umd), oldUmd);
    EXPECT_EQ(fileBytes(pdf), oldPdf);
    // Hidden files are listed too, so a temporary file left behind by a failed write would be
    // noticed. QDir sorts without regard to case by default, which puts .pdf before .UMD.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"HOUSE.pdf", "HOUSE.UMD"}));

    // A link to a device is not replaced by a file.
    const QString device = dir.filePath(QStringLiteral("FULL.UMD"));
    // On Linux /dev/full can be opened, but writing to it gives ENOSPC. The message expected below
    // speaks of the kind of file instead, so the refusal does not come from a failed write.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), device));
    const CommandRun linked = runMortgage({"--save", device});
    EXPECT_EQ(linked.exitCode, 1);
    EXPECT_TRUE(linked.err.endsWith(QStringLiteral("could not be written: Not a regular file\n")))
        << linked.err.toStdString();
    EXPECT_EQ(QFileInfo(device).symLinkTarget(), QStringLiteral("/dev/full"));
}

TEST(MortgageCommand, ARealFullDiskKeepsTheOldFiles) {
    SmallDisk disk(64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << SmallDisk::kSkipNote;
    const QString umd = disk.filePath(QStringLiteral("x.UMD"));
    const QString pdf = disk.filePath(QStringLiteral("x.pdf"));
    // The order matters: both files are written while the disk has room, and fill() then uses it
    // up. The failures after that come from the system itself and not from an injected fault.
    ASSERT_EQ(runMortgage({"--principal", "5", "--save", umd}).exitCode, 0);
    ASSERT_EQ(runPrint({umd, "--pdf", pdf}).exitCode, 0);
    const QByteArray oldUmd = fileBytes(umd);
    const QByteArray oldPdf = fileBytes(pdf);
    ASSERT_TRUE(disk.fill());

    // The extra payment makes this schedule differ from the saved one, so finding the old bytes
    // afterwards cannot mean that the same data was written again.
    const CommandRun save = runMortgage({"--principal", "5", "--extra", "1:5", "--save", umd});
    EXPECT_EQ(save.exitCode, 1);
    EXPECT_TRUE(save.err.endsWith(QStringLiteral(": No space left on device\n")))
        << save.err.toStdString();
    const CommandRun print = runMortgage({"--all", "--pdf", pdf});
    EXPECT_EQ(print.exitCode, 1);
    EXPECT_TRUE(print.err.endsWith(QStringLiteral(": No space left on device\n")))
        << print.err.toStdString();
    // With no earlier file to keep, a failed write must leave nothing under the new name, not even
    // an empty or shortened PDF.
    const CommandRun fresh = runMortgage({"--pdf", disk.filePath(QStringLiteral("new.pdf"))});
    EXPECT_EQ(fresh.exitCode, 1);
    EXPECT_FALSE(QFile::exists(disk.filePath(QStringLiteral("new.pdf"))));
    EXPECT_EQ(fileBytes(umd), oldUmd);
    EXPECT_EQ(fileBytes(pdf), oldPdf);
}

TEST(MortgageCommand, RenewalsAreSavedAndPrintedBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RENEWED.UMD"));
    // The renewals are given with year 11 before year 6, and both the summary and the printout
    // must list them by year.
    const CommandRun save =
        runMortgage({"--renew", "11:8", "--renew", "6:6.5", "--save", path, "--summary"});
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    const QStringList renewals = save.outLines().filter(QStringLiteral("renewal: "));
    ASSERT_EQ(renewals.size(), 2);
    EXPECT_EQ(renewals[0], QStringLiteral("renewal: year 6, 6.500%, payment $702.84"));
    EXPECT_TRUE(renewals[1].startsWith(QStringLiteral("renewal: year 11, 8.000%, payment $")));
    const CommandRun print = runPrint({path});
    ASSERT_EQ(print.exitCode, 0) << print.err.toStdString();
    const QStringList lines = print.outLines();
    const qsizetype heading = lines.indexOf(QStringLiteral(" Renewals         Rate       Payment"));
    ASSERT_GE(heading, 0) << print.out.toStdString();
    const qsizetype first = lines.indexOf(QStringLiteral(" Year     6    6.500%        702.84"));
    // indexOf gives -1 for a line that is not found. As heading is at least 0 here, this
    // comparison also fails when the line for year 6 is missing.
    EXPECT_GT(first, heading);
    // value() gives an empty string past the end of the list, so a printout that stops after year
    // 6 fails this check instead of reading out of range.
    EXPECT_TRUE(lines.value(first + 1).startsWith(QStringLiteral(" Year    11    8.000%")));
}

TEST(PrintCommand, RefusesWhatItCannotRead) {
    QTemporaryDir dir;
    const QString junk = dir.filePath(QStringLiteral("JUNK.UMD"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Split at its commas the line has three fields, which is the 3 in the first expected fault.
    file.write("not,a,mortgage\r\n");
    // Closing writes out the buffered bytes; until then runPrint could find the file empty.
    file.close();
    // Message 13, then the file and the first fault found in it.
    const std::pair<QString, const char*> cases[] = {
        {junk, "line 1 has 3 fields, not 15"},
        {dir.filePath(QStringLiteral("MISSING.UMD")), "the file does not exist"},
        {dir.path(), "not a regular file"},
    };
    for (const auto& [path, fault] : cases) {
        const CommandRun run = runPrint({path});
        EXPECT_EQ(run.exitCode, 1) << path.toStdString();
        EXPECT_EQ(run.err, QStringLiteral("File not found or wrong format. Check Filename and/or "
                                          "Directory.\n") +
                               QDir::toNativeSeparators(path) +
                               QStringLiteral(" could not be read: ") + QLatin1StringView(fault) +
                               u'\n');
        EXPECT_TRUE(run.out.isEmpty());
    }
    // No file, an unknown option and an option without its value all count as misuse. The last two
    // runs name the junk file, and reading it would have given 1, so the 2 shows that the options
    // are checked before the file.
    EXPECT_EQ(runPrint({}).exitCode, 2);
    EXPECT_EQ(runPrint({junk, "--pages"}).exitCode, 2);
    EXPECT_EQ(runPrint({junk, "--font"}).exitCode, 2);
}

TEST(CommandLine, TheProgramRunsTheSubcommands) {
    // Here the program named by KESTROVA_EXECUTABLE runs as a process of its own, which covers the
    // choice of subcommand from the first argument and the exit code the shell would see.
    QProcess process;
    process.start(QStringLiteral(KESTROVA_EXECUTABLE), {"mortgage", "--loan", "--summary"});
    // One QProcess object serves three runs, which works because each is waited for before the
    // next start. The wait gives up after 30,000 ms, so a program that hangs fails the test.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput())
                    .contains(QStringLiteral("payment: $508.45\n")));

    process.start(QStringLiteral(KESTROVA_EXECUTABLE), {"mortgage", "--rate", "0"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("Wrong or missing entry, try again.\n"));

    process.start(QStringLiteral(KESTROVA_EXECUTABLE), {"mortgage", "--bogus"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 2);
}

}  // namespace
