/*
 * Checks MortgagePoints, which reduces a schedule to one balance per year for the chart and
 * returns the number of points. It reads the balances in column 4 of the result table and writes
 * to column 5 of the values table, where row p holds the balance at the start of year p. With
 * subMode 2 the schedule has a row per payment, with 1 a row per year. Some tests calculate a real
 * mortgage first, others fill the table by hand to reach an edge.
 */
#include <gtest/gtest.h>

#include "mortgagefixture.h"
#include "mortgagepoints.h"

namespace {

// Only the address of the result table is taken while the other fields are copied. The fixture
// must therefore outlive the returned inputs, and must have calculated before this is called.
MortgageChartInputs chartOf(const MortgageFixture& f) {
    MortgageChartInputs in;
    in.resultTable = &f.state.ResultTable;
    in.principal = f.state.PlanInputs[1];
    in.subMode = f.state.SubMode;
    in.yearsToFinal = f.state.YearsToFinal;
    in.paymentsPerYear = f.state.PaymentsPerYear;
    in.lastRow = f.mortgage.LastRow;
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
        in.subMode = 2;
        in.yearsToFinal = c.years;
        in.lastRow = 300;
        MoneyTable values(kScheduleYears + 1, 7);
        EXPECT_EQ(MortgagePoints(in, values), c.points) << c.years;
    }
}

TEST(MortgagePoints, EveryPaymentTableGivesTheBalanceAtTheStartOfEachYear) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    const int n = MortgagePoints(f.state);
    EXPECT_EQ(n, 25);
    const MoneyTable& v = f.state.GraphValues;
    EXPECT_EQ(v.at(1, 5), Money::fromInt(100000));
    // Year p starts with the balance left by payment 12 x (p - 1): row 12 for year 2, row 288 for
    // year 25.
    EXPECT_EQ(v.at(2, 5), f.cell(12, 4));
    EXPECT_EQ(v.at(3, 5), f.cell(24, 4));
    EXPECT_EQ(v.at(25, 5), f.cell(288, 4));
    // One row more than the 25 points is filled: row 26 carries the balance after the last year,
    // which is zero.
    for (int p = 1; p <= 26; ++p) EXPECT_EQ(v.at(p, 1), Money::fromInt(p));
    EXPECT_EQ(v.at(26, 5), Money());
}

TEST(MortgagePoints, AnnualTableGivesTheBalanceOfEachYearRow) {
    MortgageFixture f;
    f.state.SubMode = 1;
    ASSERT_TRUE(f.calculate(kFreqBiweeklyAcc));
    MoneyTable values(kScheduleYears + 1, 7);
    // Accelerated biweekly payments end the 25-year mortgage in its 19th year, so there are 19
    // points.
    EXPECT_EQ(MortgagePoints(chartOf(f), values), 19);
    EXPECT_EQ(values.at(1, 5), Money::fromInt(100000));
    // The balance at the end of year j is the one at the start of year j + 1, hence the shift by
    // one row.
    for (int j = 1; j <= 19; ++j) EXPECT_EQ(values.at(j + 1, 5), f.cell(j, 4)) << j;
}

TEST(MortgagePoints, ScanOfAYearStopsAtTheFirstBalanceOfOneOrLess) {
    MoneyTable table(kScheduleRows + 1, 8);
    const int balances[] = {0, 900, 500, 1, 0};  // paid off in year 2 (rows 3 and 4)
    for (int row = 1; row <= 4; ++row) table.at(row, 4) = Money::fromInt(balances[row]);
    MortgageChartInputs in;
    in.resultTable = &table;
    in.principal = Money::fromInt(1000);
    in.subMode = 2;
    // Two payments a year: rows 1 and 2 make year 1, which ends at 500, and rows 3 and 4 make year
    // 2.
    in.paymentsPerYear = 2;
    in.yearsToFinal = 2.0F;
    in.lastRow = 4;
    MoneyTable values(kScheduleYears + 1, 7);
    EXPECT_EQ(MortgagePoints(in, values), 2);
    EXPECT_EQ(values.at(1, 5), Money::fromInt(1000));
    EXPECT_EQ(values.at(2, 5), Money::fromInt(500));
    // The scan of year 2 stops at row 3, whose balance is 1, so row 4's zero is not the value
    // stored.
    EXPECT_EQ(values.at(3, 5), Money::fromInt(1));
}

TEST(MortgagePoints, StaysInsideTheChartTable) {
    MoneyTable table(kScheduleRows + 1, 8);
    // The balance is 44 after year 1 and falls by one a year to 0 after year 45.
    for (int row = 1; row <= 45; ++row) table.at(row, 4) = Money::fromInt(45 - row);
    MortgageChartInputs in;
    in.resultTable = &table;
    in.subMode = 1;
    in.yearsToFinal = 45.0F;
    in.lastRow = 45;
    MoneyTable values(kScheduleYears + 1, 7);
    EXPECT_EQ(MortgagePoints(in, values), 45);
    EXPECT_EQ(values.at(45, 5), Money::fromInt(1));  // after year 44
}

}  // namespace
