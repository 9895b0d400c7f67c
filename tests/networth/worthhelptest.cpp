/*
 * Splits the help text at its line breaks and checks the layout piece by piece, with the full
 * wording of four of the paragraphs.
 */
#include <gtest/gtest.h>

#include "worthhelp.h"
#include "worthtestsupport.h"

namespace {

TEST(WorthHelp, ParagraphsBetweenBlankLinesThenEndFarRight) {
    const QString text = worthHelpText();
    const QStringList parts = text.split(QStringLiteral("\r\n"));
    // A blank line, eight paragraphs each with a blank line after it, two more line
    // breaks, then the closing line.
    ASSERT_EQ(parts.size(), 1 + 8 * 2 + 2 + 1);
    EXPECT_EQ(parts[0], "");
    // Paragraph i sits at index 1 + 2 * i and its blank line right after it: the third (i = 2) is
    // parts[5], the last (i = 7) is parts[15].
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(parts[1 + 2 * i].isEmpty()) << i;
        EXPECT_EQ(parts[2 + 2 * i], "") << i;
    }
    EXPECT_EQ(parts[1],
              "Open File from disk or start a new file. Load NetSampl.NWS to try out "
              "the various features.");
    EXPECT_EQ(parts[5],
              "Place catagory names in first column and values in the second column. "
              "Delete an entry with the Backspace key.");
    EXPECT_EQ(parts[9],
              "Empty rows are not allowed, for a blank row enter a space in column one. "
              "(It's no longer empty). To remove a row, delete all entries in that row "
              "then Calculate.");
    EXPECT_EQ(parts[15],
              "You must Calculate after any changes, to reformat the spreadsheet and "
              "Totals.");
    // Indexes 17 and 18 come from the two extra line breaks, which leaves index 19 for the closing
    // line.
    EXPECT_EQ(parts[17], "");
    EXPECT_EQ(parts[18], "");
    EXPECT_EQ(parts[19], QString(90, u' ') + "End");
}

}  // namespace
