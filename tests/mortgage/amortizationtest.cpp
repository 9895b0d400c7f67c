#include <gtest/gtest.h>

#include <cmath>

#include "mortgagefixture.h"
#include "mortgagetexts.h"
#include "numberformat.h"

namespace {

// Reference figures (payment, interest rate factor, payments, years or months to the final
// payment, total paid, savings) of the planner's worked cases. The payments and the monthly
// total paid are the closed-form annuity P x i / (1 - (1 + i)^-n), worked independently
// in double precision: 100,000 at i = 0.10125 / 12 over 300 months gives 917.5273 and
// 275,258.20; half of it, 458.7637, is the biweekly payment; semiannual compounding,
// i = 1.050625^(1/6) - 1, gives 902.9130; 20,000 over 48 months gives 508.4531 and
// 24,405.75. The factor 0.00387476 is 1.0084375^(12 / 26.07142857) - 1. The counts of
// payments and the biweekly savings come from running the schedule row by row as the
// tables describe it (the balance after each payment until its interest turns negative),
// written apart from the engine in a short script; that run gives the total paid of the
// 500,000 case too, 1,197,544.4911. An empty text is not checked.
struct FigureCase {
    const char* name;
    int mortMode;
    const char* principal;
    const char* rate;
    int term;  // years, or months in loan mode
    const QString* compounding;
    const QString* frequency;
    int daysChoice;
    int extraYear;
    const char* extraAmount;
    const char* payment;
    const char* factor;
    int payments;
    const char* toFinal;
    const char* totalPaid;
    const char* savings;
};

const FigureCase kFigures[] = {
    {"monthly", 1, "100000", "10.125", 25, &kCompMonthly, &kFreqMonthly, 1, 0, "", "$917.53",
     "0.0084375", 300, "25.00", "$275,258.20", "$.00"},
    {"biweeklyAccelerated", 1, "100000", "10.125", 25, &kCompMonthly, &kFreqBiweeklyAcc, 1, 0, "",
     "$458.76", "0.00387476", 482, "18.54", "$220,861.40", "$54,396.79"},
    {"semiannualCompounding", 1, "100000", "10.125", 25, &kCompSemiannual, &kFreqMonthly, 1, 0, "",
     "$902.91", "", 300, "25.00", "", ""},
    {"extraInYearTwo", 1, "100000", "10.125", 25, &kCompMonthly, &kFreqMonthly, 1, 2, "10000",
     "$917.53", "0.0084375", 217, "18.08", "", ""},
    {"loan48Months", 2, "20000", "10.125", 48, &kCompMonthly, &kFreqMonthly, 1, 0, "", "$508.45",
     "0.0084375", 48, "48.00", "$24,405.75", "$.00"},
    // A total wider than its field keeps every digit (PMT(7%/12, 360, 500000) = 3,326.51).
    {"totalWiderThanItsField", 1, "500000", "7", 30, &kCompMonthly, &kFreqMonthly, 1, 0, "",
     "$3,326.51", "0.00583333", 360, "30.00", "$1,197,544.49", "$.00"},
};

void expectText(const QString& actual, const char* expected, const char* what) {
    if (*expected == '\0') return;
    EXPECT_EQ(actual.trimmed(), QString::fromLatin1(expected)) << what;
}

class Figures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(Figures, MatchTheReferenceTables) {
    const FigureCase& c = GetParam();
    MortgageFixture f;
    if (c.mortMode == 2) {
        f.setLoan(c.principal, c.rate, c.term);
    } else {
        f.setInputs(c.principal, c.rate, QByteArray::number(c.term).constData());
    }
    applyDaysChoice(f.mortgage, c.daysChoice);
    if (c.extraYear > 0) f.setExtra(c.extraYear, c.extraAmount);
    ASSERT_TRUE(f.calculate(*c.frequency, *c.compounding));
    EXPECT_TRUE(f.reporter.messages.empty());

    const MortgageSummaryTexts t = summaryTexts(f.state, f.mortgage);
    expectText(t.InMonthPI, c.payment, "payment");
    expectText(t.PeriodicR, c.factor, "factor");
    expectText(t.EndMortYear, c.toFinal, "to final");
    expectText(t.AllPayments, c.totalPaid, "total paid");
    expectText(t.TotSavd, c.savings, "savings");
    EXPECT_EQ(f.mortgage.ScheduleRows, c.payments);
    EXPECT_EQ(f.mortgage.LastRow, c.payments);
    EXPECT_EQ(f.state.GraphPoints, c.payments + 1);

    // The last row: balance exactly 0, its principal the balance before it, the cumulative
    // figures carried on, and the cumulative principal the whole principal.
    const int k = c.payments;
    EXPECT_EQ(f.cell(k, 4), Money());
    EXPECT_EQ(f.cell(k, 3), f.cell(k - 1, 4));
    EXPECT_EQ(f.cell(k, 5), f.cell(k - 1, 5) + f.cell(k, 2));
    EXPECT_EQ(f.cell(k, 6), f.state.PlanInputs[1]);
    EXPECT_GT(f.cell(k, 2), Money());
    EXPECT_EQ(f.mortgage.TotalPaid, f.cell(k, 5) + f.cell(k, 6));
}

INSTANTIATE_TEST_SUITE_P(Amortization, Figures, ::testing::ValuesIn(kFigures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Amortization, SummaryFieldsAsTheWindowShowsThem) {
    MortgageFixture f;
    applyDaysChoice(f.mortgage, 0);
    ASSERT_TRUE(f.calculate(kFreqBiweeklyAcc));
    const MortgageSummaryTexts t = summaryTexts(f.state, f.mortgage);
    EXPECT_EQ(t.InDays, QStringLiteral("365.25"));
    EXPECT_EQ(t.NumPmtsYear, QStringLiteral("          26"));
    EXPECT_EQ(t.InMonthPI.size(), 12);
    EXPECT_EQ(t.EndMortYear.size(), 12);

    applyDaysChoice(f.mortgage, 2);
    ASSERT_TRUE(f.calculate(kFreqOneWeek));
    EXPECT_EQ(summaryTexts(f.state, f.mortgage).InDays, QStringLiteral("364"));
    ASSERT_TRUE(f.calculate(kFreqSemimonthly));
    EXPECT_EQ(summaryTexts(f.state, f.mortgage).InDays, QStringLiteral("Normal"));
}

TEST(Amortization, SummaryFiguresWiderThanTheirFieldKeepEveryDigit) {
    MortgageFixture f;
    // 500,000 at 7 %: the last reference case above. 999,999,999,999.99 at 10.125 %: the
    // closed-form payment is 9,175,273,207.6276, and the independent row-by-row run totals
    // 2,752,581,962,288.2666.
    f.state.settings.currencySymbol = QStringLiteral("kr");
    f.setInputs("500000", "7", "30");
    ASSERT_TRUE(f.calculate(kFreqMonthly));
    EXPECT_EQ(summaryTexts(f.state, f.mortgage).AllPayments, QStringLiteral("kr1,197,544.49"));

    f.state.settings.currencySymbol = QStringLiteral("$");
    f.setInputs("999999999999.99", "10.125", "25");
    ASSERT_TRUE(f.calculate(kFreqMonthly));
    const MortgageSummaryTexts t = summaryTexts(f.state, f.mortgage);
    EXPECT_EQ(t.InMonthPI, QStringLiteral("$9,175,273,207.63"));
    EXPECT_EQ(t.AllPayments, QStringLiteral("$2,752,581,962,288.27"));
}

TEST(Amortization, SetsTheHandOverAndLeavesTheWindowsFlagsAlone) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    EXPECT_TRUE(f.mortgage.RatesKnown);
    EXPECT_TRUE(f.mortgage.PaymentKnown);
    // Resetting them is the window's part (MortgageWindowTest).
    EXPECT_EQ(f.state.PaymentsPerYear, 12);
    EXPECT_EQ(f.state.YearsToFinal, 25.0F);
    EXPECT_EQ(f.state.GraphTitle, QStringLiteral("Mortgage balance at start of each Year"));

    f.setLoan("20000", "10.125", 48);
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(f.state.GraphTitle, QStringLiteral("Personal Loan balance at start of each Year"));
}

// The engine alone: plain values in, the schedule and how far it came out.
TEST(Amortization, EngineTakesPlainInputs) {
    ScheduleInputs in;
    Money::parse(QStringLiteral("100000"), &in.principal);
    Money::parse(QStringLiteral("10.125"), &in.ratePercent);
    in.termYears = Money::fromInt(25);
    in.everyPayment = true;
    in.additional[2] = {Money::fromInt(2), Money::fromInt(10000)};
    in.additional[5] = {Money::fromInt(5), Money::fromInt(500)};
    in.additionalCount = 2;
    const ScheduleResult result = calculateSchedule(in);
    EXPECT_EQ(result.msgNum, 0);
    EXPECT_EQ(result.listedYears, (std::vector<int>{2, 5}));
    EXPECT_EQ(result.appliedCount, 2);
    EXPECT_EQ(result.table.at(13, ScheduleColumn::Payment), Money::fromInt(13));
    EXPECT_EQ(result.table.at(result.lastRow, ScheduleColumn::Balance), Money());

    // A rate of 0 gets as far as the rates; the payment is 0/0.
    in.ratePercent = Money();
    const ScheduleResult failed = calculateSchedule(in);
    EXPECT_EQ(failed.msgNum, 3);
    EXPECT_TRUE(failed.ratesKnown);
    EXPECT_FALSE(failed.paymentKnown);
    EXPECT_EQ(failed.graphPoints, 0);

    // A list text none of the choices matches fails as the old text did.
    in.ratePercent = Money::fromInt(10);
    in.frequency = frequencyFromText(QStringLiteral("Monthly"));
    EXPECT_EQ(calculateSchedule(in).msgNum, 3);
    EXPECT_EQ(frequencyFromText(kFreqWeeklyAcc), PaymentFrequency::WeeklyAcc);
    EXPECT_EQ(compoundingFromText(kCompAnnual), Compounding::Annual);
}

TEST(Amortization, EveryPaymentRowsCarryTheirYear) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(f.fixed(1, 0), QStringLiteral("1.0000"));
    EXPECT_EQ(f.fixed(12, 0), QStringLiteral("1.0000"));
    EXPECT_EQ(f.fixed(13, 0), QStringLiteral("2.0000"));
    EXPECT_EQ(f.fixed(300, 0), QStringLiteral("25.0000"));
    EXPECT_EQ(f.fixed(13, 1), QStringLiteral("13.0000"));
    EXPECT_EQ(f.fixed(1, 2), QStringLiteral("843.7500"));  // 100,000 x 0.0084375
    EXPECT_EQ(f.cell(1, 7), Money());
}

TEST(AdditionalPayments, AddedToThePrincipalOfTheFirstPaymentOfTheYear) {
    MortgageFixture plain;
    ASSERT_TRUE(plain.calculate());
    MortgageFixture f;
    f.setExtra(2, "10000");
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(f.cell(12, 3), plain.cell(12, 3));
    EXPECT_EQ(f.cell(13, 3), plain.cell(13, 3) + Money::fromInt(10000));
    EXPECT_EQ(f.cell(13, 4), plain.cell(13, 4) - Money::fromInt(10000));
    EXPECT_EQ(f.mortgage.AppliedPrePays, 1);
    EXPECT_EQ(f.mortgage.PrePayListed, 1);
    EXPECT_EQ(f.mortgage.PrePayReport, QStringLiteral("Additional  Payments     Applied\r\n\r\n"
                                                      " Year     2             10,000.00\r\n"));
}

TEST(AdditionalPayments, NotSmallerThanTheBalanceLessThePreviousPrincipalIsIgnored) {
    MortgageFixture plain;
    ASSERT_TRUE(plain.calculate());
    const Money limit = plain.cell(12, 4) - plain.cell(12, 3);

    MortgageFixture equal;
    equal.mortgage.PrePayTable.at(2, 1) = Money::fromInt(2);
    equal.mortgage.PrePayTable.at(2, 2) = limit;
    equal.mortgage.PrePayCount = 1;
    ASSERT_TRUE(equal.calculate());
    EXPECT_EQ(equal.mortgage.AppliedPrePays, 0);
    EXPECT_EQ(equal.cell(13, 3), plain.cell(13, 3));
    EXPECT_EQ(equal.mortgage.ScheduleRows, 300);
    EXPECT_EQ(equal.mortgage.PrePayReport,
              QStringLiteral("Additional  Payments     Applied\r\n\r\n"));
    EXPECT_EQ(equal.mortgage.PrePayListed, 0);

    MortgageFixture below;
    below.mortgage.PrePayTable.at(2, 1) = Money::fromInt(2);
    below.mortgage.PrePayTable.at(2, 2) = limit - Money::fromUnits(1);
    below.mortgage.PrePayCount = 1;
    ASSERT_TRUE(below.calculate());
    EXPECT_EQ(below.mortgage.AppliedPrePays, 1);
    // The payment then pays off all but the next principal, so it is the last one.
    EXPECT_EQ(below.mortgage.ScheduleRows, 13);
    EXPECT_EQ(below.cell(13, 3), plain.cell(12, 4));
    EXPECT_EQ(below.cell(13, 4), Money());
}

TEST(AdditionalPayments, ListingNamesExactlyTheAppliedYears) {
    MortgageFixture f;
    f.setExtra(2, "200000");  // more than is owed: ignored
    f.setExtra(3, "1234.5");
    f.setExtra(5, "500");
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(f.mortgage.PrePayCount, 3);
    EXPECT_EQ(f.mortgage.AppliedPrePays, 2);
    EXPECT_EQ(f.mortgage.PrePayListed, 2);
    EXPECT_EQ(f.mortgage.PrePayReport, QStringLiteral("Additional  Payments     Applied\r\n\r\n"
                                                      " Year     3              1,234.50\r\n"
                                                      " Year     5                500.00\r\n"));
}

TEST(AdditionalPayments, EveryStartOfYearRoundsThePrincipalToFourPlaces) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    // Payment 13's principal is A - I rounded at the start of year 2 (a zero amount added).
    const double interest = f.mortgage.RateFactor * f.cell(12, 4).toDouble();
    EXPECT_EQ(f.cell(13, 3), Money::fromDouble(f.mortgage.Payment - interest));
    EXPECT_TRUE(f.mortgage.PrePayReport.isEmpty());
}

TEST(PaymentDates, SemimonthlyAlternatesMonthsAndFourteenDays) {
    MortgageFixture f;
    f.mortgage.ShowDates = 1;
    f.state.FirstPayDate = QStringLiteral("3/5/2025");
    ASSERT_TRUE(f.calculate(kFreqSemimonthly));
    const QDate expected[] = {{2025, 3, 5},  {2025, 3, 19}, {2025, 4, 5},
                              {2025, 4, 19}, {2025, 5, 5},  {2025, 5, 19}};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(cellToDate(f.cell(i, 7)), expected[i - 1]) << i;
    EXPECT_EQ(f.cell(1, 0), Money());  // no year numbers with dates
}

TEST(PaymentDates, WeeklyAndTwoWeeklyCountDays) {
    MortgageFixture f;
    f.mortgage.ShowDates = 1;
    f.state.FirstPayDate = QStringLiteral("12/25/2025");
    // Payment i falls 14 (i - 1) or 7 (i - 1) days after the first, counted on a calendar.
    ASSERT_TRUE(f.calculate(kFreqTwoWeeks));
    EXPECT_EQ(cellToDate(f.cell(1, 7)), QDate(2025, 12, 25));
    EXPECT_EQ(cellToDate(f.cell(2, 7)), QDate(2026, 1, 8));  // 14 days on
    ASSERT_TRUE(f.calculate(kFreqBiweeklyAcc));
    EXPECT_EQ(cellToDate(f.cell(100, 7)), QDate(2025, 12, 25).addDays(14 * 99));
    ASSERT_TRUE(f.calculate(kFreqWeeklyAcc));
    EXPECT_EQ(cellToDate(f.cell(3, 7)), QDate(2026, 1, 8));  // 2 x 7 days on
    ASSERT_TRUE(f.calculate(kFreqOneWeek));
    EXPECT_EQ(cellToDate(f.cell(53, 7)), QDate(2026, 12, 24));  // 52 x 7 = 364 days on
}

TEST(PaymentDates, MonthlyCountsFromTheFirstDate) {
    MortgageFixture f;
    f.mortgage.ShowDates = 1;
    f.state.FirstPayDate = QStringLiteral("2024-01-31");
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(cellToDate(f.cell(1, 7)), QDate(2024, 1, 31));
    EXPECT_EQ(cellToDate(f.cell(2, 7)), QDate(2024, 2, 29));
    EXPECT_EQ(cellToDate(f.cell(3, 7)), QDate(2024, 3, 31));
    EXPECT_EQ(cellToDate(f.cell(14, 7)), QDate(2025, 2, 28));    // 13 months on
    EXPECT_EQ(cellToDate(f.cell(300, 7)), QDate(2048, 12, 31));  // 299 months on
}

TEST(AnnualMode, SumsEachYearAndRewritesTheTable) {
    MortgageFixture every;
    ASSERT_TRUE(every.calculate(kFreqBiweeklyAcc));
    // The biweekly reference case above: 482 payments, 18.54 years, so 19 year rows.
    ASSERT_EQ(every.mortgage.ScheduleRows, 482);

    MortgageFixture f;
    f.state.SubMode = 1;
    f.mortgage.ShowDates = 1;
    f.state.FirstPayDate = QStringLiteral("1/31/2024");
    ASSERT_TRUE(f.calculate(kFreqBiweeklyAcc));
    EXPECT_EQ(f.mortgage.LastRow, 19);
    EXPECT_EQ(f.mortgage.ScheduleRows, 482);
    EXPECT_EQ(f.state.GraphPoints, 19);
    for (int y = 1; y <= 19; ++y) {
        Money interest;
        Money principal;
        const int last = std::min(26 * y, 482);
        for (int row = 26 * (y - 1) + 1; row <= last; ++row) {
            interest += every.cell(row, 2);
            principal += every.cell(row, 3);
        }
        EXPECT_EQ(f.cell(y, 1), Money::fromInt(y));
        EXPECT_EQ(f.cell(y, 2), interest) << y;
        EXPECT_EQ(f.cell(y, 3), principal) << y;
        for (int c = 4; c <= 6; ++c) EXPECT_EQ(f.cell(y, c), every.cell(last, c)) << y;
        EXPECT_EQ(f.cell(y, 0), Money());
        EXPECT_EQ(cellToDate(f.cell(y, 7)), QDate(2024, 1, 31).addMonths(12 * (y - 1)));
        EXPECT_EQ(f.mortgage.AnnualTable.at(y, 2), interest);
    }
    EXPECT_EQ(f.cell(19, 4), Money());
    EXPECT_EQ(f.mortgage.TotalPaid, every.mortgage.TotalPaid);
    EXPECT_EQ(summaryTexts(f.state, f.mortgage).EndMortYear.trimmed(), QStringLiteral("18.54"));
}

TEST(AnnualMode, NeverSumsRowsOfAnEarlierLongerSchedule) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());  // 300 rows stay behind
    f.setLoan("20000", "10.125", 2);
    f.state.SubMode = 1;
    ASSERT_TRUE(f.calculate());
    EXPECT_EQ(f.mortgage.LastRow, 1);
    EXPECT_EQ(f.cell(1, 3), Money::fromInt(20000));
    EXPECT_EQ(f.cell(1, 4), Money());
    EXPECT_EQ(f.cell(1, 6), Money::fromInt(20000));
}

// Short loans whose term in years rounds up at four places: the run limit ends them with
// money still owed, and the last row takes it.
TEST(LastRow, ShortLoansEndAtZero) {
    const struct {
        const char* principal;
        int months;
    } cases[] = {{"20000", 2}, {"100000", 5}, {"20000", 1}, {"5000", 7}};
    for (const auto& c : cases) {
        MortgageFixture f;
        f.setLoan(c.principal, "10.125", c.months);
        ASSERT_TRUE(f.calculate()) << c.months;
        const int k = f.mortgage.ScheduleRows;
        EXPECT_EQ(k, c.months);
        EXPECT_EQ(f.cell(k, 4), Money()) << c.months;
        EXPECT_EQ(f.cell(k, 6), f.state.PlanInputs[1]) << c.months;
        EXPECT_EQ(f.cell(k, 3), k == 1 ? f.state.PlanInputs[1] : f.cell(k - 1, 4)) << c.months;
    }
}

TEST(Savings, BelowTenAndNegativeShowAsZero) {
    // The plain monthly schedule pays its normal total give or take rounding: just below
    // it at 5 %, just above it at 10.125 %.
    const struct {
        const char* rate;
        bool positive;
    } cases[] = {{"5", true}, {"10.125", false}};
    for (const auto& c : cases) {
        MortgageFixture f;
        f.setInputs("100000", c.rate, "25");
        ASSERT_TRUE(f.calculate());
        const double difference = f.mortgage.NormalTotal - f.mortgage.TotalPaid.toDouble();
        EXPECT_EQ(difference > 0.0, c.positive) << c.rate;
        EXPECT_LT(std::abs(difference), 10.0) << c.rate;
        EXPECT_EQ(f.mortgage.Savings, 0.0) << c.rate;
        EXPECT_EQ(summaryTexts(f.state, f.mortgage).TotSavd.trimmed(), QStringLiteral("$.00"));
    }
}

TEST(DaysInYear, ActsOnlyOnWeeklyAndTwoWeeklyPayments) {
    MortgageFixture f;
    ASSERT_TRUE(f.calculate(kFreqSemimonthly));
    const double semimonthly = f.mortgage.RateFactor;
    ASSERT_TRUE(f.calculate(kFreqTwoWeeks));
    const double twoWeeks365 = f.mortgage.RateFactor;
    applyDaysChoice(f.mortgage, 2);
    EXPECT_EQ(f.mortgage.DaysInYear, 364.0F);
    ASSERT_TRUE(f.calculate(kFreqTwoWeeks));
    EXPECT_EQ(f.mortgage.RateFactor, std::pow(1.0 + 0.10125 / 12, 12.0 / 26.0) - 1.0);
    EXPECT_NE(f.mortgage.RateFactor, twoWeeks365);
    ASSERT_TRUE(f.calculate(kFreqSemimonthly));
    EXPECT_EQ(f.mortgage.RateFactor, semimonthly);
    applyDaysChoice(f.mortgage, 4);
    EXPECT_EQ(f.mortgage.DaysChoice, 0);
    EXPECT_EQ(f.mortgage.WeeklyFactor, 52.17857143);  // the table's 365.25 row: 365.25 / 7
}

struct FailureCase {
    const char* name;
    const char* principal;
    const char* rate;
    const char* years;
    const QString* frequency;
    const QString* compounding;
    int mortMode;
    int message;
};

const QString kUnknownText = QStringLiteral("Monthly");

const FailureCase kFailures[] = {
    {"rateZero", "100000", "0", "25", &kFreqMonthly, &kCompMonthly, 1, 3},
    {"termZero", "100000", "10.125", "0", &kFreqMonthly, &kCompMonthly, 1, 3},
    {"unknownFrequency", "100000", "10.125", "25", &kUnknownText, &kCompMonthly, 1, 3},
    {"unknownCompounding", "100000", "10.125", "25", &kFreqMonthly, &kUnknownText, 1, 3},
    // Nothing borrowed (an empty box gives 0), at any frequency: before, such a schedule
    // ran to its limit, past 2100 weekly rows or year 45 at 24 payments a year.
    {"principalZero", "0", "10.125", "25", &kFreqMonthly, &kCompMonthly, 1, 3},
    {"principalZeroWeekly", "0", "10.125", "40", &kFreqOneWeek, &kCompMonthly, 1, 3},
    {"principalZeroSemimonthly", "0", "10.125", "40", &kFreqSemimonthly, &kCompMonthly, 1, 3},
    // At 150 % over 25 years the principal part of each payment is lost in the rounding:
    // the run limit comes with the whole principal still owed.
    {"rateTooHighToPayDown", "100000", "150", "25", &kFreqMonthly, &kCompMonthly, 1, 3},
    {"rateTooHighToPayDownAnnual", "100000", "150", "30", &kFreqMonthly, &kCompQuarterly, 1, 3},
    {"mortgageOf41Years", "100000", "10.125", "41", &kFreqMonthly, &kCompMonthly, 1, 5},
    {"mortgageLimitBeforeTexts", "100000", "10.125", "41", &kUnknownText, &kCompMonthly, 1, 5},
    {"loanOf481Months", "20000", "10.125", "40.0833", &kFreqMonthly, &kCompMonthly, 2, 5},
    {"hugeRate", "100000", "999999999999", "25", &kFreqMonthly, &kCompMonthly, 1, 3},
};

class Failures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failures, ReportTheirMessageAndLeaveNoResults) {
    const FailureCase& c = GetParam();
    MortgageFixture f;
    ASSERT_TRUE(f.calculate());
    ASSERT_GT(f.state.GraphPoints, 0);
    f.state.MortMode = c.mortMode;
    f.setInputs(c.principal, c.rate, c.years);
    EXPECT_FALSE(f.calculate(*c.frequency, *c.compounding));
    EXPECT_EQ(f.reporter.messages, std::vector<int>{c.message});
    EXPECT_EQ(f.state.GraphPoints, 0);
}

INSTANTIATE_TEST_SUITE_P(Amortization, Failures, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Amortization, LimitsAreInclusive) {
    MortgageFixture f;
    f.setInputs("100000", "10.125", "40");
    EXPECT_TRUE(f.calculate(kFreqWeeklyAcc));
    f.setLoan("20000", "10.125", 480);
    EXPECT_TRUE(f.calculate());
    EXPECT_EQ(f.mortgage.ScheduleRows, 480);
}

TEST(Amortization, BadFirstDateFailsOnlyWhenDatesAreWanted) {
    MortgageFixture f;
    f.state.FirstPayDate = QStringLiteral("someday");
    EXPECT_TRUE(f.calculate());
    f.mortgage.ShowDates = 1;
    EXPECT_FALSE(f.calculate());
    EXPECT_EQ(f.reporter.messages, std::vector<int>{3});
    f.state.SubMode = 1;
    EXPECT_FALSE(f.calculate());
}

}  // namespace

namespace {

// The schedule counts payments to find the start of each year; over the whole capacity
// this is the single-precision test the tables always used.
TEST(Amortization, YearStartsAreTheMultiplesOfThePaymentsPerYear) {
    for (int n : {12, 24, 26, 52}) {
        for (int i = 1; i <= kScheduleRows + 1; ++i) {
            EXPECT_EQ(opensYear(i, n), (i - 1) % n == 0) << i << " " << n;
        }
    }
}

}  // namespace
