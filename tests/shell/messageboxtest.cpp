#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "findchild.h"
#include "messagebox.h"
#include "modal.h"

TEST(Amsgbox, ShowsTheCatalogueTextAndRefusesTyping) {
    SharedState state;
    QString shown;
    ModalScripts::push([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrova"));
        auto* text = child<QPlainTextEdit>(dialog, "Textmsg");
        QTest::keyClicks(text, "abc");
        shown = text->toPlainText();
        QTest::mouseClick(child<QPushButton>(dialog, "AmsgExit"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    showMessage(state, 10);
    EXPECT_EQ(state.MsgNum, 10);
    EXPECT_EQ(shown, QStringLiteral("Not a valid date, try again."));
    EXPECT_EQ(ModalScripts::pending(), 0);
}

// A message or question that names something shows the name it was given, and the reason
// under a message on its own line.
TEST(Amsgbox, NamesTheSubjectItIsGiven) {
    SharedState state;
    QString shown;
    const auto keep = [&](const char* text) {
        return [&shown, text](QDialog& dialog) {
            if (auto* plain = dialog.findChild<QPlainTextEdit*>(QLatin1StringView(text))) {
                shown = plain->toPlainText();
            } else {
                shown = child<QLabel>(dialog, text)->text();
            }
        };
    };
    ModalScripts::push(keep("Textmsg"));
    showMessageAbout(state, 40, QStringLiteral("/home/ana/a.bgt"), QStringLiteral("Disk full"));
    EXPECT_EQ(shown, QStringLiteral("/home/ana/a.bgt could not be saved.\nDisk full"));
    ModalScripts::push(keep("Textmsg"));
    showMessageAbout(state, 19, QStringLiteral("Rent"));
    EXPECT_EQ(shown, QStringLiteral("Wrong entry Rent"));
    ModalScripts::push(keep("Label1"));
    EXPECT_FALSE(askQuestion(state, 4, QStringLiteral(" 3")));
    EXPECT_EQ(shown, QStringLiteral("Are you sure you wish to delete the current record:  3"));
    EXPECT_EQ(ModalScripts::pending(), 0);
}

TEST(AllYesNo, AnswersThroughYesNo) {
    SharedState state;
    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrova"));
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
                  QStringLiteral(" Continue with Printout."));
        QTest::mouseClick(child<QPushButton>(dialog, "AllYes"), Qt::LeftButton);
    });
    EXPECT_TRUE(askQuestion(state, 1));
    EXPECT_EQ(state.YesNo, 6);

    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "AllNo"), Qt::LeftButton);
    });
    EXPECT_FALSE(askQuestion(state, 2));
    EXPECT_EQ(state.YesNo, 0);

    // Closed without a button: YesNo keeps the question number, which means No.
    ModalScripts::push([](QDialog& dialog) { dialog.close(); });
    EXPECT_FALSE(askQuestion(state, 4));
    EXPECT_EQ(state.YesNo, 4);
}

// Enter answers with the button that has the focus: No where Yes would destroy something.
TEST(AllYesNo, EnterAnswersNoWhereYesDestroys) {
    SharedState state;
    const auto pressEnter = [](QDialog& dialog) {
        QWidget* focus = dialog.focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    };
    struct Case {
        int question;
        bool yes;
    } const cases[] = {{1, true}, {2, true}, {3, true}, {4, false}};
    for (const Case& c : cases) {
        ModalScripts::push(pressEnter);
        EXPECT_EQ(askQuestion(state, c.question, QStringLiteral("2")), c.yes) << c.question;
    }
    ModalScripts::push(pressEnter);
    EXPECT_FALSE(askOwnQuestion(state,
                                QStringLiteral("x.BGT file is already on Disk. Do you "
                                               "wish to replace it?"),
                                YesNoFocus::No));
    ModalScripts::push(pressEnter);
    EXPECT_TRUE(askOwnQuestion(state, QStringLiteral("Go on?")));
    EXPECT_EQ(ModalScripts::pending(), 0);
}

// Question 3 names the work and answers with its three buttons; Enter saves (the focus
// starts on Save), and Escape or the close box stay, as Cancel does.
TEST(SaveChanges, EachButtonKeyAndTheCloseBoxGiveTheirAnswer) {
    SharedState state;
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
        ModalScripts::push([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Kestrova"));
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
                      QStringLiteral("home.bgt has changes that are not saved. Save them before "
                                     "leaving?"));
            EXPECT_EQ(dialog.focusWidget(), child<QPushButton>(dialog, "SaveChangesSave"));
            c.script(dialog);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(askToSaveChanges(state, QStringLiteral("home.bgt")), c.answer);
    }
    EXPECT_EQ(ModalScripts::pending(), 0);
}
