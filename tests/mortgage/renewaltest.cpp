/*
 * Checks that a schedule with renewals works out a new payment from the balance owing at each
 * renewal. The broad test draws seeded random plans and compares the renewed rows with a second
 * schedule started from that balance. Both come from calculateSchedule, so it shows that they
 * agree, not that the figures are right; a case worked by hand pins those. The remaining tests
 * cover two renewals in one plan, renewals that are refused, the last year one may start in, and a
 * plan paid off before its renewal.
 */
#include <gtest/gtest.h>

#include <random>

#include "mortgagefixture.h"
#include "numberformat.h"

namespace {

using C = ScheduleColumn;

// Compounding and frequency keep their defaults, which give the 300 monthly rows expected below; a
// test that needs another frequency sets it afterwards.
ScheduleInputs plainMortgage() {
    ScheduleInputs in;
    Money::parse(QStringLiteral("100000"), &in.principal);
    Money::parse(QStringLiteral("10.125"), &in.ratePercent);
    in.termYears = Money::fromInt(25);
    in.everyPayment = true;
    return in;
}

// Parsing decimal text avoids a detour through double. The result of parse isn't checked, so the
// text must be a valid number. It also makes terms in years, such as 25.5.
Money percent(const char* text) {
    Money rate;
    Money::parse(QString::fromLatin1(text), &rate);
    return rate;
}

// One random plan: any compounding and frequency, whole years, a few small additional
// payments, and a renewal in a year the schedule reaches.
struct RandomPlan {
    ScheduleInputs in;
    // 0 means that no year fits, and the caller draws another plan.
    int renewalYear = 0;
};

// The generator is taken by reference and moves on with each draw, so adding or reordering draws
// changes the plans that follow from the same seed.
RandomPlan randomPlan(std::mt19937& random) {
    const auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    RandomPlan plan;
    ScheduleInputs& in = plan.in;
    // A hundred units make a cent, so the principal runs from 10.00 to 9,000.99.
    in.principal = Money::fromUnits(int64_t{between(1'000, 900'000)} * 100 + between(0, 99) * 100);
    in.ratePercent = Money::fromUnits(int64_t{between(500, 18'000)} * 10);  // 0.05 to 18 %
    in.termYears = Money::fromInt(between(2, 40));
    in.compounding = static_cast<Compounding>(between(0, 4));
    in.frequency = static_cast<PaymentFrequency>(between(0, 5));
    in.everyPayment = true;
    const int years = static_cast<int>(in.termYears.wholePart());
    for (int extras = between(0, 3); extras > 0; --extras) {
        const int year = between(1, years);
        // The row index must equal the year. A year drawn twice keeps the last amount, which is 0
        // to 5 % of the principal.
        in.additional[static_cast<size_t>(year)] = {
            Money::fromInt(year), Money::fromUnits(in.principal.units() / 100 * between(0, 5))};
    }
    // The renewal falls in a year the plain schedule reaches, within the term.
    const ScheduleResult plain = calculateSchedule(in);
    const int n = plain.paymentsPerYear;
    // The year that holds the last row: 482 rows at 26 a year give 481 / 26 + 1 = 19.
    const int reached = plain.msgNum == 0 ? (plain.scheduleRows - 1) / n + 1 : 0;
    // A renewal can't fall in year 1, so a plan that fails or ends within its first year gets 0.
    plan.renewalYear = std::min(reached, years) >= 2 ? between(2, std::min(reached, years)) : 0;
    return plan;
}

// The schedule of the balance left at the end of year y - 1, at the new rate over the
// years left, with the additional payments of year y on moved to its own years.
ScheduleInputs afterRenewal(const RandomPlan& plan, const ScheduleResult& renewed, Money rate) {
    const int y = plan.renewalYear;
    ScheduleInputs rest = plan.in;
    // The last row of year y - 1: a renewal in year 6 of a monthly plan reads row 60.
    rest.principal = renewed.table.at((y - 1) * renewed.paymentsPerYear, C::Balance);
    rest.ratePercent = rate;
    rest.termYears = plan.in.termYears - Money::fromInt(y - 1);
    rest.renewals.clear();
    rest.additional = {};
    for (int year = y; year <= kScheduleYears; ++year) {
        const Money amount = plan.in.additional[static_cast<size_t>(year)].amount;
        // Year y becomes year 1, so with a renewal in year 6 the additional payment of year 8
        // moves to year 3.
        rest.additional[static_cast<size_t>(year - y + 1)] = {Money::fromInt(year - y + 1), amount};
    }
    return rest;
}

}  // namespace

TEST(Renewals, EqualTheScheduleOfTheBalanceLeftAtTheNewRateOnRandomPlans) {
    std::mt19937 random(31);
    int checked = 0;
    while (checked < 1000) {
        RandomPlan plan = randomPlan(random);
        // Skipped plans don't count towards the 1,000, so that many renewals are really compared.
        if (plan.renewalYear == 0) continue;
        const Money rate =
            Money::fromUnits(std::uniform_int_distribution<int64_t>(500, 180'000)(random));
        plan.in.renewals = {{plan.renewalYear, rate}};
        const ScheduleResult renewed = calculateSchedule(plan.in);
        // The renewed schedule has to be calculated first, since this one starts from a balance in
        // its table.
        const ScheduleResult rest = calculateSchedule(afterRenewal(plan, renewed, rate));
        SCOPED_TRACE(testing::Message()
                     << "case " << checked << ": " << plan.in.principal.toFixed4().toStdString()
                     << " at " << plan.in.ratePercent.toFixed4().toStdString() << "% over "
                     << plan.in.termYears.wholePart() << " years, frequency "
                     << static_cast<int>(*plan.in.frequency) << ", renewed in year "
                     << plan.renewalYear << " at " << rate.toFixed4().toStdString() << "%");
        ASSERT_EQ(renewed.msgNum, 0);
        ASSERT_EQ(rest.msgNum, 0);
        const int before = (plan.renewalYear - 1) * renewed.paymentsPerYear;
        ASSERT_EQ(renewed.scheduleRows, before + rest.scheduleRows);
        ASSERT_EQ(renewed.renewalPeriods.size(), 1U);
        EXPECT_EQ(renewed.renewalPeriods[0].payment, rest.payment);
        EXPECT_EQ(renewed.renewalPeriods[0].rateFactor, rest.rateFactor);
        for (int row = 1; row <= rest.scheduleRows; ++row) {
            for (int c : {C::Interest, C::Principal, C::Balance}) {
                // The amounts must be equal to the last unit, without a tolerance, so both
                // schedules have to round alike in every row.
                ASSERT_EQ(renewed.table.at(before + row, c), rest.table.at(row, c))
                    << "row " << row << " of year " << plan.renewalYear << " on, column " << c;
            }
        }
        ++checked;
    }
}

TEST(Renewals, PaymentOfTheRenewedPeriodIsTheAnnuityOfTheBalanceOwing) {
    // Worked apart from the engine: 917.5273 a month at 0.10125 / 12 leaves
    // 94,267.99 after 60 payments; 6.5 % / 12 over the 240 months left gives 702.84.
    MortgageFixture f;
    f.plan.setRenewals({{6, percent("6.5")}});
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(formatNumber(f.cell(60, C::Balance), QStringLiteral("###,,###.00")),
              QStringLiteral("94,267.99"));
    ASSERT_EQ(f.result().renewalPeriods.size(), 1U);
    EXPECT_EQ(formatNumber(f.result().renewalPeriods[0].payment, QStringLiteral("###,,###.00")),
              QStringLiteral("702.84"));
    // The first period keeps its payment; the rows of the new period use the new rate.
    EXPECT_EQ(formatNumber(f.result().payment, QStringLiteral("###,,###.00")),
              QStringLiteral("917.53"));
    EXPECT_EQ(formatNumber(f.cell(61, C::Interest), QStringLiteral("###,,###.00")),
              QStringLiteral("510.62"));  // 94,267.99 x 0.065 / 12
    EXPECT_EQ(f.result().scheduleRows, 300);
    EXPECT_EQ(f.cell(300, C::Balance), Money());
    EXPECT_EQ(f.result().renewalReport, QStringLiteral("Renewals         Rate       Payment\r\n\r\n"
                                                       " Year     6    6.500%        702.84\r\n"));
}

TEST(Renewals, TwoRenewalsEachRecomputeThePayment) {
    ScheduleInputs in = plainMortgage();
    in.renewals = {{3, percent("8")}, {8, percent("12.5")}};
    const ScheduleResult result = calculateSchedule(in);
    ASSERT_EQ(result.msgNum, 0);
    ASSERT_EQ(result.renewalPeriods.size(), 2U);
    // 8 % is below the plan's 10.125 %, so the payment falls, and 12.5 % raises it again. Each new
    // payment is spread over what is left of the 25 years, so the rows still number 300.
    EXPECT_LT(result.renewalPeriods[0].payment, result.payment);
    EXPECT_GT(result.renewalPeriods[1].payment, result.renewalPeriods[0].payment);
    EXPECT_EQ(result.scheduleRows, 300);
    EXPECT_EQ(result.table.at(300, C::Balance), Money());
}

TEST(Renewals, ThatFallOutsideTheTermOrOutOfOrderFail) {
    const std::vector<Renewal> cases[] = {
        {{1, percent("6")}},                     // the first year has the plan's rate
        {{26, percent("6")}},                    // no year left
        {{5, Money()}},                          // no rate
        {{8, percent("6")}, {5, percent("7")}},  // out of order
        {{5, percent("6")}, {5, percent("7")}},  // twice
    };
    for (const std::vector<Renewal>& renewals : cases) {
        ScheduleInputs in = plainMortgage();
        in.renewals = renewals;
        EXPECT_EQ(calculateSchedule(in).msgNum, 3) << renewals.front().year;
    }
}

// The last year a renewal can start in is the year the term ends in, up to the tables' end.
TEST(Renewals, LastYearIsTheYearTheTermEndsIn) {
    const struct {
        const char* term;
        int last;
    } cases[] = {{"25", 25}, {"25.5", 26}, {"0.5", 1},   {"1", 1},
                 {"0", 0},   {"-2", 0},    {"44.5", 45}, {"60", 45}};
    for (const auto& c : cases) {
        // The term is rounded up to whole years and held between 0 and 45: 25.5 gives 26, -2 gives
        // 0 and 60 gives 45.
        EXPECT_EQ(lastRenewalYear(percent(c.term)), c.last) << c.term;
    }
    EXPECT_TRUE(renewalYearInTerm(25, percent("25")));
    EXPECT_FALSE(renewalYearInTerm(26, percent("25")));
    EXPECT_TRUE(renewalYearInTerm(26, percent("25.5")));
}

TEST(Renewals, NotReachedWhenThePlanIsPaidOffBeforeAndLeaveNoListing) {
    ScheduleInputs in = plainMortgage();
    in.frequency = PaymentFrequency::BiweeklyAcc;  // paid off in 18.54 years
    // Year 22 lies within the 25-year term, so the renewal is accepted, but the 482 payments end
    // in year 19 and it never takes effect.
    in.renewals = {{22, percent("6")}};
    const ScheduleResult result = calculateSchedule(in);
    ASSERT_EQ(result.msgNum, 0);
    EXPECT_EQ(result.scheduleRows, 482);
    EXPECT_TRUE(result.renewalPeriods.empty());
    EXPECT_TRUE(result.renewalReport.isEmpty());
}
