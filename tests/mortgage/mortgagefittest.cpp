#include "mortgagewindowfixture.h"
#include "textfit.h"

namespace {

// Every caption of the mortgage and loan window and its dialogs fits its box in the
// interface font, and no control covers another.
TEST_F(MortgageWindowTest, EveryTextFitsItsControl) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        open(mode);
        textfit::expectTextsFitAndNothingOverlaps(*window);
        calculate();
        textfit::expectTextsFitAndNothingOverlaps(*window);
        for (const char* button : {"MDateNumber", "MAddPrePay", "MShowIRF"}) {
            SCOPED_TRACE(button);
            ModalScripts::push([](QDialog& dialog) {
                textfit::expectTextsFitAndNothingOverlaps(dialog);
                dialog.accept();
            });
            click(button);
        }
        click("MDateNumber");  // back to payment numbers
    }
}

// The largest principal the box takes still shows whole.
TEST_F(MortgageWindowTest, TheLargestPrincipalShowsWhole) {
    open(1);
    typeInto(box("InPrincipal"), u"999999999999.99"_qs);
    leaveTo("FreqPmt");
    QLineEdit* principal = box("InPrincipal");
    EXPECT_EQ(principal->text().trimmed(), u"$999,999,999,999.99"_qs);
    EXPECT_LE(principal->fontMetrics().horizontalAdvance(principal->text().trimmed()),
              principal->contentsRect().width() - 4);
}

}  // namespace
