#include <gtest/gtest.h>

#include "mortgagefixture.h"
#include "mortgagemode.h"
#include "mortgageplan.h"

namespace {

// A plan opens as its window does: the entries of its mode, the first payment today.
TEST(MortgagePlan, OpensWithTheEntriesOfItsModeAndTodaysDate) {
    for (const MortgageMode mode : {MortgageMode::Mortgage, MortgageMode::Loan}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const MortgagePlan plan(mode);
        const MortgageModeTexts& texts = mortgageModeTexts(mode);
        EXPECT_EQ(plan.isLoan(), mode == MortgageMode::Loan);
        EXPECT_EQ(plan.principal(), texts.principal);
        EXPECT_EQ(plan.ratePercent(), texts.rate);
        EXPECT_EQ(plan.termYears(), texts.termYears);
        EXPECT_EQ(plan.compoundingText(), kCompMonthly);
        EXPECT_EQ(plan.frequencyText(), kFreqMonthly);
        EXPECT_EQ(plan.firstPaymentDate(), QDate::currentDate());
        EXPECT_EQ(plan.tableMode(), TableMode::AnnualTotals);
        EXPECT_FALSE(plan.showDates());
        EXPECT_EQ(plan.days().daysInYear, 365.0F);
        EXPECT_FALSE(plan.hasSchedule());
        EXPECT_TRUE(plan.isSaved());
        EXPECT_TRUE(plan.filePath().isEmpty());
    }
}

// version() grows with each real change and stays when a value is set to what it was.
TEST(MortgagePlan, VersionGrowsOnlyWithARealChange) {
    MortgagePlan plan;
    int version = plan.version();
    const auto changed = [&plan, &version] {
        const bool grew = plan.version() > version;
        version = plan.version();
        return grew;
    };
    plan.setPrincipal(plan.principal());
    plan.setDaysChoice(1);
    plan.setRenewals({});
    plan.clearSchedule();  // nothing calculated yet
    EXPECT_FALSE(changed());
    plan.setPrincipal(Money::fromInt(150000));
    EXPECT_TRUE(changed());
    plan.setDaysChoice(4);  // taken as 0
    EXPECT_TRUE(changed());
    EXPECT_EQ(plan.daysChoice(), 0);
    plan.setRenewals({{3, Money::fromInt(7)}});
    EXPECT_TRUE(changed());
    EXPECT_EQ(plan.calculate(), 0);
    EXPECT_TRUE(changed());
    plan.clearSchedule();
    EXPECT_TRUE(changed());
    EXPECT_FALSE(plan.hasSchedule());
}

// Saved means the same work as the file: how the table is shown is no part of it.
TEST(MortgagePlan, IsSavedWhileItHoldsTheWorkOfItsFile) {
    MortgagePlan plan;
    plan.setSavedAs(QStringLiteral("folder/house.umd"));
    EXPECT_EQ(plan.fileName(), QStringLiteral("house.umd"));
    plan.setTableMode(TableMode::EveryPayment);
    plan.setShowDates(true);
    EXPECT_TRUE(plan.isSaved());
    plan.setRatePercent(Money::fromInt(7));
    EXPECT_FALSE(plan.isSaved());
    plan.setRatePercent(Money::fromUnits(101250));
    EXPECT_TRUE(plan.isSaved());
    // An additional payment counts once it stands in the years the dialog shows.
    plan.setAdditionalPayment(2, Money::fromInt(1000));
    EXPECT_TRUE(plan.isSaved());
    plan.openAdditionalPayments();
    EXPECT_FALSE(plan.isSaved());
}

// A record holds the whole plan: put into another, it gives the same record and schedule.
TEST(MortgagePlan, ItsRecordMakesTheSamePlan) {
    MortgageFixture f;
    f.setLoan("28000", "7.9", 48);
    f.plan.setShowDates(true);
    f.plan.setFirstPaymentDate(QDate(2027, 2, 1));
    f.plan.setDaysChoice(2);
    f.plan.openAdditionalPayments();
    f.setExtra(2, "1500");
    ASSERT_TRUE(f.calculate(kFreqTwoWeeks, kCompQuarterly));

    MortgagePlan copy;
    copy.setRecord(f.plan.record());
    EXPECT_TRUE(copy.isLoan());
    EXPECT_TRUE(holdsSameWork(copy.record(), f.plan.record()));
    EXPECT_EQ(copy.record().tableMode, TableMode::EveryPayment);
    EXPECT_EQ(copy.additionalYears(), 4);
    EXPECT_EQ(copy.additionalCount(), 1);
    EXPECT_FALSE(copy.hasSchedule());
    EXPECT_EQ(copy.calculate(), 0);
    EXPECT_EQ(copy.schedule().lastRow, f.result().lastRow);
    EXPECT_EQ(copy.schedule().totalPaid, f.result().totalPaid);

    // Putting a record in place clears the schedule of what was there.
    f.plan.setRecord(copy.record());
    EXPECT_FALSE(f.plan.hasSchedule());
}

// Erase all keeps the years the dialog shows; a new term takes the years away too.
TEST(MortgagePlan, AdditionalPaymentsAreErasedWithOrWithoutTheirYears) {
    MortgagePlan plan;
    plan.openAdditionalPayments();
    ASSERT_EQ(plan.additionalYears(), 25);
    plan.setAdditionalPayment(3, Money::fromInt(500));
    plan.acceptAdditionalPayments(plan.additionalYears());
    EXPECT_EQ(plan.additionalCount(), 1);
    plan.eraseAdditionalPayments(true);
    EXPECT_EQ(plan.additionalCount(), 0);
    EXPECT_EQ(plan.additionalPayments().at(3, PrePayColumn::Amount), Money());
    EXPECT_EQ(plan.additionalPayments().at(3, PrePayColumn::Year), Money::fromInt(3));
    plan.eraseAdditionalPayments();
    EXPECT_EQ(plan.additionalPayments().at(3, PrePayColumn::Year), Money());
}

}  // namespace
