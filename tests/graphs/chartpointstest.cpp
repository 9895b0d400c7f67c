#include <gtest/gtest.h>

#include "chartpoints.h"
#include "charttesting.h"
#include "mortgagepoints.h"

namespace {

// Both ends are included: numbers(1, 3) gives "1", "2", "3". The list is empty when from is
// greater than to.
QStringList numbers(int from, int to) {
    QStringList texts;
    for (int i = from; i <= to; ++i) texts.append(QString::number(i));
    return texts;
}

}  // namespace

TEST(ChartPoints, SavingsTableOfTwentyFiveYearsGivesOneBarAYear) {
    const SavingsPlan plan = calculatedSavings(25);
    ASSERT_EQ(plan.years, 25);

    const ChartPoints points = chartOf(plan);
    EXPECT_EQ(points.count, 25);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_DOUBLE_EQ(points.values[row - 1], plan.table.at(row, 4).toDouble()) << row;
    }
    EXPECT_EQ(points.title, QStringLiteral("Investment value at end of each Year"));
    EXPECT_EQ(points.labels, numbers(1, 25));
    ASSERT_EQ(points.values.size(), 25U);
    // The current value of year 25 of the first help example: 566,377.32.
    EXPECT_EQ(plan.table.at(25, 4).toFixed4(), QStringLiteral("566377.3224"));
    EXPECT_DOUBLE_EQ(points.values.back(), 566377.3224);
    EXPECT_DOUBLE_EQ(points.values.front(), 1200.0);
}

TEST(ChartPoints, OnePointIsFollowedByTheNextRowWithTheValueZero) {
    const SavingsPlan plan = calculatedSavings(1);
    // The row after year 1 holds a figure (the totals), yet its bar is 0.
    ASSERT_NE(plan.table.at(2, 4), Money());
    const ChartPoints points = chartOf(plan);
    ASSERT_EQ(points.count, 1);
    // The row after year 1 is the totals row, whose year column holds 1 again: the
    // second bar goes without a label, so as not to read as a year 1 worth nothing.
    EXPECT_EQ(points.labels, QStringList({QStringLiteral("1"), QString()}));
    EXPECT_EQ(pointText(points, 0), QStringLiteral("1: 1,200.00"));
    EXPECT_EQ(pointText(points, 1), QString());
    EXPECT_EQ(pointTexts(points, QStringLiteral(", ")), QStringLiteral("1: 1,200.00"));
    ASSERT_EQ(points.values.size(), 2U);
    EXPECT_DOUBLE_EQ(points.values[0], 1200.0);
    EXPECT_DOUBLE_EQ(points.values[1], 0.0);
}

TEST(ChartPoints, MortgageBarsAreTheBalancesAtTheStartOfEachYear) {
    MortgageFixture f;
    calculateMortgage(f);
    const int rows = f.state.GraphPoints;

    const ChartPoints points = chartOf(f);
    EXPECT_EQ(points.count, 25);
    EXPECT_EQ(f.state.GraphPoints, rows);
    EXPECT_EQ(points.title, QStringLiteral("Mortgage balance at start of each Year"));
    EXPECT_EQ(points.labels, numbers(1, 25));
    ASSERT_EQ(points.values.size(), 25U);
    EXPECT_DOUBLE_EQ(points.values[0], 100000.0);
    // One row per payment, 12 a year: the third bar is the balance after payment 24.
    EXPECT_DOUBLE_EQ(points.values[2], f.cell(24, 4).toDouble());
    EXPECT_DOUBLE_EQ(points.values[24], f.cell(288, 4).toDouble());
}

TEST(ChartPoints, MortgageYearsCountAFractionFromOneHundredth) {
    const struct {
        float yearsToFinal;
        int bars;
    } cases[] = {{24.25F, 25}, {24.0F, 24}, {24.005F, 24}};
    for (const auto& c : cases) {
        MortgageFixture f;
        calculateMortgage(f);
        f.state.YearsToFinal = c.yearsToFinal;
        const ChartPoints points = chartOf(f);
        EXPECT_EQ(points.count, c.bars) << c.yearsToFinal;
        EXPECT_EQ(points.labels, numbers(1, c.bars)) << c.yearsToFinal;
    }
}

TEST(ChartPoints, LoanOfOneYearShowsTheSecondBarAsZero) {
    MortgageFixture f;
    f.setLoan("5000", "9", 6);
    calculateMortgage(f);

    const ChartPoints points = chartOf(f);
    ASSERT_EQ(points.count, 1);
    EXPECT_EQ(points.title, QStringLiteral("Personal Loan balance at start of each Year"));
    EXPECT_EQ(points.labels, QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    ASSERT_EQ(points.values.size(), 2U);
    EXPECT_DOUBLE_EQ(points.values[0], 5000.0);
    EXPECT_DOUBLE_EQ(points.values[1], 0.0);
}

TEST(ChartPoints, NoCalculationGivesNoBars) {
    SavingsPlan plan = calculatedSavings(5);
    // Nothing calculated: no points, as a planner without results hands over.
    plan.years = 0;
    const ChartPoints points = chartOf(plan);
    EXPECT_EQ(points.count, 0);
    EXPECT_TRUE(points.labels.isEmpty());
    EXPECT_TRUE(points.values.empty());
}
