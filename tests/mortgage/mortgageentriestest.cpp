/*
 * Passes a term text in years (mode 1) or months (mode 2) to termFromText and checks the years it
 * gives, which stop at 40.
 */
#include <gtest/gtest.h>

#include "mortgageentries.h"

namespace {

struct TermCase {
    int mode;
    const char* text;
    // Months are divided by 12 and rounded to four places: 50 gives 4.1667.
    const char* years;
    bool overLimit;
};

TEST(TermEntry, KeepsTheLimitOfItsMode) {
    const TermCase cases[] = {
        {1, "25", "25.0000", false}, {1, "40", "40.0000", false}, {1, "45", "40.0000", true},
        {2, "48", "4.0000", false},  {2, "50", "4.1667", false},  {2, "480", "40.0000", false},
        {2, "500", "40.0000", true}, {1, "", "0.0000", false},
    };
    for (const TermCase& c : cases) {
        const TermEntry entry = termFromText(c.mode, QString::fromLatin1(c.text));
        EXPECT_EQ(entry.termYears.toFixed4(), QLatin1String(c.years)) << c.text;
        EXPECT_EQ(entry.overLimit, c.overLimit) << c.text;
    }
    // The limit is quoted in the unit of its mode.
    EXPECT_EQ(termFromText(1, u"45"_qs).limitText, u"40"_qs);
    EXPECT_EQ(termFromText(2, u"500"_qs).limitText, u"480"_qs);
}

}  // namespace
