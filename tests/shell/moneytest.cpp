/*
 * Tests a money type that counts ten-thousandths in a 64-bit integer, from conversion and
 * arithmetic to texts and parsing. Two rules for surplus decimals live side by side: conversion
 * from double and multiplication round to the nearest unit with ties to even, while reading a text
 * cuts after the fourth decimal. Leaving the range throws in arithmetic and conversion but not
 * when a text is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "money.h"

// 0.03125 is exactly 312.5 units, a tie that goes to the even 312; the negative value mirrors it.
TEST(Money, FromDoubleRoundsToNearestTenThousandth) {
    struct Case {
        double value;
        int64_t units;
    } const cases[] = {
        {917.53, 9175300},
        {0.00004, 0},
        {0.00006, 1},
        {-0.00006, -1},
        {0.03125, 312},
        {0.03135, 314},
        {-0.03125, -312},
        {1234567.125, 12345671250},
        {100000.0 / 3, 333333333},
        {0.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Money::fromDouble(c.value).units(), c.units) << c.value;
    }
}

TEST(Money, ArithmeticStaysExact) {
    const Money a = Money::fromUnits(12345);  // 1.2345
    const Money b = Money::fromInt(2);
    EXPECT_EQ((a + b).units(), 32345);
    EXPECT_EQ((a - b).units(), -7655);
    EXPECT_EQ((a * b).units(), 24690);
    // A product of two amounts carries the factor 10000 twice and is divided by it once: 12345 x
    // 5000 / 10000 = 6172.5. The integer factor in the next check needs no division and no
    // rounding.
    EXPECT_EQ((a * Money::fromUnits(5000)).units(), 6172);  // 0.61725 ties to even
    EXPECT_EQ((a * int64_t{3}).units(), 37035);
    EXPECT_EQ(a.toFixed4(), QStringLiteral("1.2345"));
    EXPECT_EQ(Money::fromInt(-917).toFixed4(), QStringLiteral("-917.0000"));
    EXPECT_EQ(Money::fromUnits(41667).toPlainString(), QStringLiteral("4.1667"));
    EXPECT_EQ(Money::fromInt(100000).toPlainString(), QStringLiteral("100000"));
}

// The four-decimal texts the CSV writers put together in a buffer, at the edges of the
// range and around zero.
TEST(Money, FourDecimalTextsAtTheEdges) {
    const struct {
        int64_t units;
        const char* text;
    } cases[] = {
        {0, "0.0000"},
        {1, "0.0001"},
        {-1, "-0.0001"},
        {-12345, "-1.2345"},
        {10000, "1.0000"},
        {100500, "10.0500"},
        {999999, "99.9999"},
        {1000000, "100.0000"},
        {-123456789, "-12345.6789"},
        {std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<int64_t>::min(), "-922337203685477.5808"},
    };
    for (const auto& c : cases) {
        const Money value = Money::fromUnits(c.units);
        EXPECT_EQ(value.toFixed4(), QLatin1String(c.text));
        char buffer[Money::kFixed4Chars];
        const int length = value.writeFixed4(buffer);
        // The text is taken by the returned length, without relying on a terminating zero. The
        // longest case, the minimum, needs 21 characters.
        EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), c.text);
    }
}

TEST(Money, OverflowIsAnErrorNotAWrap) {
    const Money max = Money::fromUnits(std::numeric_limits<int64_t>::max());
    const Money min = Money::fromUnits(std::numeric_limits<int64_t>::min());
    EXPECT_THROW((void)(max + Money::fromUnits(1)), MoneyOverflow);
    EXPECT_THROW((void)(min - Money::fromUnits(1)), MoneyOverflow);
    // The negative side reaches one unit further than the positive one, so the minimum has no
    // counterpart.
    EXPECT_THROW((void)(-min), MoneyOverflow);
    EXPECT_THROW((void)(max * Money::fromInt(2)), MoneyOverflow);
    EXPECT_THROW((void)(max * int64_t{2}), MoneyOverflow);
    // 1e15 would be 1e19 units, above the limit of about 9.22e18.
    EXPECT_THROW(Money::fromDouble(1e15), MoneyOverflow);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::quiet_NaN()), MoneyOverflow);
    EXPECT_THROW(Money::fromDouble(std::numeric_limits<double>::infinity()), MoneyOverflow);
    EXPECT_THROW(Money::fromInt(std::numeric_limits<int64_t>::max() / 1000), MoneyOverflow);
    EXPECT_NO_THROW(Money::fromDouble(922337203685477.0));
}

TEST(Money, FromDoubleIsTheExactProductRoundedTiesToEven) {
    // Reference: the product in long double is exact (53-bit mantissa times 625 x 16).
    const auto reference = [](double v) {
        return static_cast<int64_t>(std::nearbyintl(static_cast<long double>(v) * 10000.0L));
    };
    // The fixed seed gives the same sequence on every run, so a failing value can be met again.
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> amounts(-1e9, 1e9);
    std::uniform_int_distribution<int64_t> units(-4000000000000LL, 4000000000000LL);
    for (int i = 0; i < 200000; ++i) {
        const double any = amounts(random);
        EXPECT_EQ(Money::fromDouble(any).units(), reference(any)) << any;
        // Next to a half unit: the double nearest (k + 0.5) / 10000 and its neighbours.
        const double half = (static_cast<double>(units(random)) + 0.5) / 10000.0;
        // One step of a double to either side turns a near tie into a clear case, where a product
        // rounded too early would land on the wrong unit.
        for (double v : {std::nextafter(half, -1e300), half, std::nextafter(half, 1e300)}) {
            EXPECT_EQ(Money::fromDouble(v).units(), reference(v)) << v;
        }
    }
    // Exact halves: odd multiples of 1/32 are k + 0.5 ten-thousandths.
    for (int j = -99; j <= 99; j += 2) {
        // For j = 1 the value is 0.21875, or 2187.5 units, which goes to the even 2188. Doubles
        // hold these values exactly.
        const double v = j / 32.0 * 7;
        EXPECT_EQ(Money::fromDouble(v).units(), reference(v)) << v;
    }
}

// The whole text must be a number: blanks around it are accepted, a thousands comma is not. Too
// many digits give false, not an exception.
TEST(Money, ParsesPlainDecimals) {
    struct Case {
        const char* text;
        bool ok;
        int64_t units;
    } const cases[] = {
        {"100000", true, 1000000000},
        {"10.125", true, 101250},
        {" -4.1667 ", true, -41667},
        {".5", true, 5000},
        {"1.23456", true, 12345},
        {"", false, 0},
        {"1,000", false, 0},
        {"abc", false, 0},
        {".", false, 0},
        {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        Money m;
        EXPECT_EQ(Money::parse(QString::fromLatin1(c.text), &m), c.ok) << c.text;
        // The amount is compared only after success; the test fixes nothing about it after a
        // failed parse.
        if (c.ok) {
            EXPECT_EQ(m.units(), c.units) << c.text;
        }
    }
}

namespace {

struct LeadingCase {
    const char* text;
    const char* expected;  // four decimals
};

}  // namespace

// Reading stops at the first character that does not fit, so "100,000.00" gives 100, and a leading
// "$" gives 0. There is no error result: a number out of range also ends as 0.
TEST(LeadingNumber, TakesTheNumberAtTheStart) {
    const LeadingCase cases[] = {
        {"150000", "150000.0000"},
        {"   42.5abc", "42.5000"},
        {"$100,000.00", "0.0000"},
        {"100,000.00", "100.0000"},
        {"", "0.0000"},
        {"   ", "0.0000"},
        {"7.125%", "7.1250"},
        {"1234.56789", "1234.5678"},
        {".5", "0.5000"},
        {"12.", "12.0000"},
        {"-3", "-3.0000"},
        {"abc12", "0.0000"},
        {".", "0.0000"},
        {"99999999999999999999", "0.0000"},
    };
    for (const LeadingCase& c : cases) {
        EXPECT_EQ(Money::leadingNumber(QString::fromLatin1(c.text)).toFixed4(),
                  QLatin1String(c.expected))
            << c.text;
    }
}
