/*
 * Feeds keys one at a time into PrePayTyping and checks the text it keeps, the amount it reads
 * from that text and how many keys it refuses, also under a decimal comma and after clear().
 */
#include <gtest/gtest.h>

#include "localescope.h"
#include "prepaytyping.h"

namespace {

struct TypingCase {
    const char* keys;
    const char* buffer;  // what was taken
    const char* amount;  // four decimals
    int refused;         // keys to beep at
};

TEST(PrePayTyping, TakesAnAmountWithTwoDecimalsAtMost) {
    const TypingCase cases[] = {
        {"1234.567", "1234.56", "1234.5600", 0},
        {"5x0", "50", "50.0000", 1},
        {".5", ".5", "0.5000", 0},
        {"12..3", "12..3", "12.0000", 0},  // the second point ends the number
        {"1234567890123", "123456789012", "123456789012.0000", 1},
        {"123456789012.99", "123456789012.99", "123456789012.9900", 0},
        {"-3", "3", "3.0000", 1},
    };
    for (const TypingCase& c : cases) {
        PrePayTyping typing;
        int refused = 0;
        for (const char* key = c.keys; *key != 0; ++key) {
            // A third decimal is dropped without a refusal, so 1234.567 counts none, while the x
            // of 5x0 and the thirteenth digit of 1234567890123 count one each.
            if (typing.type(QChar::fromLatin1(*key)) == PrePayTyping::Outcome::Refused) ++refused;
        }
        EXPECT_EQ(typing.buffer(), QLatin1String(c.buffer)) << c.keys;
        EXPECT_EQ(typing.amount().toFixed4(), QLatin1String(c.amount)) << c.keys;
        EXPECT_EQ(refused, c.refused) << c.keys;
    }
}

TEST(PrePayTyping, TheLocalesDecimalCommaTypesThePoint) {
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    PrePayTyping typing;
    for (const QChar key : QStringLiteral("1234,56")) {
        EXPECT_EQ(typing.type(key), PrePayTyping::Outcome::Added) << key.toLatin1();
    }
    // A unit of Money is a ten-thousandth, so 1234.56 is 12345600 units.
    EXPECT_EQ(typing.amount(), Money::fromUnits(12345600));
}

TEST(PrePayTyping, StartsAgainWhenCleared) {
    PrePayTyping typing;
    typing.type(u'7');
    typing.clear();
    typing.type(u'2');
    EXPECT_EQ(typing.amount().toFixed4(), QStringLiteral("2.0000"));
}

}  // namespace
