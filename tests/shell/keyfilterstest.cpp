/*
 * Checks the filters that judge a key before it reaches an entry box, and the padding of figures.
 * A filter answers the key itself to let it through or 0 to swallow it.
 */
#include <gtest/gtest.h>

#include "keyfilters.h"
#include "rightalign.h"

// The decimals are counted in the text as a whole, with no regard to the caret: "12.50" refuses a
// further 7, while "1250" takes it. Backspace, Delete and the point pass even when the decimals
// are full.
TEST(AmountKeyFilter, LimitsDecimalsByTheWholeText) {
    struct Case {
        const char* text;
        int decimals;
        int key;
        int expected;
    } const cases[] = {
        {"12.5", 0, '7', '7'},
        {"12.50", 0, '7', 0},
        {"1250", 0, '7', '7'},
        {"7.25", 3, '1', '1'},
        {"7.250", 3, '1', 0},
        {"12.50", 0, kKeyBackspace, kKeyBackspace},
        {"12.50", 0, kKeyDelete, kKeyDelete},
        {"12.50", 0, '.', '.'},
        {"1", 0, 'a', 0},
        {"1", 0, '-', 0},
        {"1", 0, ',', 0},
        {"1", 0, ' ', 0},
        {"", 0, '0', '0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountKeyFilter(QString::fromLatin1(c.text), c.key, c.decimals), c.expected)
            << c.text << " key " << c.key;
    }
}

// The last argument can raise the limit of two but not lower it: 3 lets "7.25" grow to "7.251",
// while 1 or nothing keeps two.
TEST(AmountKeyFilter, TwoDecimalsUnlessMoreAreAsked) {
    EXPECT_EQ(amountKeyFilter(QStringLiteral("7.25"), '1', 3), '1');
    EXPECT_EQ(amountKeyFilter(QStringLiteral("7.25"), '1'), 0);     // the next press asks none
    EXPECT_EQ(amountKeyFilter(QStringLiteral("7.25"), '1', 1), 0);  // fewer than two: two
}

// Whole numbers take no point, unlike amounts.
TEST(DigitKeyFilter, OnlyDigitsAndEditingKeys) {
    for (int key = '0'; key <= '9'; ++key) EXPECT_EQ(digitKeyFilter(key), key);
    for (int key : {int('.'), int('-'), int('a'), int(' '), int(',')}) {
        EXPECT_EQ(digitKeyFilter(key), 0) << key;
    }
    EXPECT_EQ(digitKeyFilter(kKeyBackspace), kKeyBackspace);
    EXPECT_EQ(digitKeyFilter(kKeyDelete), kKeyDelete);
}

// Blanks go in front up to the width: "917.53" has 6 characters, so a width of 12 adds 6.
TEST(RightAlign, PadsAndNeverCuts) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    } const cases[] = {
        {"$", 2, " $"},
        {"", 3, "   "},
        {"917.53", 12, "      917.53"},
        {"abc", 3, "abc"},
        // A longer text comes back whole: a figure keeps every digit.
        {"USD", 2, "USD"},
        {"abc", 0, "abc"},
        {"$1,197,544.49", 12, "$1,197,544.49"},
        {"$999,999,999,999.99", 16, "$999,999,999,999.99"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rightAlign(QString::fromLatin1(c.text), c.width),
                  QString::fromLatin1(c.expected));
    }
}
