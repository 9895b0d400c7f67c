/*
 * Drives the mortgage and loan window through simulated keys, clicks and focus changes, then
 * compares control text, grid cells and the stored plan with worked figures. A test calls open()
 * first, with 1 for a mortgage or 2 for a loan, since the helpers act on the window it creates.
 * Typed text reaches the plan inputs when the focus leaves the box, and edits blank earlier
 * results, so tests move the focus and recalculate before reading figures. Anything that will
 * raise a message or a modal dialog is announced beforehand, through expectMessage() or
 * ModalScripts::push(), because the click does not return until it has been answered.
 */
#include <QClipboard>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "localefigures.h"
#include "mortgagemode.h"
#include "mortgagewindowfixture.h"
#include "quickhelppanel.h"

namespace {

// The calculated figures below are the planner's worked cases (the default mortgage, the
// default loan); amortizationtest.cpp says where each comes from.

TEST_F(MortgageWindowTest, ThePrincipalTakesTheLocalesDecimalSeparator) {
    open(1);
    // The window is opened once for the whole set, so a later pass starts with the figure the
    // earlier one left in the box.
    forEachLocaleFigure({FigureWay::Keys, FigureWay::Keypad, FigureWay::Paste},
                        [this](const std::function<void(QWidget*)>& enter) {
                            box("InPrincipal")->setFocus(Qt::TabFocusReason);
                            enter(box("InPrincipal"));
                            leaveTo("InRateText");
                            // Trimming drops the left padding, so only the figure and its
                            // separators are compared.
                            EXPECT_EQ(text("InPrincipal").trimmed(), u"$1,234.56"_qs);
                            calculate();
                            // Money units are ten-thousandths: 1,234.56 x 10,000 = 12,345,600.
                            EXPECT_EQ(state.PlanInputs[1], Money::fromUnits(12345600));
                        });
}

TEST_F(MortgageWindowTest, OpensWithTheMortgageDefaults) {
    open(1);
    EXPECT_EQ(host.title, u"Mortgage Tables"_qs);
    // Opening figures are right-aligned in 14 characters, here 3 spaces and 11 characters; the
    // rate's "%" comes on top of the 14.
    EXPECT_EQ(text("InPrincipal"), u"   $100,000.00"_qs);
    EXPECT_EQ(text("InRate"), u"        10.125%"_qs);
    EXPECT_EQ(text("InTerm"), u"            25"_qs);
    EXPECT_EQ(text("Comperiod"), u"      Monthly"_qs);
    EXPECT_EQ(text("FreqPmt"), u"      Monthly"_qs);
    EXPECT_EQ(text("Label1"), u" Principal amount of             mortgage."_qs);
    EXPECT_EQ(text("Label3"), u" Amortization period in          years."_qs);
    EXPECT_EQ(text("Label11"), u" No. of years to           final payment."_qs);
    // Inputs 1, 2 and 3 hold the principal, the rate in percent and the term in years.
    EXPECT_EQ(state.PlanInputs[1].toFixed4(), u"100000.0000"_qs);
    EXPECT_EQ(state.PlanInputs[2].toFixed4(), u"10.1250"_qs);
    EXPECT_EQ(state.PlanInputs[3].toFixed4(), u"25.0000"_qs);
    EXPECT_TRUE(find<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(state.SubMode, 1);
    EXPECT_EQ(find<QComboBox>("InTerm")->count(), 3);
    EXPECT_EQ(find<QComboBox>("InRate")->itemText(4), u"10 "_qs);
    EXPECT_EQ(find<QComboBox>("FreqPmt")->itemText(4), u" Biweekly(Acc)"_qs);
    // Until a calculation fills the grid it carries the payment-number heading, even though annual
    // mode is selected; calculating in annual mode changes it to " Payment  Year".
    EXPECT_EQ(cell(0, 0), u"  Payment   No.  Year"_qs);
    EXPECT_EQ(cell(0, 5), u"Cumulative Principal"_qs);
    EXPECT_EQ(grid()->rowCount(), 26);
    EXPECT_FALSE(find<QPlainTextEdit>("MTextBox")->isVisible());
    EXPECT_EQ(box("InPrincipal")->accessibleName(), u"Principal amount of mortgage."_qs);
    EXPECT_EQ(find<QLabel>("InMonthPI")->accessibleName(), u"Principal+Interest payment."_qs);
}

TEST_F(MortgageWindowTest, OpensWithTheLoanDefaults) {
    open(2);
    EXPECT_EQ(host.title, u"Personal Loan Tables"_qs);
    EXPECT_EQ(text("InPrincipal"), u"   $20,000.00"_qs);
    EXPECT_EQ(text("InRate"), u"         10.125%"_qs);
    EXPECT_EQ(text("InTerm"), u"            48"_qs);
    EXPECT_EQ(text("Label8"), u" Total paid over life     of the loan."_qs);
    EXPECT_EQ(text("Label11"), u" No. months to final     payment."_qs);
    // A loan's term is shown in months but stored in years: 48 / 12 = 4.
    EXPECT_EQ(state.PlanInputs[3].toFixed4(), u"4.0000"_qs);
    EXPECT_EQ(find<QComboBox>("InTerm")->itemText(3), u"60"_qs);
    EXPECT_EQ(cell(0, 0), u" Year Number"_qs);
}

TEST_F(MortgageWindowTest, EveryControlTheKeyboardReachesHasANameToReadOut) {
    for (int mode : {1, 2}) {
        open(mode);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Controls that take no focus, or pass it to a proxy, are never where the keyboard
            // stops, so they need no name of their own.
            if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() != nullptr) continue;
            // Unnamed widgets nested inside another control are its internal parts; an unnamed
            // direct child of the window is still checked.
            if (control->parentWidget() != window.get() && control->objectName().isEmpty())
                continue;
            EXPECT_FALSE(control->accessibleName().isEmpty())
                << control->objectName().toStdString();
        }
    }
    // The loop ends with mode 2, so this is the loan window, whose term is read out in months.
    EXPECT_EQ(find<QComboBox>("InTerm")->accessibleName(),
              u"Payback period of the loan in months."_qs);
}

TEST_F(MortgageWindowTest, FirstKeyReplacesThePrincipalAndLeavingFormatsIt) {
    open(1);
    // The typed digits replace the opening "$100,000.00" instead of being added to it. They stay
    // unformatted while the box has the focus; leaving pads the amount to 16 characters and stores
    // it.
    typeInto(box("InPrincipal"), u"150000"_qs);
    EXPECT_EQ(text("InPrincipal"), u"150000"_qs);
    leaveTo("InRateText");
    EXPECT_EQ(text("InPrincipal"), u"     $150,000.00"_qs);
    EXPECT_EQ(state.PlanInputs[1].toFixed4(), u"150000.0000"_qs);
    EXPECT_FALSE(window->editSession().started());
}

TEST_F(MortgageWindowTest, DeleteBlanksTheResultsEvenWithNothingToDelete) {
    open(1);
    calculate();
    EntryBox* rate = box("InRateText");
    rate->setFocus(Qt::MouseFocusReason);
    // Puts the cursor behind the last character with nothing selected, so Delete has no character
    // to remove and the text must survive.
    rate->end(false);
    QTest::keyClick(rate, Qt::Key_Delete);
    EXPECT_EQ(rate->text(), u"        10.125%"_qs);
    // The key alone is enough to discard the results, whether or not it changed the text.
    EXPECT_EQ(state.GraphPoints, 0);
    EXPECT_EQ(cell(1, 1), QString());
    leaveTo("InPrincipal");
    EXPECT_EQ(text("InRate"), u"        10.125%"_qs);  // stored again and shown in 14 + "%"
}

TEST_F(MortgageWindowTest, EmptiedPrincipalStoresZero) {
    open(1);
    EntryBox* principal = box("InPrincipal");
    principal->setFocus(Qt::TabFocusReason);
    principal->selectAll();  // as when the focus comes to the box
    QTest::keyClick(principal, Qt::Key_Delete);
    EXPECT_EQ(principal->text(), QString());
    leaveTo("InRateText");
    EXPECT_EQ(state.PlanInputs[1].toFixed4(), u"0.0000"_qs);
    // Zero is shown without a digit before the decimal point.
    EXPECT_EQ(principal->text(), u"            $.00"_qs);
}

TEST_F(MortgageWindowTest, RateTakesThreeDecimalsAndPrincipalTwo) {
    open(1);
    // Surplus decimals are refused as they are typed, not rounded: the 6 is dropped and 7.125
    // stays, where rounding would give 7.126.
    typeInto(box("InRateText"), u"7.1256"_qs);
    EXPECT_EQ(text("InRateText"), u"7.125"_qs);
    // Moving to the principal also ends the rate's edit, so the single leaveTo() below is enough
    // for both values to be stored.
    typeInto(box("InPrincipal"), u"1234.567"_qs);
    EXPECT_EQ(text("InPrincipal"), u"1234.56"_qs);
    leaveTo("InTermText");
    EXPECT_EQ(text("InRate"), u"         7.125%"_qs);
    EXPECT_EQ(state.PlanInputs[2].toFixed4(), u"7.1250"_qs);
    EXPECT_EQ(state.PlanInputs[1].toFixed4(), u"1234.5600"_qs);
}

// One term entry: the mode to open, the keys typed, whether the limit message is due, the text
// shown after leaving the box and the term stored in years.
struct LimitCase {
    int mode;
    const char* typed;
    bool message;
    const char* shown;
    const char* years;
};

TEST_F(MortgageWindowTest, TermKeepsTheLimitOfItsMode) {
    // Both modes stop at 40 years, which is 480 months for a loan. 45 years becomes 40 and 500
    // months becomes 480, each with a message; 50 months is accepted and stored as 50 / 12 =
    // 4.1667 years.
    const LimitCase cases[] = {
        {1, "45", true, "              40", "40.0000"},
        {1, "30", false, "              30", "30.0000"},
        {2, "500", true, "             480", "40.0000"},
        {2, "50", false, "              50", "4.1667"},
    };
    for (const LimitCase& c : cases) {
        open(c.mode);
        // The message list is compared as a whole, so codes from the previous case must go first.
        messages.clear();
        if (c.message) expectMessage();
        typeInto(box("InTermText"), QString::fromLatin1(c.typed));
        leaveTo("InPrincipal");
        EXPECT_EQ(messages, c.message ? std::vector<int>{5} : std::vector<int>{}) << c.typed;
        EXPECT_EQ(text("InTerm"), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(state.PlanInputs[3].toFixed4(), QLatin1String(c.years)) << c.typed;
    }
}

TEST_F(MortgageWindowTest, TermChangesEraseTheAdditionalPaymentsOtherChangesDoNot) {
    open(1);
    // Writes one payment of 1,000 for year 2 straight into the table, with the count that goes
    // with it, so the test needs no dialog.
    auto givePrePayments = [this] {
        window->mortgage().PrePayTable.at(2, 2) = Money::fromInt(1000);
        window->mortgage().PrePayCount = 1;
    };
    givePrePayments();
    typeInto(box("InRateText"), u"8"_qs);
    leaveTo("InPrincipal");
    pick("Comperiod", 3);
    pick("InRate", 1);
    EXPECT_EQ(window->mortgage().PrePayCount, 1);
    EXPECT_EQ(text("InRate"), u"7 "_qs);

    // A new term erases both the amounts and their count; a count left behind would announce
    // payments that the table no longer holds.
    typeInto(box("InTermText"), u"20"_qs);
    leaveTo("InPrincipal");
    EXPECT_EQ(window->mortgage().PrePayCount, 0);
    EXPECT_EQ(window->mortgage().PrePayTable.at(2, 2), Money());

    // The typed term has just erased the payment, so it is put back before the list route is
    // tried.
    givePrePayments();
    // Picking from the list erases the payments at once, while the focus is still on the term; the
    // stored term is checked after leaving.
    pick("InTerm", 1);
    EXPECT_EQ(window->mortgage().PrePayCount, 0);
    EXPECT_EQ(window->mortgage().PrePayTable.at(2, 2), Money());
    leaveTo("InPrincipal");
    EXPECT_EQ(state.PlanInputs[3].toFixed4(), u"30.0000"_qs);
}

TEST_F(MortgageWindowTest, CalculatesTheDefaultMortgageInAnnualMode) {
    open(1);
    calculate();
    EXPECT_EQ(text("InDays"), u"Normal"_qs);
    // The rate per payment: 10.125% / 12 = 0.84375%, or 0.0084375.
    EXPECT_EQ(text("PeriodicR"), u"0.0084375"_qs);
    EXPECT_EQ(text("NumPmtsYear"), u"          12"_qs);
    EXPECT_EQ(text("InMonthPI"), u"     $917.53"_qs);
    EXPECT_EQ(text("EndMortYear"), u"       25.00"_qs);
    // Not 917.53 x 300, which is 275,259.00: rounding the payment to cents before totalling would
    // break this figure.
    EXPECT_EQ(text("AllPayments"), u" $275,258.20"_qs);
    EXPECT_EQ(text("TotSavd"), u"        $.00"_qs);
    EXPECT_EQ(state.GraphPoints, 25);
    EXPECT_EQ(cell(0, 0), u" Payment  Year"_qs);
    EXPECT_EQ(cell(1, 0), u"   1"_qs);
    EXPECT_EQ(cell(25, 0), u"  25"_qs);
    EXPECT_EQ(cell(25, 3), u".00"_qs);
    EXPECT_EQ(cell(27, 0), u"Total:"_qs);
    EXPECT_EQ(cell(27, 5), u"$100,000.00"_qs);
    // The grid has four rows more than there are periods: 25 + 4 here, and 300 + 4 when each
    // payment is listed. The total stands two rows below the last period.
    EXPECT_EQ(grid()->rowCount(), 29);
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), 0);
}

TEST_F(MortgageWindowTest, EveryPaymentModeShowsPaymentNumbersAndYears) {
    open(1);
    calculate();
    // Changing the mode discards the annual results at once, so the table has to be calculated
    // again before its rows can be read.
    find<QRadioButton>("Option1")->click();
    EXPECT_EQ(state.SubMode, 2);
    EXPECT_EQ(state.GraphPoints, 0);
    EXPECT_EQ(text("InMonthPI"), QString());
    EXPECT_EQ(cell(1, 1), QString());
    calculate();
    EXPECT_EQ(cell(0, 0), u"  Payment   No.  Year"_qs);
    EXPECT_EQ(cell(1, 0), u"   1       1"_qs);
    // With 12 payments a year, payment 13 is the first of year 2 and payment 300 the last of year
    // 25.
    EXPECT_EQ(cell(13, 0), u"  13       2"_qs);
    EXPECT_EQ(cell(300, 0), u" 300      25"_qs);
    EXPECT_EQ(cell(1, 1), u"843.75"_qs);  // 100,000 x 0.0084375
    EXPECT_EQ(cell(302, 0), u"Total:"_qs);
    EXPECT_EQ(cell(302, 3), u"$.00"_qs);
    EXPECT_EQ(grid()->rowCount(), 304);
    EXPECT_EQ(state.GraphPoints, 301);
}

TEST_F(MortgageWindowTest, DatesReplaceTheNumbers) {
    open(1);
    find<QRadioButton>("Option1")->click();
    // The answer is queued before the click, because the dialog runs inside the click.
    ModalScripts::push([](QDialog& dialog) { dialog.accept(); });  // the date dialog
    click("MDateNumber");
    EXPECT_EQ(text("MDateNumber"), u"&View Payment No."_qs);
    calculate();
    EXPECT_EQ(cell(0, 0), u" Payment  Date"_qs);
    EXPECT_EQ(cell(1, 0), u"1/31/2027"_qs);
    // Days are clamped to the month's length but counted from the first payment: 31 January gives
    // 28 February and then 31 March. Stepping from the previous date would give 28 March.
    EXPECT_EQ(cell(2, 0), u"2/28/2027"_qs);
    EXPECT_EQ(cell(3, 0), u"3/31/2027"_qs);
    find<QRadioButton>("Option2")->click();
    calculate();
    EXPECT_EQ(cell(0, 0), u" Payment  Year"_qs);
    // An annual row carries the date of that year's first payment, so row 2 is one year after
    // 1/31/2027.
    EXPECT_EQ(cell(2, 0), u"1/31/2028"_qs);
    // Going back to numbers opens no dialog, so no answer is queued; one left over would be taken
    // by a later dialog.
    click("MDateNumber");
    EXPECT_EQ(text("MDateNumber"), u"&View Payment dates"_qs);
    calculate();
    EXPECT_EQ(cell(2, 0), u"   2"_qs);
}

TEST_F(MortgageWindowTest, GridHasRoomForTheAdditionalPayments) {
    open(1);
    find<QRadioButton>("Option1")->click();
    // Payments of 1.00 are too small to shorten the schedule, so it keeps its 300 rows and the
    // block below it starts at a known row.
    for (int year : {2, 3, 4}) window->mortgage().PrePayTable.at(year, 2) = Money::fromInt(1);
    for (int year = 1; year <= 25; ++year)
        window->mortgage().PrePayTable.at(year, 1) = Money::fromInt(year);
    // The count matches the three amounts set above, not the 25 numbered years.
    window->mortgage().PrePayCount = 3;
    calculate();
    EXPECT_EQ(cell(300, 0), u" 300      25"_qs);
    // 304 rows for the schedule and 7 more for the payments: the headings start in row 304 and the
    // three years fill rows 306 to 308.
    EXPECT_EQ(grid()->rowCount(), 311);
    EXPECT_EQ(cell(304, 0), u"Additional "_qs);
    EXPECT_EQ(cell(304, 1), u"Payments  "_qs);
    EXPECT_EQ(cell(304, 2), u"Applied  "_qs);
    EXPECT_EQ(cell(306, 0), u"Year    2"_qs);
    EXPECT_EQ(cell(306, 2), u"1.00"_qs);
    EXPECT_EQ(cell(308, 0), u"Year    4"_qs);
    EXPECT_EQ(cell(309, 0), QString());
}

TEST_F(MortgageWindowTest, ShortScheduleStillHasTwentyThreeRows) {
    open(2);
    typeInto(box("InTermText"), u"6"_qs);
    leaveTo("InPrincipal");
    calculate();
    // Six months make a single annual row. One period plus four rows would be 5, so the minimum of
    // 23 decides the size.
    EXPECT_EQ(state.GraphPoints, 1);
    EXPECT_EQ(grid()->rowCount(), 23);
    // For a loan this field counts months, while for a mortgage it counts years.
    EXPECT_EQ(text("EndMortYear"), u"        6.00"_qs);
}

TEST_F(MortgageWindowTest, QuickHelpSwapsTheTableForTheTextAndClosingBlanksIt) {
    open(1);
    calculate();
    click("MHelp");
    auto* panel = find<QPlainTextEdit>("MTextBox");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    // The help text is stored with CR LF line ends, while QPlainTextEdit returns plain line feeds,
    // so the expected text is converted.
    EXPECT_EQ(panel->toPlainText(), quickHelpText(1).replace(u"\r\n"_qs, u"\n"_qs));
    EXPECT_EQ(text("MHelp"), u"Close &Help"_qs);
    EXPECT_EQ(find<QPushButton>("MHelp")->accessibleName(), u"Close Help"_qs);
    EXPECT_FALSE(find<QPushButton>("MPrinter")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("MGraphs")->isEnabled());
    // Opening the help only hides the table; the results are blanked when it closes, as the checks
    // after the second click show.
    EXPECT_EQ(text("InMonthPI"), u"     $917.53"_qs);
    EXPECT_EQ(QApplication::focusWidget(), panel);
    // The panel takes the focus but ignores typing, and Return hands the focus to the principal.
    QTest::keyClicks(panel, u"abc"_qs);
    EXPECT_EQ(panel->toPlainText(), quickHelpText(1).replace(u"\r\n"_qs, u"\n"_qs));
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), box("InPrincipal"));

    click("MHelp");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(text("MHelp"), u"Quick &Help"_qs);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(text("InMonthPI"), QString());
    EXPECT_EQ(state.GraphPoints, 0);
    // With the results gone, asking for a graph raises message 2 and the host is never called.
    expectMessage();
    click("MGraphs");
    EXPECT_EQ(messages, std::vector<int>{2});
    EXPECT_EQ(host.graphs, 0);
}

TEST_F(MortgageWindowTest, LoanHelpTextAndCalculateClosesTheHelp) {
    open(2);
    click("MHelp");
    EXPECT_EQ(find<QPlainTextEdit>("MTextBox")->toPlainText(),
              quickHelpText(2).replace(u"\r\n"_qs, u"\n"_qs));
    // Starts an edit by hand, so that the check below shows calculating ends it.
    window->editSession().start();
    calculate();
    EXPECT_FALSE(find<QPlainTextEdit>("MTextBox")->isVisible());
    EXPECT_FALSE(find<QuickHelpPanel>("MTextBox")->isShown());
    EXPECT_FALSE(window->editSession().started());
    EXPECT_EQ(text("MHelp"), u"Quick &Help"_qs);
    EXPECT_EQ(text("InMonthPI"), u"     $508.45"_qs);
    EXPECT_EQ(text("EndMortYear"), u"       48.00"_qs);
    // As with the mortgage, the total is not the rounded payment multiplied out: 508.45 x 48 =
    // 24,405.60.
    EXPECT_EQ(text("AllPayments"), u"  $24,405.75"_qs);
    EXPECT_TRUE(find<QPushButton>("MPrinter")->isEnabled());
}

TEST_F(MortgageWindowTest, ListsRefuseTypedKeysAndEnterMovesOn) {
    open(1);
    calculate();
    auto* list = find<QComboBox>("FreqPmt");
    list->setFocus(Qt::TabFocusReason);
    // The refused keys leave the choice alone and start no edit, yet they still blank the results.
    QTest::keyClicks(list, u"2w"_qs);
    EXPECT_EQ(list->currentText(), u"      Monthly"_qs);
    EXPECT_EQ(state.GraphPoints, 0);
    EXPECT_FALSE(window->editSession().started());
    // Return and the keypad's Enter are different key codes in Qt; one is tried on each list.
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>("MCalc"));
    auto* compounding = find<QComboBox>("Comperiod");
    compounding->setFocus(Qt::TabFocusReason);
    QTest::keyClick(compounding, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), list);
}

TEST_F(MortgageWindowTest, ListsAreChosenFromByTheKeyboardToo) {
    open(1);
    // A count is planted so that its reset shows the arrow key taking the same path as a pick with
    // the mouse.
    window->mortgage().PrePayCount = 1;
    auto* term = find<QComboBox>("InTerm");
    term->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(term->currentText(), u"30"_qs);
    EXPECT_EQ(window->mortgage().PrePayCount, 0);
    leaveTo("Comperiod");
    EXPECT_EQ(state.PlanInputs[3].toFixed4(), u"30.0000"_qs);
    QTest::keyClick(find<QComboBox>("Comperiod"), Qt::Key_Down);
    EXPECT_EQ(text("Comperiod"), u"    Bimonthly"_qs);
    // The numbers below: 10.125% / 6 = 1.6875% per two months, and 30 years x 6 = 180 periods.
    // Payments stay monthly, two to a compounding period, hence the square root.
    calculate();
    // 100,000 x i / (1 - 1.016875^-180), i = 1.016875^0.5 - 1: 883.6846.
    EXPECT_EQ(text("InMonthPI"), u"     $883.68"_qs);
}

TEST_F(MortgageWindowTest, EnterMovesAlongTheEntries) {
    open(1);
    box("InPrincipal")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box("InPrincipal"), Qt::Key_Return);
    // The focus is reported on the combo box, while the next key is sent to the text box that
    // belongs to it.
    EXPECT_EQ(QApplication::focusWidget(), find<QComboBox>("InRate"));
    QTest::keyClick(box("InRateText"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find<QComboBox>("InTerm"));
    QTest::keyClick(box("InTermText"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find<QComboBox>("Comperiod"));
}

TEST_F(MortgageWindowTest, LeavingAnEntryKeepsWhatTheUserCopied) {
    open(1);
    for (const char* name : {"InPrincipal", "InRateText", "InTermText", "Comperiod"}) {
        // Set again for each control, so a failure names the control whose editing or leaving
        // overwrote the clipboard.
        QGuiApplication::clipboard()->setText(u"12345"_qs);
        find<QWidget>(name)->setFocus(Qt::TabFocusReason);
        typeInto(find<QWidget>(name), u"7"_qs);
        leaveTo("FreqPmt");
        EXPECT_EQ(QGuiApplication::clipboard()->text(), u"12345"_qs) << name;
    }
    // And a copied figure can be pasted into the next box, through its key rules.
    typeInto(box("InPrincipal"), QString());
    // The empty typing above only moved the focus into the box. The clipboard still holds 12345
    // from the loop, and pasting it must replace the 7 left there.
    QTest::keyClick(box("InPrincipal"), Qt::Key_V, Qt::ControlModifier);
    leaveTo("FreqPmt");
    EXPECT_EQ(state.PlanInputs[1], Money::fromInt(12345));
}

TEST_F(MortgageWindowTest, WhichButtonsBlankTheResults) {
    open(1);
    calculate();
    ModalScripts::push([](QDialog& dialog) { dialog.accept(); });  // days in year
    click("MShowIRF");
    // Showing the rates changes nothing the figures depend on, so the results stay.
    EXPECT_EQ(state.GraphPoints, 25);
    EXPECT_EQ(text("InMonthPI"), u"     $917.53"_qs);

    struct Step {
        const char* button;
        bool dialog;
    };
    // The order matters: the first MDateNumber click turns dates on and asks for one, the second
    // turns them off without a dialog.
    const Step steps[] = {{"MAddPrePay", true}, {"MDateNumber", true}, {"MDateNumber", false}};
    for (const Step& step : steps) {
        // Each step needs fresh results, or the blank fields would only show what the step before
        // had done.
        calculate();
        if (step.dialog) ModalScripts::push([](QDialog& dialog) { dialog.accept(); });
        click(step.button);
        EXPECT_EQ(state.GraphPoints, 0) << step.button;
        EXPECT_EQ(text("InMonthPI"), QString()) << step.button;
        EXPECT_EQ(cell(1, 1), QString()) << step.button;
    }
    calculate();
    find<QRadioButton>("Option1")->click();
    EXPECT_EQ(state.GraphPoints, 0);
}

TEST_F(MortgageWindowTest, GraphNeedsACalculation) {
    open(1);
    expectMessage();
    click("MGraphs");
    EXPECT_EQ(messages, std::vector<int>{2});
    calculate();
    click("MGraphs");
    EXPECT_EQ(host.graphs, 1);
    // The graph window is handed the balances at the start of each year.
    EXPECT_EQ(host.graphPoints.title, QStringLiteral("Mortgage balance at start of each Year"));
    // Stops here if there are no points, since the size comparison would also hold for an empty
    // list.
    ASSERT_GT(host.graphPoints.count, 1);
    EXPECT_EQ(host.graphPoints.values.size(), static_cast<size_t>(host.graphPoints.count));
}

TEST_F(MortgageWindowTest, ExitEmptiesTheTablesAndShowsTheMenu) {
    open(1);
    // Puts SubMode at 2, so the 0 after leaving is neither of the two table modes.
    find<QRadioButton>("Option1")->click();
    calculate();
    click("MExit");
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(state.SubMode, 0);
    EXPECT_EQ(state.GraphPoints, 0);
    EXPECT_EQ(state.ResultTable.rows(), 0);
    EXPECT_TRUE(state.PlanInputs.empty());
}

TEST_F(MortgageWindowTest, FailedCalculationLeavesNothingToShow) {
    open(1);
    // A rate of 0 is accepted by the box and fails only when the payment is calculated, with
    // message 3.
    typeInto(box("InRateText"), u"0"_qs);
    leaveTo("InPrincipal");
    expectMessage();
    calculate();
    EXPECT_EQ(messages, std::vector<int>{3});
    EXPECT_EQ(state.GraphPoints, 0);
    EXPECT_EQ(cell(1, 1), QString());
    // The rates were found before the payment failed, and their fields show them.
    EXPECT_EQ(text("InDays"), u"Normal"_qs);
    EXPECT_EQ(text("InMonthPI"), QString());
}

TEST_F(MortgageWindowTest, AnEmptyPrincipalIsAMissingEntry) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        open(mode);
        // Both modes run in one test, and the list must hold only this mode's message.
        messages.clear();
        box("InPrincipal")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box("InPrincipal"), Qt::Key_Backspace);  // the first key empties it
        // A failed assertion ends the test here, because with a principal still in the box the
        // calculation would succeed and the later checks would mislead.
        ASSERT_TRUE(box("InPrincipal")->text().isEmpty());
        expectMessage();
        calculate();
        // The same code as for a zero rate.
        EXPECT_EQ(messages, std::vector<int>{3});
        EXPECT_EQ(state.GraphPoints, 0);
        EXPECT_EQ(cell(1, 1), QString());
        EXPECT_EQ(cell(1, 4), QString());
    }
}

}  // namespace
