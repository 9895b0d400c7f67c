/*
 * Checks how a schedule becomes the points of the balance chart. mortgagePoints() writes the
 * balance at the start of each year into column 5 of a values table and returns the number of
 * points. Some tests calculate a real plan through MortgageFixture; others fill column 4, the
 * balance, by hand to reach a particular edge. Rows and points count from 1, so the tables are
 * made one row larger.
 */
#include <gtest/gtest.h>

#include "mortgagefixture.h"
#include "mortgagepoints.h"

namespace {

// The inputs point into the fixture's own schedule, so the fixture must outlive them and be
// calculated first.
MortgageChartInputs chartOf(const MortgageFixture& f) {
    MortgageChartInputs in;
    in.resultTable = &f.result().table;
    in.principal = f.plan.principal();
    in.tableMode = f.plan.tableMode();
    in.yearsToFinal = f.result().yearsToFinal;
    in.paymentsPerYear = f.result().paymentsPerYear;
    in.lastRow = f.result().lastRow;
    return in;
}

TEST(MortgagePoints, CountsAFractionalLastYearFromOneHundredth) {
    MoneyTable table(kScheduleRows + 1, 8);
    for (int row = 1; row <= 300; ++row) table.at(row, 4) = Money::fromInt(300 - row);
    const struct {
        float years;
        int points;
    } cases[] = {{24.25F, 25}, {24.0F, 24}, {24.005F, 24}, {24.02F, 25}, {0.5F, 1}};
    for (const auto& c : cases) {
        MortgageChartInputs in;
        in.resultTable = &table;
        in.tableMode = TableMode::EveryPayment;
        in.yearsToFinal = c.years;
        in.lastRow = 300;
        // A new table for each case, so that no point of an earlier case is left in it.
        MoneyTable values(kScheduleYears + 1, 7);
        EXPECT_EQ(mortgagePoints(in, values), c.points) << c.years;
    }
}

TEST(MortgagePoints, EveryPaymentTableGivesTheBalanceAtTheStartOfEachYear) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    MoneyTable v(kScheduleYears + 1, 7);
    const int n = mortgagePoints(chartInputs(f.plan), v);
    EXPECT_EQ(n, 25);
    EXPECT_EQ(v.at(1, 5), Money::fromInt(100000));
    // The balance after payment 12 is the one that opens year 2; point p reads row 12 x (p - 1),
    // so point 25 reads row 288.
    EXPECT_EQ(v.at(2, 5), f.cell(12, 4));
    EXPECT_EQ(v.at(3, 5), f.cell(24, 4));
    EXPECT_EQ(v.at(25, 5), f.cell(288, 4));
    // The numbering runs one past the 25 points, and that extra entry has a balance of zero.
    for (int p = 1; p <= 26; ++p) EXPECT_EQ(v.at(p, 1), Money::fromInt(p));
    EXPECT_EQ(v.at(26, 5), Money());
}

// The graph window's bars: the points, labelled 1 to n; a single point gets a second bar.
TEST(MortgagePoints, ChartOfThePlanHasABarAForEachPoint) {
    MortgageFixture f;
    EXPECT_EQ(mortgageChartPoints(f.plan).count, 0);  // nothing calculated
    ASSERT_TRUE(f.calculate());
    const ChartPoints points = mortgageChartPoints(f.plan);
    EXPECT_EQ(points.title, u"Mortgage balance at start of each Year"_qs);
    EXPECT_EQ(points.count, 25);
    ASSERT_EQ(points.values.size(), 25U);
    ASSERT_EQ(points.labels.size(), 25);
    EXPECT_EQ(points.values[0], 100000.0);
    EXPECT_EQ(points.values[1], f.cell(12, 4).toDouble());
    EXPECT_EQ(points.values[24], f.cell(288, 4).toDouble());
    EXPECT_EQ(points.labels[0], u"1"_qs);
    EXPECT_EQ(points.labels[24], u"25"_qs);

    f.setLoan("1000", "10", 6);
    ASSERT_TRUE(f.calculate());
    const ChartPoints single = mortgageChartPoints(f.plan);
    // The count stays at 1 although labels and values hold two entries, so it is not the size of
    // the lists.
    EXPECT_EQ(single.count, 1);
    EXPECT_EQ(single.labels, (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(single.values, (std::vector<double>{1000.0, 0.0}));
    f.plan.clearSchedule();
    EXPECT_EQ(mortgageChartPoints(f.plan).count, 0);
}

TEST(MortgagePoints, AnnualTableGivesTheBalanceOfEachYearRow) {
    MortgageFixture f;
    f.setEveryPayment(false);
    ASSERT_TRUE(f.calculate(kFreqBiweeklyAcc));
    MoneyTable values(kScheduleYears + 1, 7);
    EXPECT_EQ(mortgagePoints(chartOf(f), values), 19);
    EXPECT_EQ(values.at(1, 5), Money::fromInt(100000));
    // Year row j holds the balance left after year j, which opens year j + 1. The last pass
    // therefore reads entry 20, one past the 19 points.
    for (int j = 1; j <= 19; ++j) EXPECT_EQ(values.at(j + 1, 5), f.cell(j, 4)) << j;
}

TEST(MortgagePoints, ScanOfAYearStopsAtTheFirstBalanceOfOneOrLess) {
    MoneyTable table(kScheduleRows + 1, 8);
    // The leading 0 is a filler for the unused row 0. With two payments a year, rows 1 and 2 are
    // year 1.
    const int balances[] = {0, 900, 500, 1, 0};  // paid off in year 2 (rows 3 and 4)
    for (int row = 1; row <= 4; ++row) table.at(row, 4) = Money::fromInt(balances[row]);
    MortgageChartInputs in;
    in.resultTable = &table;
    in.principal = Money::fromInt(1000);
    in.tableMode = TableMode::EveryPayment;
    in.paymentsPerYear = 2;
    in.yearsToFinal = 2.0F;
    in.lastRow = 4;
    MoneyTable values(kScheduleYears + 1, 7);
    EXPECT_EQ(mortgagePoints(in, values), 2);
    EXPECT_EQ(values.at(1, 5), Money::fromInt(1000));
    EXPECT_EQ(values.at(2, 5), Money::fromInt(500));
    // This is row 3, not the 0 of row 4 that ends the year: the scan stopped as soon as the
    // balance was down to 1.
    EXPECT_EQ(values.at(3, 5), Money::fromInt(1));
}

TEST(MortgagePoints, StaysInsideTheChartTable) {
    MoneyTable table(kScheduleRows + 1, 8);
    for (int row = 1; row <= 45; ++row) table.at(row, 4) = Money::fromInt(45 - row);
    MortgageChartInputs in;
    in.resultTable = &table;
    in.tableMode = TableMode::AnnualTotals;
    in.yearsToFinal = 45.0F;
    in.lastRow = 45;
    MoneyTable values(kScheduleYears + 1, 7);
    EXPECT_EQ(mortgagePoints(in, values), 45);
    EXPECT_EQ(values.at(45, 5), Money::fromInt(1));  // after year 44
}

}  // namespace
