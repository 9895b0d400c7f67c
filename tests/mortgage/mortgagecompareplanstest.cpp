#include "amortization.h"
#include "findchild.h"
#include "mortgagewindowfixture.h"

namespace {

// The figures of the two plans are those of the compare command's table, worked by hand
// (plancomparisontest.cpp): the default monthly mortgage against it paid biweekly.
TEST_F(MortgageWindowTest, PlanAAndTheCurrentPlanSideBySide) {
    open(1);
    calculate();
    click("MKeepPlanA");
    pick("FreqPmt", kFreqBiweeklyAcc);
    calculate();
    bool shown = false;
    ModalScripts::push([&shown](QDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), u"Two Plans"_qs);
        Grid* table = child<Grid>(dialog, "CGrid");
        const QStringList expected[] = {
            {u"Payment"_qs, u"$917.53"_qs, u"$458.76"_qs, u"-$458.77"_qs},
            {u"Payments per year"_qs, u"12"_qs, u"26"_qs, u"+14"_qs},
            {u"Years to final payment"_qs, u"25.00"_qs, u"18.54"_qs, u"-6.46"_qs},
            {u"Total paid"_qs, u"$275,258.20"_qs, u"$220,861.40"_qs, u"-$54,396.80"_qs},
            {u"Total interest"_qs, u"$175,258.20"_qs, u"$120,861.40"_qs, u"-$54,396.80"_qs},
            {u"Interest saved"_qs, u"$.00"_qs, u"$54,396.79"_qs, u"+$54,396.79"_qs},
        };
        for (int row = 1; row <= 6; ++row) {
            for (int column = 0; column < 4; ++column) {
                EXPECT_EQ(table->text(row, column), expected[row - 1][column])
                    << row << ", " << column;
            }
        }
        EXPECT_NE(dialog.findChild<QWidget*>(u"BalanceChart"_qs), nullptr);
        QTest::mouseClick(child<QPushButton>(dialog, "CloseCompare"), Qt::LeftButton);
    });
    click("MComparePlans");
    EXPECT_TRUE(shown);
    EXPECT_GT(window->plan().schedule().graphPoints, 0);  // the results stay
}

TEST_F(MortgageWindowTest, ComparingNeedsPlanAAndACalculation) {
    open(1);
    expectMessage();
    click("MKeepPlanA");  // nothing calculated yet
    calculate();
    expectMessage();
    click("MComparePlans");  // no Plan A yet
    click("MKeepPlanA");
    pick("FreqPmt", kFreqBiweeklyAcc);  // blanks the results
    expectMessage();
    click("MComparePlans");
    EXPECT_EQ(messages, (std::vector<int>{15, 15, 15}));
}

}  // namespace
