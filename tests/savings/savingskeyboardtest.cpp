/*
 * Drives the savings window and the year dialog by keyboard and checks that a half-typed entry is
 * stored before a shortcut's action runs. The fixture builds a window or dialog on request, the
 * tests type into a box without leaving it, and the shortcut is then sent to whatever has the
 * focus. Other tests cover keys that must not count as typing, Return on a focused button, and the
 * selection of a box's text on entry. ModalScripts stands in for the user while a modal dialog is
 * open.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "grid.h"
#include "rightalign.h"
#include "savingstestsupport.h"
#include "savingswindow.h"
#include "shortcutwalk.h"
#include "yearsavecalc.h"

namespace {

// Presses Alt+letter where the focus is.
void pressShortcut(char letter) {
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
}

class SavingsKeyboardTest : public ::testing::Test {
protected:
    // Scripts must be enabled before a test opens a dialog. TearDown then fails a test that leaves
    // a pushed script unused or meets a dialog it did not expect.
    void SetUp() override { ModalScripts::setEnabled(true); }
    void TearDown() override {
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), 0);
    }

    // Each call starts over with default settings and a new window, which replaces the previous
    // one, so repeated calls do not carry entries over.
    QWidget& openWindow() {
        settings = PersonalSettings();
        settings.currencySymbol = QStringLiteral("$");
        window = std::make_unique<SavingsWindow>(settings, host);
        window->show();
        window->activateWindow();
        // Keys are sent to focusWidget(), which is null until a window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    QWidget& openDialog() {
        settings = PersonalSettings();
        settings.currencySymbol = QStringLiteral("$");
        dialog = std::make_unique<YearSaveCalc>(settings, [](Money) {});
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return *dialog;
    }
    // Clicks into a box and types, as a user would.
    static void typeInto(QWidget& parent, const char* name, const char* keys) {
        auto* box = child<QLineEdit>(parent, name);
        QTest::mouseClick(box, Qt::LeftButton);
        // No Return or Tab follows, so the edit is still open when the next key arrives. That is
        // the state the shortcut tests need.
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }

    // Members are destroyed in reverse order, so settings and host outlive the window and dialog
    // built with them; keep them declared first.
    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<SavingsWindow> window;
    std::unique_ptr<YearSaveCalc> dialog;
};

TEST_F(SavingsKeyboardTest, EveryShortcutOfTheWindowStoresTheTypedEntryFirst) {
    // The helper gets a function and not a window, so that it can ask for a new one; it returns
    // how many box and button pairs it tried. Checking the count keeps a pair from dropping out
    // unnoticed.
    const int pairs =
        expectShortcutsEndEditsFirst([this]() -> QWidget& { return openWindow(); }, u"7"_qs);
    EXPECT_EQ(pairs, 6 * 6);  // six entry boxes, six buttons with a shortcut
}

TEST_F(SavingsKeyboardTest, EveryShortcutOfTheYearDialogStoresTheTypedEntryFirst) {
    const int pairs =
        expectShortcutsEndEditsFirst([this]() -> QWidget& { return openDialog(); }, u"12"_qs);
    // Two entry boxes, three buttons with a shortcut.
    EXPECT_EQ(pairs, 2 * 3);
}

TEST_F(SavingsKeyboardTest, CalculateByItsShortcutUsesTheTypedRate) {
    openWindow();
    typeInto(*window, "InRateText", "7");
    pressShortcut('c');
    // The rate is in the plan although the box was never left: the shortcut itself has to end the
    // edit before calculating.
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromInt(7));
    EXPECT_EQ(child<QLineEdit>(*window, "InRateText")->text(), rightAlign(u"7.00"_qs, 14) + u'%');
    // 1,000.00 a year for 25 years at 7 %, paid at the start of each year: the closed-form
    // future value 1,000 x 1.07 x (1.07^25 - 1) / 0.07 = 67,676.47.
    EXPECT_EQ(child<Grid>(*window, "SGrid")->text(27, 3), u"$67,676.47"_qs);
}

TEST_F(SavingsKeyboardTest, TheYearShortcutStoresTheTypedInflationFirst) {
    openWindow();
    typeInto(*window, "inInflatRateText", "3");
    // Has to be pushed before the shortcut, since the modal dialog runs its own event loop and the
    // key press does not return until it closes. The checks therefore run while the dialog is
    // open, which proves that 3 was stored before it opened and not afterwards.
    ModalScripts::push([this](QDialog& opened) {
        EXPECT_EQ(opened.objectName(), u"YearSaveCalc"_qs);
        EXPECT_EQ(window->plan().inputs.inflationPercent, Money::fromInt(3));
    });
    pressShortcut('y');
    EXPECT_EQ(child<QLineEdit>(*window, "inInflatRateText")->text(),
              rightAlign(u"3.00"_qs, 14) + u'%');
}

TEST_F(SavingsKeyboardTest, TheYearDialogCalculatesTheTypedRateByItsShortcut) {
    openDialog();
    typeInto(*dialog, "inDeposit", "100");
    typeInto(*dialog, "inRate", "12");
    pressShortcut('c');
    // 100 monthly at 12 %: 1,200 + 78 interest, worked by hand in yearamounttest.cpp.
    EXPECT_EQ(child<QLabel>(*dialog, "ResultAnt")->text(), rightAlign(u"$1,278.00"_qs, 13));
}

// Moving through the boxes or pressing a function key must neither start an edit nor clear the
// result. The dialog is built here instead of by openDialog because this test needs to see what it
// hands to its callback.
TEST_F(SavingsKeyboardTest, TabIsNoTypedKeyInTheYearDialog) {
    int inserted = 0;
    Money annual;
    settings.currencySymbol = QStringLiteral("$");
    dialog = std::make_unique<YearSaveCalc>(settings, [&inserted, &annual](Money amount) {
        ++inserted;
        annual = amount;
    });
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    typeInto(*dialog, "inDeposit", "100");
    typeInto(*dialog, "inRate", "12");
    pressShortcut('c');
    const QString shown = rightAlign(u"$1,278.00"_qs, 13);
    ASSERT_EQ(child<QLabel>(*dialog, "ResultAnt")->text(), shown);
    for (const char* box : {"inDeposit", "inRate"}) {
        QTest::mouseClick(child<QLineEdit>(*dialog, box), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        EXPECT_EQ(child<QLabel>(*dialog, "ResultAnt")->text(), shown) << box;
        // An unchanged result is not enough: an edit that had started would reformat or store the
        // box later on.
        EXPECT_FALSE(dialog->editSession().started()) << box;
    }
    EXPECT_EQ(child<QLineEdit>(*dialog, "inDeposit")->text(), rightAlign(u"$100.00"_qs, 13));
    // Hands the result over as the annual amount, once, as 1,278 and not as its formatted text.
    pressShortcut('i');
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(annual, Money::fromInt(1278));
    // A typed key still empties the result at once.
    typeInto(*dialog, "inRate", "1");
    EXPECT_TRUE(child<QLabel>(*dialog, "ResultAnt")->text().isEmpty());
}

TEST_F(SavingsKeyboardTest, EnterPressesTheFocusedButton) {
    openWindow();
    child<QPushButton>(*window, "SCalc")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // 25 is the time the window starts with; nothing was typed here.
    EXPECT_EQ(window->resultYears(), 25);
    child<QPushButton>(*window, "SExit")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Leaving goes through the host, so the recording host can count it.
    EXPECT_EQ(host.exits, 1);
}

// The text box that has the focus, also when its drop-down box holds the focus for it.
QLineEdit* focusedBox() {
    QWidget* focused = QApplication::focusWidget();
    if (auto* combo = qobject_cast<QComboBox*>(focused)) return combo->lineEdit();
    // Null when the focus is on another kind of widget or nowhere, as qobject_cast accepts a null
    // pointer.
    return qobject_cast<QLineEdit*>(focused);
}

TEST_F(SavingsKeyboardTest, EveryBoxSelectsItsTextWhenTheWindowOpens) {
    openWindow();
    QLineEdit* first = focusedBox();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->objectName(), u"InLumpInvText"_qs);
    // Two empty texts would also compare equal, so the selection check below needs a box with
    // something in it.
    EXPECT_FALSE(first->text().isEmpty());
    EXPECT_EQ(first->selectedText(), first->text());
    // The first box was checked above; five Tabs reach the other five.
    for (int box = 1; box < 6; ++box) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QLineEdit* next = focusedBox();
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->selectedText(), next->text()) << next->objectName().toStdString();
    }
}

}  // namespace
