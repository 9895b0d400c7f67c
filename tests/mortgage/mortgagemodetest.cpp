/*
 * Pins the fixed texts and opening values of the mortgage and loan modes: quick help, titles, term
 * lists, opening principal and the heading of the first column. The quick help is split at its CR
 * LF breaks and checked by line index, so a break added or lost shows up as a shifted line even
 * where the wording is unchanged.
 */
#include <gtest/gtest.h>

#include "mortgagemode.h"

namespace {

TEST(QuickHelp, MortgageTextHasItsLineBreaks) {
    const QStringList lines = quickHelpText(MortgageMode::Mortgage).split(u"\r\n"_qs);
    // 13 entries followed by 28 breaks in all.
    ASSERT_EQ(lines.size(), 29);
    EXPECT_EQ(
        lines[0],
        u"Click any yellow box and type in numbers, deletes previous ones.  For results click Calculate."_qs);
    EXPECT_EQ(lines[1],
              u"                             Press F1 key for more detailed information."_qs);
    EXPECT_EQ(lines[3], u"100,000.00"_qs);  // facing the principal box
    EXPECT_EQ(lines[7], u"       6.125"_qs);
    EXPECT_EQ(lines[11], u"           25"_qs);
    EXPECT_EQ(lines[14], u"Click down arrow to select different compound interest periods."_qs);
    // The last line with text: the two closing breaks leave items 27 and 28 empty, which makes up
    // the 29.
    EXPECT_EQ(lines[26],
              u"Show payments. Click option to show All payments or just the Annual totals."_qs);
    EXPECT_TRUE(quickHelpText(MortgageMode::Mortgage).endsWith(u"totals.\r\n\r\n"_qs));
}

TEST(QuickHelp, LoanTextHasItsLineBreaks) {
    const QStringList lines = quickHelpText(MortgageMode::Loan).split(u"\r\n"_qs);
    ASSERT_EQ(lines.size(), 31);  // 30 breaks
    EXPECT_EQ(lines[3], u"10,000.00"_qs);
    // The samples stand one space further left than in the mortgage text, here and at the term.
    EXPECT_EQ(lines[7], u"      6.125"_qs);
    EXPECT_EQ(lines[11], u"          60"_qs);
    EXPECT_EQ(lines[15], u"Monthly.   Almost all Loans are based on monthly compounding."_qs);
    EXPECT_EQ(lines[18],
              u"Monthly.   All Loans are based on one payment each month, 12 payments each"_qs);
    EXPECT_EQ(lines[19],
              u"               year during the payback period. Same as a Normal mortgage."_qs);
    EXPECT_EQ(lines[22], u"        numbers."_qs);
    EXPECT_EQ(lines[28],
              u"Show Payments. Click option to show All payments or just the Annual totals."_qs);
}

TEST(ModeTexts, DifferByMode) {
    const MortgageModeTexts& mortgage = mortgageModeTexts(MortgageMode::Mortgage);
    const MortgageModeTexts& loan = mortgageModeTexts(MortgageMode::Loan);
    EXPECT_EQ(mortgage.title, u"Mortgage Tables"_qs);
    EXPECT_EQ(loan.title, u"Personal Loan Tables"_qs);
    EXPECT_EQ(mortgage.termList, (QStringList{u"25"_qs, u"30"_qs, u"40"_qs}));
    EXPECT_EQ(loan.termList, (QStringList{u"24"_qs, u"36"_qs, u"48"_qs, u"60"_qs}));
    // The loan list above is in months but this value is in years: 4.0000 is the 48 of that list.
    EXPECT_EQ(loan.termYears.toFixed4(), u"4.0000"_qs);
    // Three blanks lead both amounts whatever their length (14 characters here, 13 for the loan),
    // so they are not aligned to a common width.
    EXPECT_EQ(openingPrincipalText(MortgageMode::Mortgage, u"$"_qs), u"   $100,000.00"_qs);
    EXPECT_EQ(openingPrincipalText(MortgageMode::Loan, u"\u00a3"_qs), u"   \u00a320,000.00"_qs);
    EXPECT_EQ(loan.firstHeading, u" Year Number"_qs);
}

TEST(ModeTexts, FirstColumnHeadingFollowsModeAndDates) {
    EXPECT_EQ(firstColumnHeading(TableMode::EveryPayment, false), u"  Payment   No.  Year"_qs);
    EXPECT_EQ(firstColumnHeading(TableMode::AnnualTotals, false), u" Payment  Year"_qs);
    EXPECT_EQ(firstColumnHeading(TableMode::EveryPayment, true), u" Payment  Date"_qs);
    // Year rows keep their heading when dates are on; the dates change only the heading of the
    // every-payment table.
    EXPECT_EQ(firstColumnHeading(TableMode::AnnualTotals, true), u" Payment  Year"_qs);
}

}  // namespace
