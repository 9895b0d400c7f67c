#include <QRadioButton>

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

namespace {

// The widest figures the window can show, every payment with its date and a symbol of
// two letters, still fit their fields and columns.
TEST_F(MortgageWindowTest, TheWidestFiguresFitTheirFieldsAndColumns) {
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        open(mode);
        settings.currencySymbol = u"kr"_qs;  // the widest symbol of two letters
        typeInto(box("InPrincipal"), u"999999999999.99"_qs);
        typeInto(find<QComboBox>("InRate")->lineEdit(), u"24.5"_qs);
        typeInto(find<QComboBox>("InTerm")->lineEdit(), mode == 1 ? u"40"_qs : u"10"_qs);
        leaveTo("Comperiod");
        pick("FreqPmt", find<QComboBox>("FreqPmt")->count() - 1);
        find<QRadioButton>("Option1")->click();
        ModalScripts::push([](QDialog& dialog) { dialog.accept(); });
        click("MDateNumber");  // the dates of the payments
        calculate();
        ASSERT_GT(window->plan().schedule().graphPoints, 0);
        ASSERT_TRUE(text("AllPayments").startsWith(u"kr"_qs));
        textfit::expectTextsFitAndNothingOverlaps(*window);
    }
}

}  // namespace
