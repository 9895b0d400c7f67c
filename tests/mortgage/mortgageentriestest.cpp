/*
 * Checks termFromText, which turns a typed term into years and caps it at the limit of its mode:
 * 40 years for a mortgage, 480 months for a loan.
 */
#include <gtest/gtest.h>

#include "mortgageentries.h"

namespace {

constexpr MortgageMode kM = MortgageMode::Mortgage;
constexpr MortgageMode kL = MortgageMode::Loan;

struct TermCase {
    MortgageMode mode;
    const char* text;
    const char* years;
    bool overLimit;
};

TEST(TermEntry, KeepsTheLimitOfItsMode) {
    // Loan texts count months: 50 / 12 gives 4.1667 years, and 500 is cut to 480, which is 40
    // years.
    const TermCase cases[] = {
        {kM, "25", "25.0000", false}, {kM, "40", "40.0000", false}, {kM, "45", "40.0000", true},
        {kL, "48", "4.0000", false},  {kL, "50", "4.1667", false},  {kL, "480", "40.0000", false},
        {kL, "500", "40.0000", true}, {kM, "", "0.0000", false},
    };
    for (const TermCase& c : cases) {
        const TermEntry entry = termFromText(c.mode, QString::fromLatin1(c.text));
        EXPECT_EQ(entry.termYears.toFixed4(), QLatin1String(c.years)) << c.text;
        EXPECT_EQ(entry.overLimit, c.overLimit) << c.text;
    }
    EXPECT_EQ(termFromText(kM, u"45"_qs).limitText, u"40"_qs);
    EXPECT_EQ(termFromText(kL, u"500"_qs).limitText, u"480"_qs);
}

}  // namespace
