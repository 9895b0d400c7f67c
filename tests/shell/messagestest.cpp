#include <gtest/gtest.h>

#include "messages.h"

TEST(Messages, CatalogueTextsKeepTheirBlanks) {
    SharedState state;
    EXPECT_EQ(messageText(3, state), QStringLiteral("Wrong or missing entry, try again."));
    EXPECT_EQ(messageText(13, state),
              QStringLiteral("File not found or wrong format. Check Filename and/or Directory."));
    EXPECT_EQ(messageText(14, state),
              QStringLiteral(" Bad filename, must be in the form MYFILE.BGT"));
    EXPECT_EQ(messageText(19, state), QStringLiteral("Wrong entry "));
    EXPECT_EQ(messageText(38, state),
              QStringLiteral("Bad Filename. Must be in the form MYFILE.ULD"));
    for (int unused : {0, 6, 9, 11, 12, 18, 23, 24, 26, 36, 39, -1}) {
        EXPECT_TRUE(messageText(unused, state).isEmpty()) << unused;
    }
    state.ChosenFileName = QStringLiteral("x.txt");
    state.MsgText = QStringLiteral("Rent");
    EXPECT_EQ(messageText(14, state),
              QStringLiteral("x.txt Bad filename, must be in the form MYFILE.BGT"));
    EXPECT_EQ(messageText(19, state), QStringLiteral("Wrong entry Rent"));
    // A save that failed for another reason than its name names the file, not the rule.
    state.MsgText = QStringLiteral("/home/ana/MyHouse.UMD");
    EXPECT_EQ(messageText(40, state), QStringLiteral("/home/ana/MyHouse.UMD could not be saved."));
}

TEST(Messages, QuestionTexts) {
    SharedState state;
    state.CurrentFileName = QStringLiteral("HOME.BGT");
    state.MsgText = QStringLiteral("Rent");
    EXPECT_EQ(questionText(1, state), QStringLiteral(" Continue with Printout."));
    EXPECT_EQ(questionText(2, state), QStringLiteral(" Print in Color."));
    EXPECT_EQ(questionText(4, state),
              QStringLiteral("Are you sure you wish to delete the current record: Rent"));
    state.MsgText = QStringLiteral("HOME.BGT");
    EXPECT_EQ(questionText(3, state),
              QStringLiteral("HOME.BGT has changes that are not saved. Save them before leaving?"));
    state.ChosenFileName = QStringLiteral("HOME.BGT");
    EXPECT_EQ(questionText(5, state),
              QStringLiteral("HOME.BGT was changed on disk since it was opened. Replace it with "
                             "this version?"));
    state.MsgText = QStringLiteral("HOME.BGT");
    EXPECT_TRUE(questionText(6, state).startsWith(
        QStringLiteral("HOME.BGT was changed on disk by another program.")));
    EXPECT_TRUE(questionText(7, state).startsWith(
        QStringLiteral("HOME.BGT is open in another copy of Kestrova.")));
    EXPECT_TRUE(questionText(8, state).isEmpty());
    EXPECT_TRUE(questionText(0, state).isEmpty());
}
