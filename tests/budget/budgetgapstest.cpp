/*
 * Checks what the gap between actual and budgeted figures comes to, and that it reaches the
 * printout and the CSV export. The first two tests call budgetGap directly with annual figures;
 * the third prints one budget twice, without and with the gaps, and compares the lines; the last
 * runs the export and print commands on a budget file in a temporary folder. Printed differences
 * are formed from period figures already rounded to the cent, while exported ones are annual and
 * unrounded. Shares are annual amount over annual income, so the chosen period does not move them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "budgetcommand.h"
#include "budgetfixture.h"
#include "budgetgaps.h"
#include "budgetprintout.h"
#include "commandrun.h"
#include "textprinter.h"

namespace {

constexpr auto kIncome = BudgetList::Income;
constexpr auto kExpense = BudgetList::Expense;

// A small budget worked by hand: income 48,000 + 2,000 = 50,000 a year.
//   Salary 4,000.00 a month against 4,166.67 budgeted: -166.67, 96% of income, missed.
//   Bonus    166.67 against    83.33: 83.34 (the shown figures subtracted), 4%.
//   Rent   1,000.00 against   950.00: 50.00, 24%, over its budget.
//   Food     500.00 against   600.00: -100.00, 12%.
void addSmallBudget(BudgetFixture& f) {
    // Entries are per payment and stored per year. 50,000 / 12 has no exact value in four
    // decimals, so 4166.6667 x 12 is stored as 50,000.0004, which still shows as 4,166.67 a month.
    f.add(kIncome, QStringLiteral("Salary"), "4000", "12", "4166.6667");
    f.add(kIncome, QStringLiteral("Bonus"), "2000", "1", "1000");
    f.add(kExpense, QStringLiteral("Rent"), "1000", "12", "950");
    f.add(kExpense, QStringLiteral("Food"), "500", "12", "600");
}

}  // namespace

// An income misses its budget when it falls short, an expense when it runs over, so the sign of
// the difference alone does not decide it; landing exactly on the budget is no miss for either
// list. The Bonus row pins the rounding order: 166.67 - 83.33 = 83.34, where rounding 1,000 / 12
// at the end would give 83.33. In the last row 1 / 50,000 is 0.002%, shown as 0.0%.
TEST(BudgetGaps, DifferenceShareAndMissedOfEachRecord) {
    struct Case {
        BudgetList list;
        const char* amount;
        const char* budgeted;
        int divisor;
        const char* difference;
        const char* share;
        bool missed;
    };
    // Shares of an income of 50,000 a year.
    const Case cases[] = {
        {kIncome, "48000", "50000", 12, "   -166.67", "  96.0%", true},
        {kIncome, "2000", "1000", 12, "     83.34", "   4.0%", false},
        {kExpense, "12000", "11400", 12, "     50.00", "  24.0%", true},
        {kExpense, "6000", "7200", 12, "   -100.00", "  12.0%", false},
        {kExpense, "6000", "6000", 1, "       .00", "  12.0%", false},  // on budget
        {kIncome, "50000", "50000", 52, "       .00", " 100.0%", false},
        {kExpense, "1", "0", 1, "      1.00", "   0.0%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " against " + c.budgeted);
        // Both figures and the income are annual; the divisor turns the two figures into period
        // figures for the difference. The share needs no divisor: 48,000 / 50,000 is 96.0% in a
        // month as in a year.
        const BudgetGap gap = budgetGap(c.list, Money::leadingNumber(QString::fromLatin1(c.amount)),
                                        Money::leadingNumber(QString::fromLatin1(c.budgeted)),
                                        Money::fromInt(50000), c.divisor);
        EXPECT_EQ(gapDifferenceText(gap, 10), QString::fromLatin1(c.difference));
        EXPECT_EQ(gapShareText(gap, 7), QString::fromLatin1(c.share));
        EXPECT_EQ(gap.missed, c.missed);
    }
}

// With an income of zero there is nothing to divide by, so the share has no value and prints as
// blanks of the full column width, which keeps a printed line aligned. The difference does not
// depend on the income and is still formed.
TEST(BudgetGaps, NoIncomeLeavesTheShareBlank) {
    const BudgetGap gap = budgetGap(kExpense, Money::fromInt(100), Money(), Money(), 1);
    EXPECT_FALSE(gap.share.has_value());
    EXPECT_EQ(gapShareText(gap, 7), QString(7, u' '));
    EXPECT_EQ(gapDifferenceText(gap, 11, QStringLiteral("$")), QStringLiteral("    $100.00"));
}

TEST(BudgetGaps, PrintoutShowsTheGapsOnlyWhenAsked) {
    BudgetFixture f;
    addSmallBudget(f);
    const QString monthly = periodNamed("     Monthly");
    // Called for its sort by name; the returned figures are not needed, since printBudget is
    // handed the budget and the period itself.
    f.refresh(monthly);
    const PrintSettings settings{QStringLiteral("Home"), 0, QStringLiteral("$")};
    TextPrinter plain;
    TextPrinter gaps;
    ASSERT_EQ(printBudget(f.budget, budgetPeriod(monthly), settings, plain),
              BudgetPrintOutcome::Printed);
    ASSERT_EQ(printBudget(f.budget, budgetPeriod(monthly), settings, gaps, true),
              BudgetPrintOutcome::Printed);
    const QStringList without = plain.text().split(u'\n');
    const QStringList with = gaps.text().split(u'\n');
    ASSERT_EQ(with.size(), without.size());  // the same lines, only longer

    EXPECT_TRUE(without.contains(placed({{2, "Rent"}, {27, "   1,000.00"}, {43, "     950.00"}})));
    // The last plain column starts at 43 and is 11 wide, so it ends at 53. The gap columns start
    // at 55 and 67, which means a longer line here would show that gaps had leaked into the plain
    // printout.
    for (const QString& line : without) EXPECT_LE(line.size(), 53) << line.toStdString();

    // The lines are looked up one by one, so their order on the page is not tested. The rule of 72
    // underscores from column 2 ends at column 73, the same place as the share column (67 plus 7
    // wide).
    const QString expected[] = {
        placed({{2, "Salary"},
                {27, "   4,000.00"},
                {43, "   4,166.67"},
                {55, "    -166.67"},
                {67, "  96.0%"}}),
        placed({{2, "Bonus"},
                {27, "     166.67"},
                {43, "      83.33"},
                {55, "      83.34"},
                {67, "   4.0%"}}),
        placed({{2, "Rent"},
                {27, "   1,000.00"},
                {43, "     950.00"},
                {55, "      50.00"},
                {67, "  24.0%"}}),
        // Income 4,166.67 against 4,250.00; expenses 1,500.00 against 1,550.00, 36% of income.
        placed({{2, " Monthly income"},
                {27, "  $4,166.67"},
                {43, "  $4,250.00"},
                {55, "    $-83.33"},
                {67, " 100.0%"}}),
        placed({{2, " Monthly expenses"},
                {27, "  $1,500.00"},
                {43, "  $1,550.00"},
                {55, "    $-50.00"},
                {67, "  36.0%"}}),
        placed({{2, "Description of the         Amount of        Amount"},
                {55, " Difference    % of"}}),
        placed({{2, "purpose for expense        expense          budgeted"},
                {55, "from budget  income"}}),
        placed({{2, QString(72, u'_')}}),
    };
    for (const QString& line : expected) {
        EXPECT_TRUE(with.contains(line)) << line.toStdString() << "\n" << gaps.text().toStdString();
    }
}

TEST(BudgetGaps, CommandLineExportAndPrintOfTheGaps) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("GAPS.BGT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Each list opens with its number of records, income first, then expenses; the amounts in the
    // file are annual. Salary stands before Bonus and Rent before Food, so the sorted output below
    // cannot come from file order. The 7200.5 gives Food a budget that does not divide evenly by
    // 12.
    file.write(
        "2\r\n1,\"Salary\",48000,12,50000\r\n2,\"Bonus\",2000,1,1000\r\n"
        "2\r\n1,\"Rent\",12000,12,11400\r\n2,\"Food\",6000,12,7200.5\r\n");
    // Closing writes out what QFile still buffers; the commands open the same path on their own
    // and would otherwise find it incomplete.
    file.close();

    const CommandRun plain = runCommand(runBudgetExportCommand, {path, "--csv"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_TRUE(plain.out.startsWith(
        QStringLiteral("list,number,description,amount,payments_per_year,budgeted\n")));
    EXPECT_FALSE(plain.out.contains(QStringLiteral("difference")));

    // The option appends two columns and leaves the earlier ones as they are. Records come out
    // sorted by name and numbered anew, so Bonus, number 2 in the file, is exported as 1. Food's
    // difference keeps its decimals: 6000 - 7200.5 = -1200.5.
    const CommandRun r = runCommand(runBudgetExportCommand, {path, "--csv", "--difference"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Annual figures with their stored decimals; shares of 50,000 to two decimals.
    EXPECT_EQ(r.out, QStringLiteral("list,number,description,amount,payments_per_year,budgeted,"
                                    "difference,share_of_income\n"
                                    "income,1,Bonus,2000,1,1000,1000,4.00\n"
                                    "income,2,Salary,48000,12,50000,-2000,96.00\n"
                                    "expense,1,Food,6000,12,7200.5,-1200.5,12.00\n"
                                    "expense,2,Rent,12000,12,11400,600,24.00\n"));

    const CommandRun printed =
        runCommand(runBudgetPrintCommand, {path, "--period", "monthly", "--difference"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // 7,200.50 / 12 is 600.0417, printed as 600.04, and 500.00 - 600.04 gives the -100.04.
    EXPECT_TRUE(printed.out.split(u'\n').contains(placed({{2, "Food"},
                                                          {27, "     500.00"},
                                                          {43, "     600.04"},
                                                          {55, "    -100.04"},
                                                          {67, "  12.0%"}})))
        << printed.out.toStdString();
}
