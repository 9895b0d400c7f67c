/*
 * Drives the mortgage and loan window with key presses and mouse clicks, then reads back the
 * boxes, the stored inputs and the dialogs. A test opens the window in mode 1 or 2 before it asks
 * for a widget. Several tests leave a typed entry unfinished in its box, so that a shortcut has to
 * store it before acting. Where a modal dialog will come up, its script is pushed before the key
 * or click that raises it.
 */
#include "mortdateinput.h"
#include "mortgagewindowfixture.h"
#include "rightalign.h"
#include "shortcutwalk.h"
#include "shownmessage.h"

namespace {

// Presses the shortcut of a caption's marked letter where the focus is, as Alt+letter does.
void pressShortcut(char letter) {
    // The key goes to whatever has the focus, so a box must have been clicked first; without a
    // focus widget there is nothing to send it to.
    QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier);
}

TEST_F(MortgageWindowTest, EveryShortcutStoresTheTypedEntryFirst) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        const int pairs = expectShortcutsEndEditsFirst(
            [&]() -> QWidget& {
                open(mode);
                return *window;
            },
            u"7"_qs);
        // The count keeps the walk from passing without having tried anything: 36 pairs are due in
        // each mode.
        EXPECT_EQ(pairs, 3 * 12);  // three entry boxes, twelve buttons with a shortcut
    }
}

TEST_F(MortgageWindowTest, CalculateByItsShortcutUsesTheTypedPrincipal) {
    open(1);
    QTest::mouseClick(box("InPrincipal"), Qt::LeftButton);
    QTest::keyClicks(box("InPrincipal"), u"50000"_qs);
    // No Tab or Enter comes before this, so the typed 50000 is stored only if the shortcut ends
    // the edit.
    pressShortcut('c');
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("MCalc"));
    EXPECT_EQ(text("InPrincipal"), RightAlign(u"$50,000.00"_qs, 16));
    EXPECT_EQ(state.PlanInputs[1].toFixed4(), u"50000.0000"_qs);
    // 50,000.00 at 10.125 % over 25 years: half the payment of 100,000.00 (917.53).
    EXPECT_EQ(text("InMonthPI"), RightAlign(u"$458.76"_qs, 12));
    // Calculating once more changes nothing, which shows that the shortcut had already used the
    // new principal.
    calculate();
    EXPECT_EQ(text("InMonthPI"), RightAlign(u"$458.76"_qs, 12));
}

TEST_F(MortgageWindowTest, ATermOverTheLimitIsReportedBeforeTheShortcutCalculates) {
    open(1);
    QTest::mouseClick(box("InTermText"), Qt::LeftButton);
    QTest::keyClicks(box("InTermText"), u"45"_qs);
    // The message is modal and runs inside the key press below, so its script has to be waiting by
    // then.
    ModalScripts::push([this](QDialog& dialog) {
        messages.push_back(shownMessage(dialog));
        // The message comes before the calculation.
        EXPECT_TRUE(text("InMonthPI").isEmpty());
    });
    pressShortcut('c');
    EXPECT_EQ(messages, std::vector<int>{5});
    // The refused 45 is replaced by the limit of 40, and the calculation then goes on with it.
    EXPECT_EQ(text("InTerm"), RightAlign(u"40"_qs, 16));
    // 100,000.00 at 10.125 % over 40 years, monthly: the closed-form annuity
    // P i / (1 - (1 + i)^-480), i = 0.10125 / 12, gives 858.9718.
    EXPECT_EQ(text("InMonthPI"), RightAlign(u"$858.97"_qs, 12));
}

TEST_F(MortgageWindowTest, APointIsTakenWhereverItIsTyped) {
    open(1);
    QTest::mouseClick(box("InPrincipal"), Qt::LeftButton);
    QTest::keyClicks(box("InPrincipal"), u"12345"_qs);
    QTest::keyClick(box("InPrincipal"), Qt::Key_Home);
    // This leaves five decimals after the point: the limit that stops a further digit does not
    // hold back a point.
    QTest::keyClick(box("InPrincipal"), Qt::Key_Period);
    EXPECT_EQ(text("InPrincipal"), u".12345"_qs);
    QTest::keyClick(box("InPrincipal"), Qt::Key_Period);  // a second point too
    EXPECT_EQ(text("InPrincipal"), u"..12345"_qs);

    QTest::mouseClick(box("InRateText"), Qt::LeftButton);
    QTest::keyClicks(box("InRateText"), u"7125"_qs);
    QTest::keyClick(box("InRateText"), Qt::Key_Home);
    QTest::keyClick(box("InRateText"), Qt::Key_Period);
    EXPECT_EQ(text("InRate"), u".7125"_qs);
}

TEST_F(MortgageWindowTest, DecimalsAreCountedInTheWholeTextEvenWithASelection) {
    open(1);
    EntryBox* principal = box("InPrincipal");
    QTest::mouseClick(principal, Qt::LeftButton);
    QTest::keyClicks(principal, u"12.34"_qs);
    // Selects the "34". Replacing it by a 5 would give 12.5, yet the key is refused because the
    // text still counts two decimals.
    principal->setSelection(3, 2);
    QTest::keyClick(principal, Qt::Key_5);
    EXPECT_EQ(principal->text(), u"12.34"_qs);
    // Once a decimal is removed, a digit is taken again.
    QTest::keyClick(principal, Qt::Key_Backspace);
    // Backspace took the whole selection and left "12.", so there is room for this digit.
    QTest::keyClicks(principal, u"5"_qs);
    EXPECT_EQ(principal->text(), u"12.5"_qs);

    EntryBox* rate = box("InRateText");
    QTest::mouseClick(rate, Qt::LeftButton);
    // The rate takes three decimals, one more than the principal, so the 9 is dropped.
    QTest::keyClicks(rate, u"7.1259"_qs);
    EXPECT_EQ(rate->text(), u"7.125"_qs);
}

TEST_F(MortgageWindowTest, EveryOpeningSelectsThePrincipal) {
    for (int mode : {1, 2, 1}) {
        open(mode);
        ASSERT_EQ(QApplication::focusWidget(), box("InPrincipal"));
        EXPECT_EQ(box("InPrincipal")->selectedText(), box("InPrincipal")->text());
        // Without this, an empty box would pass the comparison above, its selection being empty
        // too.
        EXPECT_FALSE(box("InPrincipal")->text().isEmpty());
    }
}

TEST_F(MortgageWindowTest, TheDateDialogOpensWithTheDateSelected) {
    open(1);
    for (int opening = 0; opening < 2; ++opening) {
        ModalScripts::push([](QDialog& dialog) {
            // Focus and selection can be relied on only in an active window, hence the activation
            // and the two waits.
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            auto* date = child<EntryBox>(dialog, "InDate");
            ASSERT_TRUE(QTest::qWaitFor([date] { return date->hasFocus(); }));
            EXPECT_EQ(date->selectedText(), u"1/31/2027"_qs);
            dialog.accept();
        });
        click("MDateNumber");
        if (opening == 0) click("MDateNumber");  // back to numbers; the next click asks again
    }
}

TEST_F(MortgageWindowTest, TheDateDialogsShortcutStoresTheTypedDateFirst) {
    open(1);
    ModalScripts::push([this](QDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* date = child<EntryBox>(dialog, "InDate");
        ASSERT_TRUE(QTest::qWaitFor([date] { return date->hasFocus(); }));
        QTest::keyClicks(date, u"2/3/2028"_qs);
        // The date box still has the focus here, so its edit is unfinished when the dialog is
        // accepted.
        QTest::keyClick(date, Qt::Key_O, Qt::AltModifier);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // Checked inside the script, so the date is stored before the click that opened the dialog
        // returns.
        EXPECT_EQ(state.FirstPayDate, u"2/3/2028"_qs);
    });
    click("MDateNumber");
    EXPECT_EQ(state.FirstPayDate, u"2/3/2028"_qs);
}

TEST_F(MortgageWindowTest, EnterPressesTheFocusedButton) {
    open(1);
    find<QWidget>("MCalc")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The default mortgage's payment (amortizationtest.cpp): it was calculated.
    EXPECT_EQ(text("InMonthPI"), RightAlign(u"$917.53"_qs, 12));
    find<QWidget>("MExit")->setFocus(Qt::TabFocusReason);
    // The keypad's Enter is a key of its own, apart from Return above, and must press the button
    // too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(host.exits, 1);
}

}  // namespace
