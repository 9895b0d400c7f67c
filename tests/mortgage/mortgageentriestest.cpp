#include <gtest/gtest.h>

#include "mortgageentries.h"

namespace {

struct LeadingCase {
    const char* text;
    const char* expected;  // four decimals
};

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
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)).toFixed4(), QLatin1String(c.expected))
            << c.text;
    }
}

struct TermCase {
    int mode;
    const char* text;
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
    EXPECT_EQ(termFromText(1, u"45"_qs).limitText, u"40"_qs);
    EXPECT_EQ(termFromText(2, u"500"_qs).limitText, u"480"_qs);
}

}  // namespace
