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
    state.MsgText = QStringLiteral("2");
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
        EXPECT_EQ(askQuestion(state, c.question), c.yes) << c.question;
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
