#include <gtest/gtest.h>

#include <cmath>

#include "mortgagefixture.h"
#include "paymentsplit.h"

namespace {

// The balance after `k` payments of `payment` on `principal` at `rate` a period, from the
// annuity formula rather than the schedule's rows.
double annuityBalance(double principal, double rate, double payment, int k) {
    const double grown = std::pow(1 + rate, k);
    return principal * grown - payment * (grown - 1) / rate;
}

}  // namespace

// 100,000 at 10.125 % compounded monthly, paid monthly over 25 years: each full year pays
// twelve payments, split between interest and principal, and leaves the annuity's balance.
TEST(PaymentSplit, EachYearPaysItsPaymentsAndLeavesTheAnnuityBalance) {
    const double i = 0.10125 / 12;
    const double payment = 100000 * i / (1 - std::pow(1 + i, -300));
    for (const int subMode : {1, 2}) {
        SCOPED_TRACE(subMode);
        MortgageFixture f;
        f.setEveryPayment(subMode == 2);
        ASSERT_TRUE(f.calculate());
        const std::vector<YearSplit> years = yearSplits(f.plan);
        ASSERT_EQ(years.size(), 25U);
        double paid = 0;
        for (int y = 1; y <= 25; ++y) {
            SCOPED_TRACE(y);
            const YearSplit& year = years[static_cast<size_t>(y - 1)];
            paid += year.interest + year.principal;
            // The last payment takes what is left, give or take the rounding of the rows.
            if (y < 25) EXPECT_NEAR(year.interest + year.principal, 12 * payment, 0.01);
            EXPECT_NEAR(year.balance, std::max(annuityBalance(100000, i, payment, 12 * y), 0.0),
                        0.5);
            EXPECT_GT(year.interest, 0);
            EXPECT_GT(year.principal, 0);
        }
        EXPECT_NEAR(years.back().balance, 0, 0.005);
        EXPECT_NEAR(paid, f.result().totalPaid.toDouble(), 0.005);
        // Principal paid over the term is what was borrowed.
        double principal = 0;
        for (const YearSplit& year : years) principal += year.principal;
        EXPECT_NEAR(principal, 100000, 0.005);
    }
}

// The annual table and the table of every payment give the same years, also when an
// additional payment ends a weekly-paid loan early, and with 52 payments a year.
TEST(PaymentSplit, AnnualAndEveryPaymentTablesAgree) {
    const struct {
        const char* name;
        void (*set)(MortgageFixture&);
        const QString frequency;
    } cases[] = {
        {"loan", [](MortgageFixture& f) { f.setLoan("20000", "12", 36); }, kFreqMonthly},
        {"extra", [](MortgageFixture& f) { f.setExtra(3, "20000"); }, kFreqMonthly},
        {"weekly", [](MortgageFixture&) {}, kFreqOneWeek},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<YearSplit> byTableMode[2];
        for (const int subMode : {1, 2}) {
            MortgageFixture f;
            c.set(f);
            f.setEveryPayment(subMode == 2);
            ASSERT_TRUE(f.calculate(c.frequency));
            byTableMode[subMode - 1] = yearSplits(f.plan);
            // Year 1 from the payment rows themselves.
            if (subMode == 2) {
                double interest = 0;
                for (int row = 1; row <= f.result().paymentsPerYear; ++row) {
                    interest += f.cell(row, ScheduleColumn::Interest).toDouble();
                }
                EXPECT_NEAR(byTableMode[1][0].interest, interest, 1e-6);
                EXPECT_NEAR(byTableMode[1][0].balance,
                            f.cell(f.result().paymentsPerYear, ScheduleColumn::Balance).toDouble(),
                            1e-6);
            }
        }
        ASSERT_EQ(byTableMode[0].size(), byTableMode[1].size());
        ASSERT_FALSE(byTableMode[0].empty());
        for (size_t y = 0; y < byTableMode[0].size(); ++y) {
            SCOPED_TRACE(y + 1);
            EXPECT_NEAR(byTableMode[0][y].interest, byTableMode[1][y].interest, 1e-6);
            EXPECT_NEAR(byTableMode[0][y].principal, byTableMode[1][y].principal, 1e-6);
            EXPECT_NEAR(byTableMode[0][y].balance, byTableMode[1][y].balance, 1e-6);
        }
    }
}

TEST(PaymentSplit, NoYearsWithoutACalculationAndTheTitleOfEachMode) {
    MortgageFixture f;
    EXPECT_TRUE(yearSplits(f.plan).empty());
    ChartPoints points;
    addPaymentSplit(points, f.plan);
    EXPECT_TRUE(points.years.empty());
    EXPECT_EQ(points.splitTitle, QStringLiteral("Where the Mortgage payments go each Year"));
    f.setLoan("20000", "12", 48);
    ASSERT_TRUE(f.calculate());
    addPaymentSplit(points, f.plan);
    EXPECT_EQ(points.years.size(), 4U);
    EXPECT_EQ(points.splitTitle, QStringLiteral("Where the Personal Loan payments go each Year"));
}
