/*
 * Checks formatNumber against tables of value, pattern and expected text, first for fixed-point
 * money, then for doubles, with one last call on an integer. A # leaves out a digit that is not
 * needed while a 0 keeps it, so zero gives ".00" under "###,,###.00" but "0.00" under
 * "####,,##0.00". A failure prints its value and pattern, which tells the cases of a table apart.
 */
#include <gtest/gtest.h>

#include <limits>

#include "numberformat.h"

namespace {

struct MoneyCase {
    // Ten thousand units make one, so -12345678 is -1234.5678 and shows as -1,234.57.
    int64_t units;
    const char* pattern;
    const char* expected;
};

}  // namespace

TEST(NumberFormat, MoneyPatterns) {
    const MoneyCase cases[] = {
        {1000000000, "###,,###.00", "100,000.00"},
        {5000, "###,,###.00", ".50"},
        {0, "###,,###.00", ".00"},
        {0, "####,,##0.00", "0.00"},
        {0, "#####,,##0.00", "0.00"},
        {-12345678, "###,,###.00", "-1,234.57"},
        {50, "###,,###.00", ".01"},  // 0.005: the half cent rounds away from zero
        {-50, "###,,###.00", "-.01"},
        {49, "###,,###.00", ".00"},
        {-49, "###,,###.00", ".00"},  // no minus on a value shown as zero
        {12345671250, "###,,###.00", "1,234,567.13"},
        {9175300, "##,,###.00", "917.53"},
        {99999999, "###,###.00", "10,000.00"},
        {std::numeric_limits<int64_t>::max(), "###,,###.00", "922,337,203,685,477.58"},
        {std::numeric_limits<int64_t>::min() + 1, "###,,###.00", "-922,337,203,685,477.58"},
        {101250, "###.000", "10.125"},
        {250000, "###.00", "25.00"},
        {3652500, "###.##", "365.25"},
        {3650000, "###", "365"},
        {0, "###", ""},
        {120000, "##", "12"},
        {19999, "####", "2"},
        {48, "0.########", "0.0048"},
        {10000000, "###,,###.00", "1,000.00"},
    };
    for (const MoneyCase& c : cases) {
        EXPECT_EQ(formatNumber(Money::fromUnits(c.units), QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.units << " " << c.pattern;
    }
}

TEST(NumberFormat, DoublePatterns) {
    // Rounding goes by the binary value of the double: 1234567.125 is held exactly and its half
    // cent goes up to .13, whereas 2.675 lies just below its half cent.
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    } const cases[] = {
        {0.0084375, "0.########", "0.0084375"},
        {0.003874762, "0.########", "0.00387476"},
        {0.005, "###.00", ".01"},
        {1234567.125, "###,,###.00", "1,234,567.13"},
        {2.675, "###.00", "2.67"},  // 2.675 is 2.67499999... in binary
        {25.0, "###.00", "25.00"},
        {18.538461, "###.00", "18.54"},
        {-0.0001, "###.00", ".00"},
        {999.995, "###,,###.00", "1,000.00"},
        {48.0, "###", "48"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatNumber(c.value, QString::fromLatin1(c.pattern)),
                  QString::fromLatin1(c.expected))
            << c.value << " " << c.pattern;
    }
    // A long long has no units to scale, so 12 stays 12.
    EXPECT_EQ(formatNumber(12LL, QStringLiteral("###")), QStringLiteral("12"));
}
