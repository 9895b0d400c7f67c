/*
 * Drives the date, additional-payments and days-in-year dialogs of the mortgage window with
 * simulated keys and clicks, and checks what they show and what they leave in the window's plan.
 * The dialogs are modal and hold up click() until they close, so each test first queues a script
 * with ModalScripts::push, which then works inside the open dialog. A message is announced with
 * expectMessage() before the step that raises it. Changes made in a dialog reach the plan, but the
 * calculated results stay as they were until the next calculate().
 */
#include <QGroupBox>
#include <QRadioButton>

#include "findchild.h"
#include "mortdateinput.h"
#include "mortgagewindowfixture.h"
#include "mortirftable.h"
#include "mortprepay.h"

namespace {

// Focus and key checks need the dialog to be Qt's active window, so this polls for up to 100 x 10
// ms, one second, and stops as soon as it is. A failure is recorded without ending the script,
// which can then still close the dialog.
void activate(QDialog& dialog) {
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (int i = 0; i < 100 && QApplication::activeWindow() != &dialog; ++i) QTest::qWait(10);
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
}

TEST_F(MortgageWindowTest, DateDialogFirstKeyReplacesTheDateAndShowsFourDigits) {
    open(1);
    ModalScripts::push([this](QDialog& dialog) {
        activate(dialog);
        auto* date = child<EntryBox>(dialog, "InDate");
        EXPECT_EQ(date->text(), u"1/31/2027"_qs);
        EXPECT_EQ(dialog.windowTitle(), u"Date Input"_qs);
        date->setFocus(Qt::TabFocusReason);
        // In a box entered by Tab the first key replaces 1/31/2027 as a whole. The year keeps its
        // two typed digits until the edit ends.
        QTest::keyClicks(date, u"2/3/28"_qs);
        EXPECT_EQ(date->text(), u"2/3/28"_qs);
        QTest::keyClick(date, Qt::Key_Return);  // on to OK, which ends the edit
        EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(dialog, "OkExit"));
        EXPECT_EQ(date->text(), u"2/3/2028"_qs);
        QTest::mouseClick(child<QPushButton>(dialog, "OkExit"), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    click("MDateNumber");
    EXPECT_EQ(formatShortDate(window->plan().firstPaymentDate()), u"2/3/2028"_qs);
    EXPECT_EQ((window->plan().showDates() ? 1 : 0), 1);
}

TEST_F(MortgageWindowTest, DateDialogRefusesTextThatIsNoDate) {
    open(1);
    ModalScripts::push([this](QDialog& dialog) {
        activate(dialog);
        auto* date = child<EntryBox>(dialog, "InDate");
        // The first text has no date form at all; the second has the form but names a day that
        // February does not have.
        for (const QString& typed : {u"someday"_qs, u"2/30/2027"_qs}) {
            date->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(date, typed);
            // This must come before the focus moves, because leaving the box is what checks the
            // text and raises the message.
            expectMessage();
            child<QPushButton>(dialog, "OkExit")->setFocus(Qt::TabFocusReason);
            // After a refusal the old date is back and the box has the focus again, so the next
            // text starts from the same state.
            EXPECT_EQ(date->text(), u"1/31/2027"_qs) << typed.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), date) << typed.toStdString();
        }
        date->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(date, u"2027-06-15"_qs);
        child<QPushButton>(dialog, "OkExit")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(date->text(), u"6/15/2027"_qs);
        dialog.accept();
    });
    click("MDateNumber");
    EXPECT_EQ(messages, (std::vector<int>{10, 10}));
    EXPECT_EQ(formatShortDate(window->plan().firstPaymentDate()), u"6/15/2027"_qs);
}

// The additional payments dialog of the window, driven by `script`.
class PrePayDialogTest : public MortgageWindowTest {
protected:
    // Opens the dialog, gives the grid the focus its keys need and calls the script. It returns
    // after the dialog has closed, so a script may capture the caller's locals by reference.
    void run(const std::function<void(QDialog&, Grid&)>& script) {
        ModalScripts::push([script](QDialog& dialog) {
            activate(dialog);
            Grid* grid = child<Grid>(dialog, "PGrid");
            grid->setFocus(Qt::TabFocusReason);
            script(dialog, *grid);
        });
        click("MAddPrePay");
    }
    // Column 2 holds the amount; column 1 holds the year number.
    Money amount(int year) { return window->plan().additionalPayments().at(year, 2); }
};

TEST_F(PrePayDialogTest, MortgageTermGivesItsYears) {
    open(1);
    run([this](QDialog& dialog, Grid& grid) {
        EXPECT_EQ(dialog.windowTitle(), u"Additional Payments"_qs);
        // Row 0 holds the captions, so 25 years need 26 rows, and row 26 is past the end, where
        // text() gives an empty string.
        EXPECT_EQ(grid.rowCount(), 26);
        EXPECT_EQ(grid.text(0, 0), u"Year Number"_qs);
        EXPECT_EQ(grid.text(0, 1), u"Amount of Payment"_qs);
        EXPECT_EQ(grid.text(1, 0), u"1"_qs);
        EXPECT_EQ(grid.text(25, 0), u"25"_qs);
        EXPECT_EQ(grid.text(25, 1), u".00"_qs);
        EXPECT_EQ(grid.text(26, 0), QString());
    });
    EXPECT_EQ(window->plan().additionalYears(), 25);
}

TEST_F(PrePayDialogTest, LoanTermGivesFourYearsInTwentyRows) {
    open(2);
    run([](QDialog&, Grid& grid) {
        // The grid does not shrink to the term: the captions, four years and 15 blank rows make
        // 20.
        EXPECT_EQ(grid.rowCount(), 20);
        EXPECT_EQ(grid.text(4, 0), u"4"_qs);
        EXPECT_EQ(grid.text(5, 0), QString());
    });
    EXPECT_EQ(window->plan().additionalYears(), 4);
}

TEST_F(PrePayDialogTest, RowsBeyondTheTermTakeNoAmount) {
    open(2);
    run([this](QDialog& dialog, Grid& grid) {
        // Row 8 exists in the grid but lies beyond the loan's four years, so the key may change
        // neither the cell nor the plan.
        clickCell(grid, 8, 1);
        QTest::keyClicks(&grid, u"5"_qs);
        EXPECT_EQ(grid.text(8, 1), QString());
        EXPECT_EQ(amount(8), Money());
        QTest::mouseClick(child<QPushButton>(dialog, "UsePrePay"), Qt::LeftButton);
    });
    EXPECT_EQ(window->plan().additionalCount(), 0);
}

TEST_F(PrePayDialogTest, TypingStoresAmountsWithTwoDecimalsAndEnterMovesDown) {
    open(1);
    run([this](QDialog& dialog, Grid& grid) {
        clickCell(grid, 2, 1);
        QTest::keyClicks(&grid, u"1234.567"_qs);
        EXPECT_EQ(grid.text(2, 1), u"1,234.56"_qs);
        // The amount is in the plan while the dialog is still open. The third decimal is dropped,
        // not rounded.
        EXPECT_EQ(amount(2).toFixed4(), u"1234.5600"_qs);
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_EQ(grid.currentRow(), 3);
        QTest::keyClicks(&grid, u"5x0"_qs);  // x is refused
        EXPECT_EQ(amount(3).toFixed4(), u"50.0000"_qs);
        // Two Enters lead from row 3 to row 5 and leave year 4 without an amount.
        QTest::keyClick(&grid, Qt::Key_Return);
        QTest::keyClick(&grid, Qt::Key_Return);
        QTest::keyClicks(&grid, u"700"_qs);
        EXPECT_EQ(grid.text(5, 1), u"700.00"_qs);
        QTest::keyClick(&grid, Qt::Key_Backspace);  // clears the whole amount
        EXPECT_EQ(amount(5), Money());
        EXPECT_EQ(grid.text(5, 1), u".00"_qs);
        QTest::keyClicks(&grid, u"25"_qs);
        clickCell(grid, 3, 0);
        QTest::keyClicks(&grid, u"9"_qs);  // the year column takes nothing
        EXPECT_EQ(grid.text(3, 0), u"3"_qs);
        // Delete clears the row's amount even from the year column, so the 50 of year 3 goes and
        // is not counted below.
        QTest::keyClick(&grid, Qt::Key_Delete);
        EXPECT_EQ(amount(3), Money());
        QTest::mouseClick(child<QPushButton>(dialog, "UsePrePay"), Qt::LeftButton);
    });
    EXPECT_EQ(window->plan().additionalCount(), 2);  // years 2 and 5
    EXPECT_EQ(amount(5).toFixed4(), u"25.0000"_qs);
    EXPECT_EQ(window->plan().additionalPayments().at(5, 1), Money::fromInt(5));
}

TEST_F(PrePayDialogTest, EraseAllEmptiesEveryAmount) {
    open(1);
    run([](QDialog& dialog, Grid& grid) {
        clickCell(grid, 2, 1);
        QTest::keyClicks(&grid, u"100"_qs);
        QTest::mouseClick(child<QPushButton>(dialog, "UsePrePay"), Qt::LeftButton);
    });
    EXPECT_EQ(window->plan().additionalCount(), 1);
    // The second opening shows the amount kept from the first; DoNotUse then has to clear it from
    // the plan as well.
    run([](QDialog& dialog, Grid& grid) {
        EXPECT_EQ(grid.text(2, 1), u"100.00"_qs);
        QTest::mouseClick(child<QPushButton>(dialog, "DoNotUse"), Qt::LeftButton);
    });
    EXPECT_EQ(window->plan().additionalCount(), 0);
    EXPECT_EQ(amount(2), Money());
}

TEST_F(PrePayDialogTest, EscapeAndTheCloseBoxActAsOk) {
    open(1);
    // Each way of closing enters 500 for a year of its own and the plan carries over, so the count
    // goes from 1 to 2. A way that dropped the entry would leave it one short.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        const int year = escape ? 3 : 4;
        run([&](QDialog& dialog, Grid& grid) {
            clickCell(grid, year, 1);
            QTest::keyClicks(&grid, u"500"_qs);
            if (escape) {
                QTest::keyClick(&grid, Qt::Key_Escape);
            } else {
                dialog.close();
            }
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(window->plan().additionalCount(), escape ? 1 : 2);
    }
    // The next calculation lists every payment it applies.
    find<QRadioButton>("Option1")->click();
    calculate();
    EXPECT_EQ(static_cast<int>(window->plan().schedule().listedYears.size()), 2);
}

TEST_F(PrePayDialogTest, AppliedPaymentsShowUnderTheTable) {
    open(1);
    run([](QDialog& dialog, Grid& grid) {
        clickCell(grid, 2, 1);
        QTest::keyClicks(&grid, u"10000"_qs);
        QTest::mouseClick(child<QPushButton>(dialog, "UsePrePay"), Qt::LeftButton);
    });
    find<QRadioButton>("Option1")->click();
    calculate();
    // Payment 13 carries it: (917.5273 - 843.75) x 1.0084375^12 + 10,000 = 10,081.60.
    EXPECT_EQ(cell(13, 2), u"10,081.60"_qs);
    // The extra payment shortens the schedule to 217 payments, and 217 / 12 = 18.08 years.
    EXPECT_EQ(text("EndMortYear"), u"       18.08"_qs);
    // The list of extra payments follows the last payment, in row 217, after a gap; its first year
    // is two rows below this caption.
    EXPECT_EQ(cell(221, 0), u"Additional "_qs);
    EXPECT_EQ(cell(223, 0), u"Year    2"_qs);
    EXPECT_EQ(cell(223, 2), u"10,000.00"_qs);
}

TEST_F(MortgageWindowTest, DaysInYearChangesTwoWeeklyResultsOnly) {
    // Picks the 364-day year, which has exactly 364 / 14 = 26 two-week periods; 365 days give
    // 26.07, hence the different factor.
    auto choose364 = [this] {
        ModalScripts::push([](QDialog& dialog) {
            activate(dialog);
            EXPECT_EQ(dialog.windowTitle(), u"Accelerated payments"_qs);
            EXPECT_TRUE(child<QRadioButton>(dialog, "IRFactor1")->isChecked());
            QTest::mouseClick(child<QRadioButton>(dialog, "IRFactor2"), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(dialog, "ExitMort"), Qt::LeftButton);
        });
        click("MShowIRF");
    };
    open(1);
    pick("FreqPmt", 2);  // "      2 Weeks"
    calculate();
    const QString factor365 = text("PeriodicR");
    choose364();
    EXPECT_EQ(window->plan().daysChoice(), 2);
    EXPECT_EQ(window->plan().days().biweeklyFactor, 26.0);
    EXPECT_EQ(text("PeriodicR"), factor365);  // the results stay until the next calculation
    calculate();
    EXPECT_EQ(text("InDays"), u"364"_qs);
    EXPECT_NE(text("PeriodicR"), factor365);
    EXPECT_EQ(text("PeriodicR"), u"0.00388542"_qs);  // 1.0084375 ^ (12 / 26) - 1 = 0.0038854226

    // Monthly payments do not use the day count, so the same choice must leave their total alone.
    open(1);
    calculate();
    const QString monthly = text("AllPayments");
    choose364();
    calculate();
    EXPECT_EQ(text("AllPayments"), monthly);
    EXPECT_EQ(text("InDays"), u"Normal"_qs);
}

TEST_F(MortgageWindowTest, DaysInYearClosedAnyWayTakesTheChoice) {
    open(1);
    window->plan().setDaysChoice(0);
    ModalScripts::push([](QDialog& dialog) { dialog.reject(); });
    click("MShowIRF");
    // Choice 0 stands for 365.25 days, which is 365.25 / 7 = 52.17857143 weeks. The value 365.25
    // is exact in binary, so comparing it with == is sound.
    EXPECT_EQ(window->plan().days().daysInYear, 365.25F);
    EXPECT_EQ(window->plan().days().weeklyFactor, 52.17857143);
}

}  // namespace
