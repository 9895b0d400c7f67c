/*
 * Drives the renewals grid of a live mortgage or loan window with real clicks and keys, then
 * checks what reached the window's plan. Each test opens a window, queues a script for the dialog
 * and presses the button that shows it. The checks after that read the plan, the window's texts
 * and its schedule table, so they cover the path from typed text to stored renewal.
 */
#include <QRadioButton>

#include "findchild.h"
#include "mortgagewindowfixture.h"
#include "mortrenewals.h"

namespace {

// The renewals dialog of the window, driven by `script`.
class RenewalsDialogTest : public MortgageWindowTest {
protected:
    void run(const std::function<void(QDialog&, Grid&)>& script) {
        ModalScripts::push([script](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), u"Renewals"_qs);
            Grid* grid = child<Grid>(dialog, "RGrid");
            grid->setFocus(Qt::TabFocusReason);
            script(dialog, *grid);
        });
        // The script has to be queued before this click, because the click is what opens the
        // dialog it will drive.
        click("MRenewals");
    }
    const std::vector<Renewal>& renewals() { return window->plan().renewals(); }
};

TEST_F(RenewalsDialogTest, TypedRatesBecomeRenewalsInTheOrderOfTheirYears) {
    open(1);
    run([](QDialog& dialog, Grid& grid) {
        // Grid rows count from 0 and years from 1, so row r holds year r + 1: row 1 is year 2 and
        // row 24 is year 25, the last of the term.
        EXPECT_EQ(grid.text(1, 0), u"2"_qs);  // the first year has the plan's rate
        EXPECT_EQ(grid.text(24, 0), u"25"_qs);
        EXPECT_EQ(grid.text(25, 0), QString());
        clickCell(grid, 10, 1);                 // year 11
        QTest::keyClicks(&grid, u"8.1259"_qs);  // a fourth decimal is dropped
        EXPECT_EQ(grid.text(10, 1), u"8.125"_qs);
        clickCell(grid, 5, 1);                // year 6
        QTest::keyClicks(&grid, u"6x.5"_qs);  // x is refused
        QTest::keyClick(&grid, Qt::Key_Return);
        EXPECT_EQ(grid.currentRow(), 6);
        QTest::keyClicks(&grid, u"9"_qs);
        QTest::keyClick(&grid, Qt::Key_Backspace);  // year 7 again without a renewal
        // A year without a renewal reads .000, while a row past the term is blank.
        EXPECT_EQ(grid.text(6, 1), u".000"_qs);
        QTest::mouseClick(child<QPushButton>(dialog, "UseRenewals"), Qt::LeftButton);
    });
    // Year 11 was typed before year 6, yet the plan lists 6 first.
    ASSERT_EQ(renewals().size(), 2U);
    EXPECT_EQ(renewals()[0].year, 6);
    EXPECT_EQ(renewals()[0].ratePercent.toFixed4(), u"6.5000"_qs);
    EXPECT_EQ(renewals()[1].year, 11);
    EXPECT_EQ(renewals()[1].ratePercent.toFixed4(), u"8.1250"_qs);

    // The table lists them with the payment worked out by hand (the renewal tests).
    calculate();
    // The first renewal comes in year 6, so the opening payment is unaffected.
    EXPECT_EQ(text("InMonthPI").trimmed(), u"$917.53"_qs);
    const int last = window->plan().schedule().lastRow;
    EXPECT_EQ(cell(last + 4, 0), u"Renewals "_qs);
    EXPECT_EQ(cell(last + 6, 0), u"Year    6"_qs);
    EXPECT_EQ(cell(last + 6, 1), u"6.500%"_qs);
    EXPECT_EQ(cell(last + 6, 2), u"702.84"_qs);
    EXPECT_EQ(cell(last + 7, 0), u"Year   11"_qs);
}

TEST_F(RenewalsDialogTest, EraseAllAndAShorterTermDropThem) {
    open(1);
    window->plan().setRenewals({{5, Money::fromInt(6)}, {20, Money::fromInt(7)}});
    run([](QDialog& dialog, Grid& grid) {
        EXPECT_EQ(grid.text(4, 1), u"6.000"_qs);
        EXPECT_EQ(grid.text(19, 1), u"7.000"_qs);
        dialog.reject();  // closing keeps what is shown
    });
    EXPECT_EQ(renewals().size(), 2U);
    // Cutting the term to 15 years drops the renewal of year 20 and keeps year 5.
    typeInto(find<QComboBox>("InTerm")->lineEdit(), u"15"_qs);
    leaveTo("Comperiod");
    ASSERT_EQ(renewals().size(), 1U);
    EXPECT_EQ(renewals()[0].year, 5);
    run([](QDialog& dialog, Grid& grid) {
        EXPECT_EQ(grid.text(14, 0), u"15"_qs);
        EXPECT_EQ(grid.text(15, 0), QString());
        QTest::mouseClick(child<QPushButton>(dialog, "EraseRenewals"), Qt::LeftButton);
    });
    EXPECT_TRUE(renewals().empty());
}

TEST_F(RenewalsDialogTest, OpeningTheDialogBlanksTheResults) {
    open(2);  // a 48-month loan renews in years 2 to 4
    calculate();
    // Without results here, the zero expected after the dialog would prove nothing.
    ASSERT_GT(window->plan().schedule().graphPoints, 0);
    run([](QDialog& dialog, Grid& grid) {
        EXPECT_EQ(grid.text(3, 0), u"4"_qs);
        EXPECT_EQ(grid.text(4, 0), QString());
        clickCell(grid, 4, 1);
        QTest::keyClicks(&grid, u"5"_qs);  // no year there
        EXPECT_EQ(grid.text(4, 1), QString());
        dialog.accept();
    });
    EXPECT_EQ(window->plan().schedule().graphPoints, 0);
    EXPECT_TRUE(renewals().empty());
}

}  // namespace
