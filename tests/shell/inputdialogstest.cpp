#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "entrybox.h"
#include "findchild.h"
#include "fundcurvalinput.h"
#include "inrecnum.h"
#include "modal.h"
#include "placement.h"
#include "printerheaderinput.h"

namespace {

// Makes the dialog the active window, so that focus moves can be checked.
void activate(QDialog& dialog) {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

}  // namespace

TEST(PrinterHeaderInput, AnswersThroughHeaderText) {
    struct Case {
        const char* keys;
        const char* button;  // nullptr: the window is closed without a button
        const char* header;
        bool printing;
    } const cases[] = {
        {"Budget \"2026\"", "Acept", "Budget 2026", true},
        {"", "Acept", "", true},
        {"1", "Acept", "1", false},
        {"Budget", "NAcept", "1", false},
        {"Budget", nullptr, "1", false},
    };
    for (const Case& c : cases) {
        SharedState state;
        state.HeaderText = QStringLiteral("old");
        ModalScripts::push([&](QDialog& dialog) {
            auto* box = child<EntryBox>(dialog, "InFName");
            EXPECT_EQ(box->text(), QString());
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            if (c.button != nullptr) {
                QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
            }
        });
        EXPECT_EQ(askPrintHeader(state), c.printing) << c.keys;
        EXPECT_EQ(state.HeaderText, QString::fromLatin1(c.header)) << c.keys;
    }
    EXPECT_EQ(ModalScripts::pending(), 0);
}

TEST(PrinterHeaderInput, CaptionsAndOneEnterContinues) {
    SharedState state;
    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input"));
        EXPECT_EQ(child<QLabel>(dialog, "FName")->text(),
                  QStringLiteral(" Type in one line header information."));
        auto* box = child<EntryBox>(dialog, "InFName");
        auto* accept = child<QPushButton>(dialog, "Acept");
        EXPECT_EQ(accept->text(), QStringLiteral("Continue &Printout"));
        EXPECT_EQ(child<QPushButton>(dialog, "NAcept")->text(), QStringLiteral("&Cancel"));
        EXPECT_EQ(box->accessibleName(), QStringLiteral("Type in one line header information."));
        EXPECT_EQ(accept->accessibleName(), QStringLiteral("Continue Printout"));
        activate(dialog);
        EXPECT_TRUE(box->hasFocus());
        QTest::keyClicks(box, "Net worth");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(askPrintHeader(state));
    EXPECT_EQ(state.HeaderText, QStringLiteral("Net worth"));

    ModalScripts::push([](QDialog& dialog) {
        QTest::keyClicks(child<EntryBox>(dialog, "InFName"), "x");
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_FALSE(askPrintHeader(state));
}

TEST(InRecNum, AsksByRecNumDeleteAndResetsTheInputs) {
    struct Case {
        int deleting;
        int list;
        const char* question;
        DialogKind placement;
    } const cases[] = {
        {1, 1, " Type in record number  to delete ", DialogKind::RecordNumberIncome},
        {0, 2, " Type in record number  to change ", DialogKind::RecordNumberExpense},
        {2, 2, " Type in record number  to change ", DialogKind::RecordNumberExpense},
    };
    for (const Case& c : cases) {
        SharedState state;
        state.WindowSizeClass = 8670;
        state.RecNumDelete = c.deleting;
        state.RecNumList = c.list;
        state.SelRow = 0;
        ModalScripts::push([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input "));
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), QString::fromLatin1(c.question));
            const QPoint offset = dialogOffsetTwips(c.placement, state.WindowSizeClass);
            EXPECT_EQ(dialog.pos(), QPoint(twipsToPixels(offset.x()), twipsToPixels(offset.y())));
            auto* box = child<EntryBox>(dialog, "CurVal");
            EXPECT_EQ(box->text(), QString());
            EXPECT_EQ(box->accessibleName(), QString::fromLatin1(c.question).simplified());
            QTest::keyClicks(box, "3");
            QTest::mouseClick(child<QPushButton>(dialog, "Accept"), Qt::LeftButton);
        });
        EXPECT_EQ(askRecordNumber(state), 3);
        EXPECT_EQ(state.RecNumDelete, 0);
        EXPECT_EQ(state.RecNumList, 0);
    }
}

TEST(InRecNum, AnswersTheNumberTyped) {
    struct Case {
        int selRow;
        const char* keys;
        const char* button;
        int recNum;
    } const cases[] = {
        {0, "42", "Accept", 42},
        {0, "4a.-2", "Accept", 42},  // only digits reach the box
        {0, "", "Accept", 0},
        {0, "42", "NoAccept", 0},
        {0, "42", nullptr, 0},
        {0, "32767", "Accept", 32767},
        {0, "99999", "Accept", InRecNum::kMaxRecordNumber},
        {0, "999999999999999", "Accept", InRecNum::kMaxRecordNumber},
        {7, "", "Accept", 7},
        {7, "12", "Accept", 12},  // the preset is selected, so typing replaces it
    };
    for (const Case& c : cases) {
        SharedState state;
        state.RecNum = 5;
        state.RecNumList = 1;
        state.SelRow = c.selRow;
        ModalScripts::push([&](QDialog& dialog) {
            auto* box = child<EntryBox>(dialog, "CurVal");
            activate(dialog);
            EXPECT_TRUE(box->hasFocus());
            if (c.selRow != 0) {
                EXPECT_EQ(box->text(), QString::number(c.selRow));
                EXPECT_EQ(box->selectedText(), QString::number(c.selRow));
            }
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            if (c.button != nullptr) {
                QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
            }
        });
        EXPECT_EQ(askRecordNumber(state), c.recNum) << c.keys;
        EXPECT_EQ(state.RecNum, c.recNum) << c.keys;
        EXPECT_EQ(state.SelRow, 0);
    }
}

TEST(InRecNum, EnterMovesToOk) {
    SharedState state;
    state.RecNumList = 1;
    ModalScripts::push([](QDialog& dialog) {
        auto* box = child<EntryBox>(dialog, "CurVal");
        auto* ok = child<QPushButton>(dialog, "Accept");
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        EXPECT_EQ(child<QPushButton>(dialog, "NoAccept")->text(), QStringLiteral("&Cancel"));
        activate(dialog);
        QTest::keyClicks(box, "9");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(ok->hasFocus());
        QTest::keyClick(ok, Qt::Key_Space);
    });
    EXPECT_EQ(askRecordNumber(state), 9);
}

TEST(FundCurValInput, AnswersTheDigitsAsTyped) {
    struct Case {
        int selRow;
        const char* keys;
        const char* button;
        const char* answer;
    } const cases[] = {
        {0, "007", "Accept", "007"}, {0, "1.5x", "Accept", "15"}, {0, "", "Accept", ""},
        {0, "12", "NoAccept", ""},   {0, "12", nullptr, ""},      {14, "", "Accept", "14"},
        {14, "3", "Accept", "3"},
    };
    for (const Case& c : cases) {
        SharedState state;
        state.SubMode = 2;
        state.InputValue = QStringLiteral("old");
        state.SelRow = c.selRow;
        ModalScripts::push([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input "));
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
                      QStringLiteral(" Insert a blank line at            line number "));
            auto* box = child<EntryBox>(dialog, "CurVal");
            activate(dialog);
            EXPECT_EQ(box->selectedText(), c.selRow == 0 ? QString() : QString::number(c.selRow));
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            QTest::keyClick(box, Qt::Key_Return);
            if (c.button != nullptr) {
                QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
            }
        });
        EXPECT_EQ(askLineNumber(state), QString::fromLatin1(c.answer)) << c.keys;
        EXPECT_EQ(state.SelRow, 0);
        EXPECT_EQ(state.SubMode, 2);
    }
}
