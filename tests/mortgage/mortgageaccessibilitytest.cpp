/*
 * Checks the mortgage window in modes 1 and 2, and three dialogs opened from it, for use by screen
 * reader and keyboard. The window is held against one table of control and label names, before and
 * after MHelp is clicked. A dialog is checked by a script that must be queued before the click
 * that opens it, since the dialog then runs modally.
 */
#include <QRadioButton>

#include "accessibility.h"
#include "mortgagewindowfixture.h"

namespace {

using accessibility::expectAccessible;

constexpr std::initializer_list<std::pair<const char*, const char*>> kLabelled = {
    {"InPrincipal", "Label1"}, {"InRate", "Label2"},      {"InTerm", "Label3"},
    {"Comperiod", "Label6"},   {"FreqPmt", "Label10"},    {"InDays", "Label15"},
    {"PeriodicR", "Label14"},  {"NumPmtsYear", "Label9"}, {"EndMortYear", "Label11"},
    {"InMonthPI", "Label4"},   {"AllPayments", "Label8"}, {"TotSavd", "Label5"},
};

TEST_F(MortgageWindowTest, BothModesReadAndReachEveryControl) {
    for (int mode : {1, 2}) {
        open(mode);
        calculate();
        expectAccessible(*window, kLabelled);
        click("MHelp");
        expectAccessible(*window, kLabelled);
    }
}

// The next dialog is made active and checked with `labelled`: pairs of control and label.
void checkNextDialog(std::vector<std::pair<const char*, const char*>> labelled) {
    ModalScripts::push([labelled](QDialog& dialog) {
        dialog.activateWindow();
        // Activation arrives through the event loop, so this waits up to 100 x 10 ms, about a
        // second, before keyboard reach is tested.
        for (int i = 0; i < 100 && QApplication::activeWindow() != &dialog; ++i) QTest::qWait(10);
        accessibility::expectNamedControls(dialog);
        accessibility::expectNoBlankTexts(dialog);
        accessibility::expectKeyboardReachesAll(dialog);
        for (const auto& [name, label] : labelled)
            accessibility::expectLabelledBy(dialog, name, label);
    });
}

TEST_F(MortgageWindowTest, DialogsReadAndReachEveryControl) {
    open(1);
    checkNextDialog({{"InDate", "Label1"}});
    click("MDateNumber");
    checkNextDialog({});
    click("MAddPrePay");
    checkNextDialog({});
    click("MShowIRF");
}

}  // namespace
