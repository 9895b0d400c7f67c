/*
 * Runs the modal message and question windows from a script instead of a user. A test pushes a
 * script onto ModalScripts and then calls the function that opens the window; the script gets that
 * dialog, reads its texts and presses a button or key, and the call returns the answer. The push
 * has to come first, because the call does not come back until its dialog is done with. A
 * pending() of 0 at the end shows that no pushed script was left without a dialog.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "findchild.h"
#include "messagebox.h"
#include "messages.h"
#include "modal.h"
#include "shownmessage.h"

TEST(Amsgbox, ShowsTheCatalogueTextAndRefusesTyping) {
    QString shown;
    int msgNum = 0;
    // The script runs inside showMessage() below, so the locals it holds by reference are still
    // alive; their values are compared once that call has returned.
    ModalScripts::push([&](QDialog& dialog) {
        msgNum = shownMessage(dialog);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrova"));
        auto* text = child<QPlainTextEdit>(dialog, "Textmsg");
        // The keys go straight to the text box and its text is read afterwards, so a box that took
        // typing would show "abc" and fail the comparison with the catalogue text.
        QTest::keyClicks(text, "abc");
        shown = text->toPlainText();
        QTest::mouseClick(child<QPushButton>(dialog, "AmsgExit"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    showMessage(10);
    EXPECT_EQ(msgNum, 10);
    EXPECT_EQ(shown, QStringLiteral("Not a valid date, try again."));
    EXPECT_EQ(ModalScripts::pending(), 0);
}

TEST(AllYesNo, AnswersYesOnlyForTheYesButton) {
    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrova"));
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
                  QStringLiteral(" Continue with Printout."));
        QTest::mouseClick(child<QPushButton>(dialog, "AllYes"), Qt::LeftButton);
    });
    EXPECT_TRUE(askQuestion(1));

    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "AllNo"), Qt::LeftButton);
    });
    EXPECT_FALSE(askQuestion(2));

    // Closed without a button, or by Escape: No.
    ModalScripts::push([](QDialog& dialog) { dialog.close(); });
    EXPECT_FALSE(askQuestion(4, QStringLiteral("2")));
    ModalScripts::push([](QDialog& dialog) {
        // The key goes to the widget with the focus, as a real key press would. A failed ASSERT
        // leaves just this lambda, not the test, but the failure is still recorded.
        ASSERT_NE(dialog.focusWidget(), nullptr);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    EXPECT_FALSE(askQuestion(1));
    EXPECT_EQ(ModalScripts::pending(), 0);
}

// A question names its subject; Yes given once is not the answer to the next question.
TEST(AllYesNo, NamesTheSubjectAndAnswersEachQuestionAfresh) {
    QString asked;
    ModalScripts::push([&](QDialog& dialog) {
        asked = child<QLabel>(dialog, "Label1")->text();
        QTest::mouseClick(child<QPushButton>(dialog, "AllYes"), Qt::LeftButton);
    });
    EXPECT_TRUE(askQuestion(kAskDeleteRecord, QStringLiteral(" 3")));
    // Two blanks stand before the 3: one ends the catalogue text, the other begins the subject "
    // 3".
    EXPECT_EQ(asked, QStringLiteral("Are you sure you wish to delete the current record:  3"));
    ModalScripts::push([](QDialog& dialog) { dialog.close(); });
    EXPECT_FALSE(askQuestion(kAskDeleteRecord, QStringLiteral(" 3")));
}

// Enter answers with the button that has the focus: No where Yes would destroy something.
TEST(AllYesNo, EnterAnswersNoWhereYesDestroys) {
    const auto pressEnter = [](QDialog& dialog) {
        QWidget* focus = dialog.focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    };
    struct Case {
        int question;
        // What Enter is to answer, which also tells where the focus starts: true for the Yes
        // button, false for No.
        bool yes;
    } const cases[] = {{1, true}, {2, true}, {3, true}, {4, false}};
    for (const Case& c : cases) {
        ModalScripts::push(pressEnter);
        EXPECT_EQ(askQuestion(c.question, QStringLiteral("2")), c.yes) << c.question;
    }
    ModalScripts::push(pressEnter);
    // The text comes from the caller here, not from a question number. YesNoFocus::No makes Enter
    // answer false; the call below leaves that argument out and Enter answers true.
    EXPECT_FALSE(askOwnQuestion(QStringLiteral("x.BGT file is already on Disk. Do you "
                                               "wish to replace it?"),
                                YesNoFocus::No));
    ModalScripts::push(pressEnter);
    EXPECT_TRUE(askOwnQuestion(QStringLiteral("Go on?")));
    EXPECT_EQ(ModalScripts::pending(), 0);
}

// Question 3 names the work and answers with its three buttons; Enter saves (the focus
// starts on Save), and Escape or the close box stay, as Cancel does.
TEST(SaveChanges, EachButtonKeyAndTheCloseBoxGiveTheirAnswer) {
    // Builds the script for one button. The lambda returned keeps a copy of the pointer, which
    // stays good after click() has ended because the names passed are string literals.
    const auto click = [](const char* button) {
        return [button](QDialog& dialog) {
            QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
        };
    };
    const auto key = [](Qt::Key pressed) {
        return [pressed](QDialog& dialog) {
            ASSERT_NE(dialog.focusWidget(), nullptr);
            QTest::keyClick(dialog.focusWidget(), pressed);
        };
    };
    struct Case {
        const char* how;
        ModalScript script;
        SaveAnswer answer;
    } const cases[] = {
        {"Save", click("SaveChangesSave"), SaveAnswer::Save},
        {"Don't Save", click("SaveChangesDontSave"), SaveAnswer::DontSave},
        {"Cancel", click("SaveChangesCancel"), SaveAnswer::Cancel},
        {"Enter", key(Qt::Key_Return), SaveAnswer::Save},
        {"Escape", key(Qt::Key_Escape), SaveAnswer::Cancel},
        {"close box", [](QDialog& dialog) { dialog.close(); }, SaveAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Wraps the row's own script in the checks all rows share: title, text and focus before it
        // runs, closing after it. Holding c by reference is enough, as the script is used up by
        // askToSaveChanges() in the same round.
        ModalScripts::push([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrova"));
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
                      QStringLiteral("home.bgt has changes that are not saved. Save them before "
                                     "leaving?"));
            // The "Enter" row depends on this: its key goes to whichever widget has the focus.
            EXPECT_EQ(dialog.focusWidget(), child<QPushButton>(dialog, "SaveChangesSave"));
            c.script(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(askToSaveChanges(QStringLiteral("home.bgt")), c.answer);
    }
    EXPECT_EQ(ModalScripts::pending(), 0);
}
