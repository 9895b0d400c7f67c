/*
 * Opens the mortgage window in modes 1 and 2, then three of its dialogs, and hands each to the
 * shared zoom check.
 */
#include "mortdateinput.h"
#include "mortgagewindowfixture.h"
#include "mortirftable.h"
#include "mortprepay.h"
#include "zoomcheck.h"

namespace {

using MortgageZoom = MortgageWindowTest;

TEST_F(MortgageZoom, EveryControlOfBothModesDoublesAtZoomTwo) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        open(mode);
        calculate();
        expectZoomDoublesEverything(*window);
    }
}

TEST_F(MortgageZoom, TheDialogsDoubleToo) {
    open(1);
    MortDateInput date(window->plan());
    MortPrePay prePay(window->plan());
    MortIrfTable days(window->plan());
    // The element type is spelled out because the dialogs have different classes, from which no
    // common pointer type can be deduced.
    for (QDialog* dialog : std::initializer_list<QDialog*>{&date, &prePay, &days}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        dialog->show();
        expectZoomDoublesEverything(*dialog);
        dialog->hide();
    }
}

}  // namespace
