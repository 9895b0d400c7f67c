/*
 * Checks the help text of the savings window both as a list of entries and as one joined string.
 * savingsHelpEntries gives each piece of text with the number of line breaks that follow it, and
 * savingsHelpText gives the pieces joined with CR LF. The currency symbol is a parameter of both,
 * so one test uses "$" and the other "kr".
 */
#include <gtest/gtest.h>

#include "savingshelp.h"

TEST(SavingsHelp, FortyThreeEntriesWithTheirLineBreaks) {
    const std::vector<HelpEntry> entries = savingsHelpEntries(QStringLiteral("$"));
    // The checks below index up to entry 42, so a wrong count has to stop the test here.
    ASSERT_EQ(entries.size(), 43U);
    const int breaks[] = {3, 4, 4, 5, 4, 5, 3, 5, 4, 4, 5, 4, 5, 3, 5, 4, 4, 5, 4, 5,  3, 5,
                          4, 4, 5, 4, 5, 3, 4, 4, 5, 5, 4, 5, 3, 3, 2, 2, 2, 2, 3, 10, 0};
    // The index is reported from 1, so a failure at entries[0] is shown as entry 1.
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].breaks, breaks[i]) << i + 1;

    EXPECT_EQ(
        entries[0].text,
        QStringLiteral("Click yellow box to change, start typing in numbers, deletes previous "
                       "ones. For results click Calculate. Press F1 key for more detailed "
                       "information."));
    // The six figures of the first example, as they face the six boxes.
    const char* firstExample[] = {"      0",   "1,000.00",  "       0%",
                                  "      20%", "       0%", "       25"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(entries[1 + i].text, QString::fromLatin1(firstExample[i]));
    EXPECT_EQ(entries[33].text, QStringLiteral("       -5%"));
    EXPECT_EQ(entries[34].text, QStringLiteral("        25"));
    EXPECT_EQ(
        entries[28].text,
        QStringLiteral("Shows the future value of $30,000.00 at a 5% annnual inflation Rate for "
                       "25 years. What its purchasing power would be in the future."));
    EXPECT_EQ(
        entries[39].text,
        QStringLiteral("First find Total Current Value for 5 years, add this to the $10,000.00, "
                       "enter this figure in ' Amount of Lump Sum Invested at Start' and "
                       "calculate for the remaining 20 years."));
    // The last entry but one has no text but ten breaks, which leaves the empty space above "End".
    EXPECT_TRUE(entries[41].text.isEmpty());
    EXPECT_EQ(entries[42].text, QString(50, u' ') + QStringLiteral("End"));
}

TEST(SavingsHelp, TextUsesTheSymbolAndCrLf) {
    const QString text = savingsHelpText(QStringLiteral("kr"));
    EXPECT_TRUE(
        text.contains(QStringLiteral("Shows the future value of kr1,000.00 invested each year")));
    // A dollar sign written into any entry, and not taken from the parameter, would be found here.
    EXPECT_FALSE(text.contains(u'$'));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 172);  // the sum of the breaks
    // Equal counts of CR LF and of LF mean that no line ends with a bare LF.
    EXPECT_EQ(text.count(u'\n'), 172);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n") + QString(50, u' ') + QStringLiteral("End")));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Click yellow box")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("information.\r\n\r\n\r\n      0\r\n\r\n\r\n\r\n1,000.00")));
}
