/*
 * Drives the three small input dialogs through the functions that ask them. Those functions do not
 * return until their dialog has closed, so a test first queues a script with ModalScripts::push,
 * then asks, and the script works the open dialog from inside that call. An empty optional means
 * the user backed out, while an empty text or a 0 is a real answer. A script that presses no
 * button stands for closing the window.
 */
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
    // Qt gives the keyboard focus to a widget just while its window is active, so hasFocus() would
    // fail without this.
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

}  // namespace

// Double quotes do not get into the header: Budget "2026" comes back as Budget 2026. An accepted
// empty box answers an empty text, not nullopt, so callers must ask whether there is a value and
// not whether the text is empty.
TEST(PrinterHeaderInput, AnswersTheHeaderOrNothingWhenCancelled) {
    struct Case {
        const char* keys;
        const char* button;  // nullptr: the window is closed without a button
        std::optional<QString> header;
    } const cases[] = {
        {"Budget \"2026\"", "Acept", QStringLiteral("Budget 2026")},
        {"", "Acept", QString()},
        {"1", "Acept", QStringLiteral("1")},  // a header like any other
        {"Budget", "NAcept", std::nullopt},
        {"Budget", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // Capturing `c` by reference is fine here, because the script runs inside the
        // askPrintHeader() call of the same round.
        ModalScripts::push([&](QDialog& dialog) {
            auto* box = child<EntryBox>(dialog, "InFName");
            // The box starts empty in each round, so no header is carried over from the one
            // before.
            EXPECT_EQ(box->text(), QString());
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            if (c.button != nullptr) {
                QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
            }
        });
        EXPECT_EQ(askPrintHeader(), c.header) << c.keys;
    }
    // A script left over would mean that one of the calls opened no dialog, and it would then run
    // in a later test's dialog.
    EXPECT_EQ(ModalScripts::pending(), 0);
}

TEST(PrinterHeaderInput, CaptionsAndOneEnterContinues) {
    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input"));
        EXPECT_EQ(child<QLabel>(dialog, "FName")->text(),
                  QStringLiteral(" Type in one line header information."));
        auto* box = child<EntryBox>(dialog, "InFName");
        auto* accept = child<QPushButton>(dialog, "Acept");
        EXPECT_EQ(accept->text(), QStringLiteral("Continue &Printout"));
        EXPECT_EQ(child<QPushButton>(dialog, "NAcept")->text(), QStringLiteral("&Cancel"));
        // The accessible names are the captions without the leading blank and without the "&" of
        // the shortcut.
        EXPECT_EQ(box->accessibleName(), QStringLiteral("Type in one line header information."));
        EXPECT_EQ(accept->accessibleName(), QStringLiteral("Continue Printout"));
        activate(dialog);
        EXPECT_TRUE(box->hasFocus());
        QTest::keyClicks(box, "Net worth");
        // A single Enter in the box accepts and closes, unlike in the two number dialogs, where
        // the OK button still has to be pressed.
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(askPrintHeader(), QStringLiteral("Net worth"));

    ModalScripts::push([](QDialog& dialog) {
        QTest::keyClicks(child<EntryBox>(dialog, "InFName"), "x");
        // Escape goes to the dialog itself and answers like Cancel, although a text was typed.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(askPrintHeader(), std::nullopt);
}

// The request chooses the verb of the question and the place of the dialog: `deleting` alone gives
// the income list's place, `expense` the other one.
TEST(InRecNum, AsksForTheActionAndIsPlacedForTheList) {
    struct Case {
        RecordNumberRequest request;
        const char* question;
        DialogKind placement;
    } const cases[] = {
        {{.deleting = true}, " Type in record number  to delete ", DialogKind::RecordNumberIncome},
        {{.expense = true}, " Type in record number  to change ", DialogKind::RecordNumberExpense},
    };
    // Placed in the large layout of a container at the screen's corner.
    QWidget container;
    // The container is never shown or moved, so its corner adds nothing and the dialog's position
    // is the bare offset. The function stands in for the size class and answers the large layout.
    setPlacementContainer(&container, [] { return 8670L; });
    for (const Case& c : cases) {
        ModalScripts::push([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input "));
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), QString::fromLatin1(c.question));
            const QPoint offset = dialogOffsetTwips(c.placement, 8670);
            EXPECT_EQ(dialog.pos(), QPoint(twipsToPixels(offset.x()), twipsToPixels(offset.y())));
            auto* box = child<EntryBox>(dialog, "CurVal");
            EXPECT_EQ(box->text(), QString());
            // simplified() trims the ends and makes one blank of the doubled one: "Type in record
            // number to delete".
            EXPECT_EQ(box->accessibleName(), QString::fromLatin1(c.question).simplified());
            QTest::keyClicks(box, "3");
            QTest::mouseClick(child<QPushButton>(dialog, "Accept"), Qt::LeftButton);
        });
        EXPECT_EQ(askRecordNumber(c.request), 3);
    }
    // The container is a local widget, so its pointer must be withdrawn before it is destroyed.
    setPlacementContainer(nullptr);
}

// A number above the limit is cut down to kMaxRecordNumber, even one like 999999999999999 that
// does not fit an int. An accepted empty box answers 0, so 0 and nullopt have to be told apart.
TEST(InRecNum, AnswersTheNumberTyped) {
    struct Case {
        int selRow;
        const char* keys;
        const char* button;
        std::optional<int> recNum;
    } const cases[] = {
        {0, "42", "Accept", 42},
        {0, "4a.-2", "Accept", 42},  // only digits reach the box
        {0, "", "Accept", 0},
        {0, "42", "NoAccept", std::nullopt},
        {0, "42", nullptr, std::nullopt},
        {0, "32767", "Accept", 32767},
        {0, "99999", "Accept", InRecNum::kMaxRecordNumber},
        {0, "999999999999999", "Accept", InRecNum::kMaxRecordNumber},
        {7, "", "Accept", 7},
        {7, "12", "Accept", 12},  // the preset is selected, so typing replaces it
    };
    for (const Case& c : cases) {
        ModalScripts::push([&](QDialog& dialog) {
            auto* box = child<EntryBox>(dialog, "CurVal");
            activate(dialog);
            EXPECT_TRUE(box->hasFocus());
            // A preset of 0 means none.
            if (c.selRow != 0) {
                EXPECT_EQ(box->text(), QString::number(c.selRow));
                EXPECT_EQ(box->selectedText(), QString::number(c.selRow));
            }
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            if (c.button != nullptr) {
                QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
            }
        });
        EXPECT_EQ(askRecordNumber({.preset = c.selRow}), c.recNum) << c.keys;
    }
}

// Enter in the box moves the focus to OK without pressing it; Space then presses the button.
TEST(InRecNum, EnterMovesToOk) {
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
    EXPECT_EQ(askRecordNumber({}), 9);
}

// The answer is the text, not a number, so "007" keeps its zeros. Other characters are dropped one
// by one as they are typed: "1.5x" leaves "15".
TEST(FundCurValInput, AnswersTheDigitsAsTyped) {
    struct Case {
        int selRow;
        const char* keys;
        const char* button;
        std::optional<QString> answer;
    } const cases[] = {
        {0, "007", "Accept", QStringLiteral("007")},
        {0, "1.5x", "Accept", QStringLiteral("15")},
        {0, "", "Accept", QString()},
        {0, "12", "NoAccept", std::nullopt},
        {0, "12", nullptr, std::nullopt},
        {14, "", "Accept", QStringLiteral("14")},
        {14, "3", "Accept", QStringLiteral("3")},
    };
    for (const Case& c : cases) {
        ModalScripts::push([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Input "));
            EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(),
                      QStringLiteral(" Insert a blank line at            line number "));
            auto* box = child<EntryBox>(dialog, "CurVal");
            activate(dialog);
            // The preset comes selected, so typing 3 over 14 gives "3" and not "143".
            EXPECT_EQ(box->selectedText(), c.selRow == 0 ? QString() : QString::number(c.selRow));
            QTest::keyClicks(box, QString::fromLatin1(c.keys));
            // Enter must not accept by itself: the rounds with Cancel or without a button still
            // expect nullopt after it.
            QTest::keyClick(box, Qt::Key_Return);
            if (c.button != nullptr) {
                QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
            }
        });
        EXPECT_EQ(askLineNumber(c.selRow), c.answer) << c.keys;
    }
}
