/*
 * Checks the yearly savings growth calculation against figures worked out by hand. Some tests call
 * growInvestment and look at the returned years, totals and point count; others go through
 * calculatePlan, which fills the table of a SavingsPlan and hands refusals to a RecordingReporter
 * as message numbers. Inputs are built from text and results are mostly compared as text, to the
 * cent or to four decimals, so a rounding change in either place shows up. The single-precision
 * rate is pinned first because the later figures depend on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "growthengine.h"
#include "numberformat.h"
#include "recordingreporter.h"

namespace {

// Parsing from text keeps figures such as 999999999999.99 free of binary rounding. A text that
// does not parse is recorded as a failure but the test goes on.
Money amount(const char* text) {
    Money m;
    EXPECT_TRUE(Money::parse(QString::fromLatin1(text), &m)) << text;
    return m;
}

// An amount as the window shows it, to the cent.
QString shown(Money m) { return formatNumber(m, QStringLiteral("#####,,##0.00")); }

// The six texts follow one another in a fixed order and share a type, so swapped arguments still
// compile. Percentages are given as percent: "20" means 20 %, not 0.2.
GrowthInputs inputs(const char* lump, const char* annual, const char* increase, const char* rate,
                    const char* inflation, const char* years) {
    GrowthInputs in;
    in.lumpSum = amount(lump);
    in.annual = amount(annual);
    in.increasePercent = amount(increase);
    in.ratePercent = amount(rate);
    in.inflationPercent = amount(inflation);
    in.years = amount(years);
    return in;
}

}  // namespace

// 20% held in single precision is 0.20000000298023223876953125, so a balance of
// 100,000,000 earns 20,000,000.298023... rather than 20,000,000.
TEST(InterestFor, UsesTheSinglePrecisionRate) {
    EXPECT_EQ(interestFor(100000000.0, static_cast<float>(20.0 / 100.0)).toFixed4(),
              QStringLiteral("20000000.2980"));
    // On 2,200 the excess of the single-precision rate is about 0.0000066, which vanishes at four
    // decimals; it takes a large balance to make it visible.
    EXPECT_EQ(interestFor(2200.0, static_cast<float>(0.2)).toFixed4(), QStringLiteral("440.0000"));
    EXPECT_EQ(interestFor(1234.5, 0.0F), Money());
    // Half of 1e300 cannot be held as Money, so the conversion must throw instead of wrapping
    // round.
    EXPECT_THROW(interestFor(1e300, 0.5F), MoneyOverflow);
}

// The five worked examples of the window's help text; the figures are the ones the
// help examples quote (worked by hand from the yearly formula with the
// single-precision rate), exact to the cent.
struct ExampleCase {
    // Becomes the suffix of the generated test name, so it must be unique in the suite and made of
    // letters and digits.
    const char* name;
    GrowthInputs in;
    const char* totalInvested;
    const char* totalInterest;
    const char* finalValue;
    // Row i belongs to year i + 1 and needs three cells. The list may stop early; later years are
    // then covered by the totals.
    std::vector<std::vector<const char*>> firstRows;  // invested, interest, value
};

class GrowthExamples : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(GrowthExamples, TotalsAndFirstRows) {
    const ExampleCase& c = GetParam();
    const GrowthResult r = growInvestment(c.in);
    // Both of these are ASSERTs because the code below indexes the years and reads the last one.
    ASSERT_EQ(r.msgNum, 0);
    ASSERT_EQ(r.years.size(), 25U);
    EXPECT_EQ(r.graphPoints, 25);
    for (size_t i = 0; i < r.years.size(); ++i) {
        EXPECT_EQ(r.years[i].year, Money::fromInt(static_cast<int64_t>(i) + 1));
    }
    for (size_t i = 0; i < c.firstRows.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(shown(r.years[i].invested), QString::fromLatin1(c.firstRows[i][0]));
        EXPECT_EQ(shown(r.years[i].interest), QString::fromLatin1(c.firstRows[i][1]));
        EXPECT_EQ(shown(r.years[i].value), QString::fromLatin1(c.firstRows[i][2]));
    }
    EXPECT_EQ(r.totals.year, Money::fromInt(25));
    EXPECT_EQ(shown(r.totals.invested), QString::fromLatin1(c.totalInvested));
    EXPECT_EQ(shown(r.totals.interest), QString::fromLatin1(c.totalInterest));
    EXPECT_EQ(shown(r.totals.value), QString::fromLatin1(c.finalValue));
    // The value column is a running balance, so its total is the last year's closing value and not
    // a sum.
    EXPECT_EQ(r.totals.value, r.years.back().value);
    // With inflation this differs from the interest column: in the Inflation example each year
    // earns 0.00, yet the total is 8,321.69 - 30,000.00 = -21,678.31.
    EXPECT_EQ(r.totals.interest, r.totals.value - r.totals.invested);
}

INSTANTIATE_TEST_SUITE_P(
    HelpExamples, GrowthExamples,
    ::testing::Values(
        ExampleCase{"AnnualOnly",
                    inputs("0", "1000", "0", "20", "0", "25"),
                    "25,000.00",
                    "541,377.32",
                    "566,377.32",
                    {{"1,000.00", "200.00", "1,200.00"},
                     {"1,000.00", "440.00", "2,640.00"},
                     {"1,000.00", "728.00", "4,368.00"}}},
        ExampleCase{"LumpSumOnly",
                    inputs("1000", "0", "0", "20", "0", "25"),
                    "1,000.00",
                    "94,396.22",
                    "95,396.22",
                    {{"1,000.00", "200.00", "1,200.00"}, {"0.00", "240.00", "1,440.00"}}},
        ExampleCase{"IncreasingInvestment",
                    inputs("0", "1000", "5", "20", "0", "25"),
                    "47,727.10",
                    "688,351.82",
                    "736,078.92",
                    {{"1,000.00", "200.00", "1,200.00"},
                     {"1,050.00", "450.00", "2,700.00"},
                     {"1,102.50", "760.50", "4,563.00"}}},
        ExampleCase{"Inflation",
                    inputs("30000", "0", "0", "0", "5", "25"),
                    "30,000.00",
                    "-21,678.31",
                    "8,321.69",
                    {{"30,000.00", "0.00", "28,500.00"}, {"0.00", "0.00", "27,075.00"}}},
        ExampleCase{"NegativeInflation",
                    inputs("30000", "0", "0", "0", "-5", "25"),
                    "30,000.00",
                    "71,590.65",
                    "101,590.65",
                    {{"30,000.00", "0.00", "31,500.00"}, {"0.00", "0.00", "33,075.00"}}}),
    [](const ::testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

// Inflation lowers the value column and must not leak into the interest column as a negative
// figure.
TEST(GrowthEngine, EveryInterestIsZeroAtZeroRate) {
    const GrowthResult r = growInvestment(inputs("30000", "0", "0", "0", "5", "25"));
    for (const GrowthRow& row : r.years) EXPECT_EQ(row.interest, Money());
}

// The percentage applies to the previous year's amount, not to the first one: year 3 is 900 - 90 =
// 810, where a flat 100 a year would give 800.
TEST(GrowthEngine, NegativeIncreaseShrinksTheInvestment) {
    const GrowthResult r = growInvestment(inputs("0", "1000", "-10", "20", "0", "5"));
    ASSERT_EQ(r.years.size(), 5U);
    // 1,000 less 10 % a year, worked by hand; the total is their sum.
    const char* expected[] = {"1000.0000", "900.0000", "810.0000", "729.0000", "656.1000"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r.years[i].invested.toFixed4(), expected[i]);
    EXPECT_EQ(r.totals.invested.toFixed4(), QStringLiteral("4095.1000"));
}

TEST(GrowthEngine, WithInflationTheTotalInterestIsTheNetGain) {
    const GrowthResult r = growInvestment(inputs("0", "1000", "0", "20", "3", "10"));
    ASSERT_EQ(r.msgNum, 0);
    Money sumOfInterest;
    for (const GrowthRow& row : r.years) sumOfInterest += row.interest;
    EXPECT_EQ(r.totals.interest, r.totals.value - r.totals.invested);
    // Keeps the total from being turned into a sum of the column. After year 1 alone the column
    // says 200, while the net gain is 1,164 - 1,000 = 164.
    EXPECT_NE(r.totals.interest, sumOfInterest);
    // Year 1: 1,000 + 200 interest = 1,200, less 3% inflation = 1,164.
    EXPECT_EQ(r.years[0].value.toFixed4(), QStringLiteral("1164.0000"));
}

// The row count and the point count differ just for a time of 0, which computes one year but plots
// nothing.
struct TimeCase {
    const char* years;
    size_t yearRows;
    int graphPoints;
};

class GrowthTime : public ::testing::TestWithParam<TimeCase> {};

// Pins the layout of the plan's table: years from row 1, the totals in the row right after the
// last year, and columns 1, 2 and 4 for year, invested and value. The table keeps its 102 by 6
// size whatever the time.
TEST_P(GrowthTime, RowsAndGraphPoints) {
    const TimeCase& c = GetParam();
    SavingsPlan plan;
    plan.inputs = inputs("0", "1000", "0", "20", "0", c.years);
    RecordingReporter reporter;
    ASSERT_TRUE(calculatePlan(plan, reporter));
    EXPECT_TRUE(reporter.messages.empty());
    // The plan's year count follows the graph points, so it is 0 for a time of 0 although rows 1
    // and 2 are filled.
    EXPECT_EQ(plan.years, c.graphPoints);
    EXPECT_EQ(savingsChartPoints(plan).title,
              QStringLiteral("Investment value at end of each Year"));
    ASSERT_EQ(plan.table.rows(), 102);
    ASSERT_EQ(plan.table.columns(), 6);
    // Ten years fill rows 1 to 10, which puts the totals in row 11.
    const int totals = static_cast<int>(c.yearRows) + 1;
    for (int row = 1; row < totals; ++row) {
        EXPECT_EQ(plan.table.at(row, 1), Money::fromInt(row));
    }
    EXPECT_EQ(plan.table.at(totals, 1), Money::fromInt(static_cast<int64_t>(c.yearRows)));
    EXPECT_EQ(plan.table.at(totals, 2), Money::fromInt(1000) * static_cast<int64_t>(c.yearRows));
    EXPECT_EQ(plan.table.at(totals, 4), plan.table.at(totals - 1, 4));
}

INSTANTIATE_TEST_SUITE_P(Times, GrowthTime,
                         ::testing::Values(TimeCase{"0", 1, 0}, TimeCase{"1", 1, 1},
                                           TimeCase{"10", 10, 10}, TimeCase{"50", 50, 50}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                             return std::string("Years") + info.param.years;
                         });

TEST(GrowthEngine, TimeZeroComputesOneYear) {
    const GrowthResult r = growInvestment(inputs("0", "1000", "0", "20", "0", "0"));
    ASSERT_EQ(r.years.size(), 1U);
    EXPECT_EQ(r.totals.year, Money::fromInt(1));
    EXPECT_EQ(r.totals.value.toFixed4(), QStringLiteral("1200.0000"));  // 1,000 + 20 %
    EXPECT_EQ(r.graphPoints, 0);
}

// A time over 50 is refused before the table is touched. The last figure also guards against
// narrowing it too early: cut to 32 bits, 999,999,999,999 becomes -727,379,969 and would pass as
// less than 50.
TEST(GrowthEngine, FiftyYearsLimit) {
    for (const char* years : {"51", "75", "999999999999"}) {
        SavingsPlan plan;
        // A marker left by an imagined earlier run; it must survive the refusal.
        plan.table.at(1, 4) = Money::fromInt(7);
        plan.inputs = inputs("0", "1000", "0", "20", "0", years);
        RecordingReporter reporter;
        EXPECT_FALSE(calculatePlan(plan, reporter));
        EXPECT_EQ(reporter.messages, std::vector<int>{4}) << years;
        EXPECT_EQ(plan.years, 0);
        EXPECT_EQ(plan.table.at(1, 4), Money::fromInt(7));  // nothing written
    }
}

// At 999 % the balance grows almost elevenfold a year and leaves the Money range long before year
// 50. calculatePlan turns that into message 3 instead of letting an exception out.
TEST(GrowthEngine, ResultBeyondTheMoneyRange) {
    SavingsPlan plan;
    plan.inputs = inputs("999999999999.99", "999999999999.99", "0", "999", "0", "50");
    RecordingReporter reporter;
    EXPECT_FALSE(calculatePlan(plan, reporter));
    EXPECT_EQ(reporter.messages, std::vector<int>{3});
    EXPECT_EQ(plan.years, 0);
    // 50 years and the totals row. The first year's value, about 21,980,000,000,000, would still
    // fit, yet it is not stored either: a failed run leaves no partial result.
    for (int row = 1; row <= 51; ++row) EXPECT_EQ(plan.table.at(row, 4), Money());
    // The largest entries the window takes still fit for a single year at a modest rate:
    // 1,999,999,999,999.98 x 0.20000000298023224 = 400,000,005,960.4604.
    const GrowthResult fits =
        growInvestment(inputs("999999999999.99", "999999999999.99", "0", "20", "0", "1"));
    EXPECT_EQ(fits.msgNum, 0);
    EXPECT_EQ(fits.years[0].interest.toFixed4(), QStringLiteral("400000005960.4604"));
    EXPECT_EQ(fits.totals.value.toFixed4(), QStringLiteral("2400000005960.4404"));
}

// A run writes its own years and totals and clears nothing below them. After ten years and then
// five, row 6 holds the new totals while row 8 still holds year 8 of the longer run, so the
// table's contents alone don't tell where the current result ends.
TEST(GrowthEngine, ShorterRunLeavesLaterRowsAlone) {
    SavingsPlan plan;
    RecordingReporter reporter;
    plan.inputs = inputs("0", "1000", "0", "20", "0", "10");
    ASSERT_TRUE(calculatePlan(plan, reporter));
    const Money row8 = plan.table.at(8, 4);
    plan.inputs = inputs("0", "1000", "0", "20", "0", "5");
    ASSERT_TRUE(calculatePlan(plan, reporter));
    EXPECT_EQ(plan.years, 5);
    EXPECT_EQ(plan.table.at(6, 1), Money::fromInt(5));  // the totals row
    EXPECT_EQ(plan.table.at(8, 4), row8);
}
