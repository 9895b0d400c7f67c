/*
 * Checks the texts looked up by number, without opening a window. messageText() and questionText()
 * take a number and an optional subject and return the finished text, with the subject joined on
 * where that text has a place for it. Blanks at either end are compared too, since they part the
 * text from its subject.
 */
#include <gtest/gtest.h>

#include "messages.h"

TEST(Messages, CatalogueTextsKeepTheirBlanks) {
    EXPECT_EQ(messageText(3), QStringLiteral("Wrong or missing entry, try again."));
    EXPECT_EQ(messageText(13),
              QStringLiteral("File not found or wrong format. Check Filename and/or Directory."));
    // Message 14 takes its subject in front and 19 takes it at the end, so one keeps a leading
    // blank and the other a trailing one even without a subject.
    EXPECT_EQ(messageText(14), QStringLiteral(" Bad filename, must be in the form MYFILE.BGT"));
    EXPECT_EQ(messageText(19), QStringLiteral("Wrong entry "));
    EXPECT_EQ(messageText(38), QStringLiteral("Bad Filename. Must be in the form MYFILE.ULD"));
    // Gaps between the used numbers, and values such as 0 and -1, give an empty text.
    for (int unused : {0, 6, 9, 11, 12, 18, 23, 24, 26, 36, 39, -1}) {
        EXPECT_TRUE(messageText(unused).isEmpty()) << unused;
    }
    EXPECT_EQ(messageText(14, QStringLiteral("x.txt")),
              QStringLiteral("x.txt Bad filename, must be in the form MYFILE.BGT"));
    EXPECT_EQ(messageText(19, QStringLiteral("Rent")), QStringLiteral("Wrong entry Rent"));
    // A message without a subject leaves out the one it is given.
    EXPECT_EQ(messageText(3, QStringLiteral("Rent")),
              QStringLiteral("Wrong or missing entry, try again."));
    // A save that failed for another reason than its name names the file, not the rule.
    EXPECT_EQ(messageText(40, QStringLiteral("/home/ana/MyHouse.UMD")),
              QStringLiteral("/home/ana/MyHouse.UMD could not be saved."));
}

TEST(Messages, QuestionTexts) {
    EXPECT_EQ(questionText(1, QStringLiteral("Rent")), QStringLiteral(" Continue with Printout."));
    EXPECT_EQ(questionText(2), QStringLiteral(" Print in Color."));
    EXPECT_EQ(questionText(4, QStringLiteral("Rent")),
              QStringLiteral("Are you sure you wish to delete the current record: Rent"));
    const QString home = QStringLiteral("HOME.BGT");
    EXPECT_EQ(questionText(3, home),
              QStringLiteral("HOME.BGT has changes that are not saved. Save them before leaving?"));
    EXPECT_EQ(questionText(5, home),
              QStringLiteral("HOME.BGT was changed on disk since it was opened. Replace it with "
                             "this version?"));
    // Just the opening words are compared, so the rest can be reworded without breaking this test.
    EXPECT_TRUE(questionText(6, home).startsWith(
        QStringLiteral("HOME.BGT was changed on disk by another program.")));
    EXPECT_TRUE(questionText(7, home).startsWith(
        QStringLiteral("HOME.BGT is open in another copy of Kestrova.")));
    // A subject alone makes no text: 8 and 0, on either side of questions 1 to 7, stay empty.
    EXPECT_TRUE(questionText(8, home).isEmpty());
    EXPECT_TRUE(questionText(0, home).isEmpty());
}
