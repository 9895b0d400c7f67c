#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "budgetcommand.h"
#include "budgetfixture.h"
#include "commandrun.h"
#include "pdfcolumns.h"
#include "printedlines.h"

namespace {

// A budget file written by hand in the window's form, names out of order.
QString writeBudget(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    // The QFile closes as it goes out of scope, so the bytes are on disk before a caller hands the
    // path to a command.
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// Each list is a count followed by its records: number, quoted description, annual amount,
// payments a year and annual budgeted amount. A sort by name has to swap both lists, while high to
// low by amount leaves them as they stand. The comma in the bonus name would split the field if
// quotes were ignored.
const QByteArray kHousehold =
    "2\r\n1,\"Salary\",39000,26,39000\r\n2,\"Bonus, yearly\",1234.5678,1,1000\r\n"
    "2\r\n1,\"Rent\",12000,12,11400\r\n2,\"Car\",3703.5,3,3600\r\n";

}  // namespace

TEST(BudgetCommand, PrintsTheStatementForThePeriodAndSort) {
    QTemporaryDir dir;
    const QString path = writeBudget(dir, "HOME.BGT", kHousehold);
    const CommandRun r = runCommand(
        runBudgetPrintCommand,
        {path, "--period", "monthly", "--sort", "amounts-hi-lo", "--header", "Our home"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty());
    const QStringList lines = r.out.split(u'\n');
    EXPECT_EQ(lines[1], QStringLiteral(" Our home"));
    // 39,000 / 12 and 1,234.5678 / 12 = 102.88, highest first.
    const qsizetype salary =
        lines.indexOf(placed({{2, "Salary"}, {27, "   3,250.00"}, {43, "   3,250.00"}}));
    // The budgeted column shows 1,000 / 12 = 83.33.
    const qsizetype bonus =
        lines.indexOf(placed({{2, "Bonus, yearly"}, {27, "     102.88"}, {43, "      83.33"}}));
    // indexOf gives -1 for a line that is not there, and a bonus line at index 0 would then pass
    // the next check.
    EXPECT_GE(salary, 0) << r.out.toStdString();
    EXPECT_EQ(bonus, salary + 1);
    // (12,000 + 3,703.50) / 12 = 1,308.625, the half cent rounded up.
    EXPECT_TRUE(lines.contains(
        placed({{2, " Monthly expenses"}, {27, "  $1,308.63"}, {43, "  $1,250.00"}})))
        << r.out.toStdString();
    EXPECT_TRUE(lines.contains(placed({{24, "Monthly Net Balance"}})));
}

TEST(BudgetCommand, ExportsTheRecordsAsCsvInTheSortOrder) {
    QTemporaryDir dir;
    const QString path = writeBudget(dir, "HOME.BGT", kHousehold);
    const CommandRun r = runCommand(runBudgetExportCommand, {path, "--csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Without --sort the records come out by name and are numbered anew, so Bonus turns from 2
    // into 1. Amounts stay annual with all their decimals, and only the description that holds a
    // comma is quoted.
    EXPECT_EQ(r.out, QStringLiteral("list,number,description,amount,payments_per_year,budgeted\n"
                                    "income,1,\"Bonus, yearly\",1234.5678,1,1000\n"
                                    "income,2,Salary,39000,26,39000\n"
                                    "expense,1,Car,3703.5,3,3600\n"
                                    "expense,2,Rent,12000,12,11400\n"));
}

TEST(BudgetCommand, UnreadableFilesAndBadOptions) {
    QTemporaryDir dir;
    const QString junk = writeBudget(dir, "JUNK.BGT", "3\r\n1,\"a\",1,1,1\r\n");
    const QString empty = writeBudget(dir, "EMPTY.BGT", "0\r\n0\r\n");
    const QString good = writeBudget(dir, "HOME.BGT", kHousehold);
    const QString huge = writeBudget(dir, "HUGE.BGT",
                                     "0\r\n3\r\n1,\"Rent\",12000,12,11400\r\n"
                                     "2,\"wHuge\",499999999999500,500,500\r\n"
                                     "3,\"Huge2\",499999999999500,500,500\r\n");
    const QString message13 =
        QStringLiteral("File not found or wrong format. Check Filename and/or Directory.\n");
    const struct {
        bool print;
        QStringList args;
        int exitCode;
        QString err;
    } cases[] = {
        {true, {junk}, 1, message13 + junk + " could not be read: income record 2 is incomplete\n"},
        {false,
         {junk, "--csv"},
         1,
         message13 + junk + " could not be read: income record 2 is incomplete\n"},
        {true,
         {dir.filePath(QStringLiteral("NONE.BGT"))},
         1,
         message13 + dir.filePath(QStringLiteral("NONE.BGT")) +
             " could not be read: the file does not exist\n"},
        {true, {empty}, 1, QStringLiteral("No data to print. Calculate.\n")},
        {true,
         {huge},
         1,
         message13 + huge + " could not be read: its totals lie outside the money range\n"},
        {true,
         {good, "--period", "daily"},
         2,
         QStringLiteral("kestrova print: bad value 'daily' for --period (try --help)\n")},
        {true,
         {good, "--sort"},
         2,
         QStringLiteral("kestrova print: option '--sort' needs a value (try --help)\n")},
        {false, {good}, 2, QStringLiteral("kestrova export: export needs --csv (try --help)\n")},
        {true,
         {"--period", "monthly"},
         2,
         QStringLiteral("kestrova print: a budget file name is needed (try --help)\n")},
        {false,
         {good, "--csv", "--pdf", "x.pdf"},
         2,
         QStringLiteral("kestrova export: unknown option '--pdf' (try --help)\n")},
    };
    for (const auto& c : cases) {
        const CommandRun r =
            runCommand(c.print ? runBudgetPrintCommand : runBudgetExportCommand, c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(BudgetCommand, APdfThatCannotBeWrittenSaysWhy) {
    QTemporaryDir dir;
    const QString path = writeBudget(dir, "HOME.BGT", kHousehold);
    // The folder "missing" is not created, so the budget is read well and only the writing of the
    // PDF fails.
    const QString pdf = dir.filePath(QStringLiteral("missing/budget.pdf"));
    const CommandRun r = runCommand(runBudgetPrintCommand, {path, "--pdf", pdf});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("kestrova print: ") + pdf +
                                 QStringLiteral(" could not be written: ")))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(BudgetCommand, PrintOfABudgetFileReachesTheBudgetPlannerAndItsPdfReadsTheSame) {
    QTemporaryDir dir;
    // Sixty income records are more than one page holds; the form feed and the two pages expected
    // below depend on that.
    QByteArray many = "60\r\n";
    for (int i = 1; i <= 60; ++i)
        many += QByteArray::number(i) + ",\"Item " + QByteArray::number(i) + "\",12,12,6\r\n";
    many += "1\r\n1,\"Rent\",12000,12,11400\r\n";
    const QString path = writeBudget(dir, "many.bgt", many);
    const QStringList options{"--font", "courier", "--period", "monthly", "--header", "Lake house"};

    QProcess process;
    // The real program is started here, so the way from its command line to the budget printout is
    // covered as well.
    process.start(QStringLiteral(KESTROVA_EXECUTABLE), QStringList{"print", path} + options);
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("BUDGET STATEMENT")));
    EXPECT_TRUE(text.contains(u'\f'));

    // The text checks stand before this skip, so they still run where pdftotext is not installed.
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const QString pdf = dir.filePath(QStringLiteral("budget.pdf"));
    process.start(QStringLiteral(KESTROVA_EXECUTABLE),
                  QStringList{"print", path} + options + QStringList{"--pdf", pdf});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QList<QStringList> paper = printedPages(pdfText(pdf));
    const QList<QStringList> expected = printedPages(text);
    // The first check fixes the page count at two, the second keeps expected[i] within range in
    // the loop.
    ASSERT_EQ(paper.size(), 2);
    ASSERT_EQ(paper.size(), expected.size());
    for (qsizetype i = 0; i < paper.size(); ++i) EXPECT_EQ(paper[i], expected[i]) << i;
}

// In the standard (proportional) font a column is as wide as a digit: names, amounts and
// totals keep to their columns and never run into one another.
TEST(BudgetCommand, StandardFontPrintoutKeepsToItsColumns) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    // Twelve whole digits make the annual run the widest. The weekly run divides by 52, which
    // turns the salary into 19,230,769,230.77, and has to keep to its columns too.
    const QString path = writeBudget(dir, "wide.bgt",
                                     "2\r\n1,\"Salary\",999999999999.99,52,999999999999.99\r\n"
                                     "2,\"Wide Wonderful Windfall\",1111.11,1,1000\r\n"
                                     "1\r\n1,\"Mortgage\",444444444444.44,12,11400\r\n");
    for (const char* period : {"annual", "weekly"}) {
        // Names the period in a failure reported from inside the shared column check.
        SCOPED_TRACE(period);
        const QStringList options{path, "--font", "standard", "--period", period};
        const QString pdf = dir.filePath(QStringLiteral("budget.pdf"));
        const CommandRun written =
            runCommand(runBudgetPrintCommand, options + QStringList{"--pdf", pdf});
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        // The same options without --pdf give the text printout that the PDF is held against.
        expectTextsKeepToTheirColumns(pdf, runCommand(runBudgetPrintCommand, options).out);
    }
}
