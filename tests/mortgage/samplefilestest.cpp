#include <gtest/gtest.h>

#include "besideprogram.h"
#include "mortgagefile.h"
#include "mortgagefixture.h"
#include "mortgagetexts.h"

namespace {

// The planner after opening `name` beside the program and calculating it as Open does.
struct OpenedSample : MortgageFixture {
    explicit OpenedSample(const char* name, int mode) {
        QString reason;
        record = open(besideProgram(name), mode, &reason);
        EXPECT_TRUE(record.has_value()) << name << ": " << reason.toStdString();
        if (record) calculated = calculate(record->frequency, record->compounding);
    }

    std::optional<MortgageFileRecord> record;
    bool calculated = false;
};

}  // namespace

TEST(SampleFiles, TheMortgageSampleIsAnAcceleratedMortgageWithOneAdditionalPayment) {
    OpenedSample sample("Sample.UMD", 1);
    ASSERT_TRUE(sample.calculated);
    EXPECT_EQ(sample.record->compounding, kCompSemiannual);
    EXPECT_EQ(sample.record->frequency, kFreqBiweeklyAcc);
    EXPECT_EQ((sample.plan.everyPayment() ? 2 : 1), 1);
    EXPECT_EQ(sample.result().appliedCount, 1);
    EXPECT_EQ(sample.plan.additionalPayments().at(3, 2), Money::fromInt(5000));

    const MortgageSummaryTexts texts = summaryTexts(sample.plan, u"$"_qs);
    // 250,000 over 25 years at 5.25 % compounded twice a year: the monthly payment is
    // P i / (1 - (1 + i)^-300) with i = 1.02625^(1/6) - 1, 1,489.795 (a spreadsheet's
    // PMT gives the same); the accelerated biweekly payment is half of it.
    EXPECT_EQ(texts.InMonthPI.trimmed(), QStringLiteral("$744.90"));
    EXPECT_EQ(texts.NumPmtsYear.trimmed(), QStringLiteral("26"));
    // Paying faster and once more ends it well before the 25 years.
    const double years = texts.EndMortYear.trimmed().toDouble();
    EXPECT_GT(years, 18.0);
    EXPECT_LT(years, 23.0);

    // A year row per year (columns: year, interest, principal, balance, and the sums of
    // interest and principal so far): the principal paid adds up to the loan and the balance to 0.
    const int last = sample.result().lastRow;
    EXPECT_EQ(sample.cell(last, 4), Money());
    EXPECT_EQ(sample.cell(last, 6), Money::fromInt(250000));
    // The third year's principal holds the additional 5,000.
    EXPECT_GT(sample.cell(3, 3), sample.cell(2, 3) + Money::fromInt(5000));
    EXPECT_LT(sample.cell(3, 3), sample.cell(4, 3) + Money::fromInt(5000));
}

TEST(SampleFiles, TheLoanSampleIsAFourYearCarLoanWithPaymentDates) {
    OpenedSample sample("Sample.ULD", 2);
    ASSERT_TRUE(sample.calculated);
    EXPECT_EQ((sample.plan.isLoan() ? 2 : 1), 2);
    EXPECT_EQ((sample.plan.everyPayment() ? 2 : 1), 2);
    EXPECT_EQ((sample.plan.showDates() ? 1 : 0), 1);
    EXPECT_EQ(termBoxText(sample.plan).trimmed(), QStringLiteral("48"));

    const MortgageSummaryTexts texts = summaryTexts(sample.plan, u"$"_qs);
    // 28,000 over 48 months at 7.9 % a year compounded monthly: P r / (1 - (1 + r)^-48)
    // with r = 0.079 / 12 gives 682.248 (a spreadsheet's PMT(7.9%/12, 48, -28000)).
    EXPECT_EQ(texts.InMonthPI.trimmed(), QStringLiteral("$682.25"));
    EXPECT_EQ(texts.EndMortYear.trimmed(), QStringLiteral("48.00"));

    // One row per payment, dated a month apart from the first of February 2027.
    EXPECT_EQ(sample.result().lastRow, 48);
    EXPECT_EQ(cellToDate(sample.cell(1, 7)), QDate(2027, 2, 1));
    EXPECT_EQ(cellToDate(sample.cell(48, 7)), QDate(2031, 1, 1));
    EXPECT_EQ(sample.cell(48, 4), Money());
    EXPECT_EQ(sample.cell(48, 6), Money::fromInt(28000));
    // The first month's interest: 28,000 x 0.079 / 12.
    EXPECT_EQ(sample.cell(1, 2).toFixed4().left(6), QStringLiteral("184.33"));
}
