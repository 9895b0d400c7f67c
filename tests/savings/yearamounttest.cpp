#include <gtest/gtest.h>

#include "yearamount.h"

namespace {

Money amount(const char* text) {
    Money m;
    EXPECT_TRUE(Money::parse(QString::fromLatin1(text), &m)) << text;
    return m;
}

struct YearCase {
    const char* amount;
    const char* rate;
    int periods;
    const char* expected;
};

}  // namespace

class YearAmounts : public ::testing::TestWithParam<YearCase> {};

// Worked by hand: S = A x r x k(k+1)/2 with r = R / 100 / k, result S + A x k.
TEST_P(YearAmounts, AmountAtEndOfYear) {
    const YearCase& c = GetParam();
    const YearAmount r = calcYearAmount(amount(c.amount), amount(c.rate), c.periods);
    EXPECT_EQ(r.msgNum, 0);
    EXPECT_TRUE(r.computed);
    EXPECT_EQ(r.result.toFixed4(), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YearAmounts,
    ::testing::Values(
        YearCase{"100", "12", 12, "1278.0000"},  // r = 0.01, S = 78
        YearCase{"300", "8", 4, "1260.0000"},    // r = 0.02, S = 60
        YearCase{"600", "10", 2, "1290.0000"},   // r = 0.05, S = 90
        YearCase{"100", "5", 12, "1232.5000"},   // S = 100 x 5/1200 x 78 = 32.50
        // 33.33 x 3/400 x 10 = 2.49975 -> 133.32 + 2.49975 = 135.81975 -> 135.8198,
        // then whole cents with halves up: 135.82.
        YearCase{"33.33", "3", 4, "135.8200"},
        // 10 x 1/1200 x 78 = 0.65, 120.65; 0.01 x 7/200 x 3 = 0.00105 -> 0.0211 -> 0.02.
        YearCase{"10", "1", 12, "120.6500"}, YearCase{"0.01", "7", 2, "0.0200"},
        YearCase{"0", "12", 12, "0.0000"}),
    [](const ::testing::TestParamInfo<YearCase>& info) {
        return "Case" + std::to_string(info.index) + "Periods" + std::to_string(info.param.periods);
    });

TEST(CalcYearAmount, ZeroRateComputesNothing) {
    const YearAmount r = calcYearAmount(amount("100"), Money(), 12);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.msgNum, 0);
    EXPECT_EQ(r.result, Money());
}

TEST(CalcYearAmount, HalfACentGoesUp) {
    // 0.0025 twice a year at 0.01% (an amount the boxes do not take, but the money type
    // holds): S is about 0.0000004, the total 0.0050 becomes 0.01; 0.0048 becomes 0.00.
    EXPECT_EQ(calcYearAmount(Money::fromUnits(25), amount("0.01"), 2).result.toFixed4(),
              QStringLiteral("0.0100"));
    EXPECT_EQ(calcYearAmount(Money::fromUnits(24), amount("0.01"), 2).result.toFixed4(),
              QStringLiteral("0.0000"));
}

TEST(CalcYearAmount, ResultBeyondTheMoneyRangeIsMessage3) {
    const YearAmount r = calcYearAmount(amount("999999999999.99"), amount("999999999999.99"), 12);
    EXPECT_EQ(r.msgNum, 3);
    EXPECT_FALSE(r.computed);
    EXPECT_EQ(r.result, Money());
    // A large amount that fits the range is still computed.
    EXPECT_EQ(calcYearAmount(amount("999999999999.99"), amount("12"), 12).msgNum, 0);
}
