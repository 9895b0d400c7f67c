/*
 * Prints calculated schedules into a TextPrinter, which keeps each page as a list of lines, and
 * compares those lines to pin columns, blank lines, page breaks and closing blocks. A test sets
 * the inputs, dates, additional payments and renewals first, then calls calculate(), then print();
 * without a schedule nothing is printed. The first page has 24 lines before its first row and
 * later pages have 6, and the row and page numbers expected below follow from that. Lines are
 * indexed from 0, while columns() counts from 1.
 */
#include <gtest/gtest.h>

#include "mortgagefixture.h"
#include "mortgageprintout.h"
#include "numberformat.h"
#include "rightalign.h"
#include "textprinter.h"

namespace {

// Printed from column 2, so it ends in column 76.
const QString kRule = QString(75, u'_');
// The upper heading line, which goes with each of the three lower ones below.
const QString kHeadingA =
    QStringLiteral(" Payment    Interest   Principal     Remaining    Cumulative     Cumulative");
// For the table of every payment without dates; the next two are for year rows and for payments
// shown by date.
const QString kHeadingNumber =
    QStringLiteral("No. Year     Payment     Payment       Balance      Interest      Principal");
const QString kHeadingYear =
    QStringLiteral("  Year       Payment     Payment       Balance      Interest      Principal");
const QString kHeadingDate =
    QStringLiteral("   Date      Payment     Payment       Balance      Interest      Principal");

// A line with each text starting at its column (counted from 1).
QString columns(std::initializer_list<std::pair<int, QString>> items) {
    QString line;
    for (const auto& [column, text] : items) {
        // Pads with blanks up to the column but never cuts, so the items must come in rising order
        // and must not overlap. For {2, "Normal"} and {9, ...} the line is 7 characters long, is
        // padded to 8, and the second text starts at column 9.
        line = line.leftJustified(column - 1, u' ');
        line += text;
    }
    return line;
}

QString pageLine(int page) { return columns({{40, QStringLiteral("Page %1").arg(page)}}); }

// Joins a plan and its own printer, so a test that needs a second printout makes another object
// and starts with no pages.
struct Printout : MortgageFixture {
    PrintOutcome print(int fontChoice = 0) {
        state.settings.printerFontChoice = fontChoice;
        return PrintSchedule(state, mortgage, kCompMonthly, frequency, printer,
                             QStringLiteral("Our first house"));
    }
    const QStringList& page(size_t i) const { return printer.pages().at(i); }
    // Index of the row that starts with payment `number` on a page, -1 when absent.
    static int rowOf(const QStringList& page, int number) {
        // The number is right-aligned in four places after one blank: 29 is looked for behind
        // three blanks, 300 behind two.
        const QString start = QStringLiteral(" %1").arg(number, 4);
        for (int i = 0; i < page.size(); ++i) {
            // The length is tested before index 5 is read, and it also passes over short lines.
            // The blank at index 5 makes sure that the number ends there.
            if (page[i].startsWith(start) && page[i].size() > 20 && page[i][5] == u' ') return i;
        }
        return -1;
    }

    // The frequency is given to the printout as text, apart from the calculation. It agrees with
    // the default of calculate(), so a test that calculates with another one has to set it here
    // too.
    QString frequency = kFreqMonthly;
    TextPrinter printer;
};

TEST(MortgagePrintout, HeaderInputsAndResultsOfTheDefaultMortgage) {
    Printout p;
    // Asks for year rows; it has to be set before calculate(), which builds the table.
    p.state.SubMode = 1;
    ASSERT_TRUE(p.calculate());
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    ASSERT_EQ(p.printer.pages().size(), 1U);
    const QStringList expected = {
        QString(),
        QStringLiteral(" Our first house"),
        QString(),
        columns({{32, QStringLiteral(" Mortgage Table")}}),
        columns({{2, kRule}}),
        QString(),
        QStringLiteral(" Principal      Annual        Amortization   Interest           Frequency"),
        QStringLiteral(
            " amount of      interest      period in      compounding        and type of"),
        QStringLiteral(
            " mortgage.      rate(%).      years.         periods in year.   each payment"),
        QString(),
        columns({{2, QStringLiteral("$100,000.00")},
                 {15, QStringLiteral("  10.125%")},
                 {29, QStringLiteral("  25")},
                 {40, QStringLiteral("         Monthly")},
                 {61, QStringLiteral("         Monthly")}}),
        columns({{2, kRule}}),
        QString(),
        QStringLiteral(
            " Days   Interest    No. of     No. years  Principal   Total paid    Total of"),
        QStringLiteral(
            " in     rate        payments   to final   + Interest  over life     interest"),
        QStringLiteral(
            " year   factor      each year  payment    payment     of mortgage   savings"),
        QString(),
        columns({{2, QStringLiteral("Normal")},
                 {9, QStringLiteral(" 0.0084375")},
                 {19, QStringLiteral("  12.00")},
                 {31, QStringLiteral(" 25.00")},
                 {40, QStringLiteral("   $917.53")},
                 {53, QStringLiteral(" $275,258.20")},
                 {65, QStringLiteral("        $.00")}}),
        columns({{2, kRule}}),
        QString(),
        columns({{2, kHeadingA}}),
        columns({{2, kHeadingYear}}),
        columns({{2, kRule}}),
        QString(),
    };
    const QStringList& page = p.page(0);
    // Stops here if lines are lacking, since the loop reads the page by the indexes of the
    // expected list.
    ASSERT_GE(page.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(page[i], expected[i]) << i;

    // Annual mode: 25 year rows on the one page, then the rule, an empty line and the totals.
    // Year 1 sums payments 1 to 12 of 917.5273 at 0.0084375 a month, worked in a short
    // script: interest 10,082.74, principal 927.59, balance left 99,072.41. The total
    // interest is the row-by-row total paid, 275,258.20, less the principal.
    ASSERT_EQ(page.size(), 24 + 25 + 3);
    // In the first year the cumulative columns repeat the interest and principal of the year
    // itself.
    EXPECT_EQ(page[24], columns({{2, QStringLiteral("    1")},
                                 {13, QStringLiteral("10,082.74")},
                                 {25, QStringLiteral("   927.59")},
                                 {36, QStringLiteral("   99,072.41")},
                                 {50, QStringLiteral("   10,082.74")},
                                 {65, QStringLiteral("      927.59")}}));
    EXPECT_TRUE(page[48].startsWith(QStringLiteral("    25 ")));
    EXPECT_EQ(page[49], columns({{2, kRule}}));
    EXPECT_EQ(page[50], QString());
    // Zero prints as $.00, with no digit before the point, and still fills the same twelve places
    // as the amounts beside it.
    EXPECT_EQ(page[51], columns({{2, QStringLiteral("Total:")},
                                 {36, QStringLiteral("        $.00")},
                                 {50, QStringLiteral(" $175,258.20")},
                                 {65, QStringLiteral(" $100,000.00")}}));
    // A printout of a single page carries no page number.
    EXPECT_FALSE(p.printer.text().contains(QStringLiteral("Page")));
    EXPECT_TRUE(p.printer.ended());
}

TEST(MortgagePrintout, LoanCaptionsAndMonths) {
    Printout p;
    // The term is held in years at four places, so 50 months become 4.1667.
    p.setLoan("20000", "10.125", 50);
    ASSERT_TRUE(p.calculate());
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    const QStringList& page = p.page(0);
    EXPECT_EQ(page[3], columns({{32, QStringLiteral(" Personal Loan Table")}}));
    EXPECT_EQ(page[6],
              QStringLiteral(
                  " Principal      Annual        Length of      Interest           Frequency"));
    EXPECT_EQ(page[8],
              QStringLiteral(
                  " the loan.      rate(%).      in months.     periods in year.   each payment"));
    EXPECT_EQ(page[13],
              QStringLiteral(
                  " Days   Interest    No. of     No. months Principal   Total paid    Total of"));
    EXPECT_EQ(page[15],
              QStringLiteral(
                  " year   factor      each year  payment    payment     of the loan   savings"));
    // The months have to come back whole: 4.1667 x 12 is 50.0004 and prints as 50.
    EXPECT_EQ(page[10].mid(28, 4), QStringLiteral("  50"));
    // The time to the final payment is in months too, as its caption says; index 30 is column 31.
    EXPECT_EQ(page[17].mid(30, 6), QStringLiteral(" 50.00"));
    EXPECT_EQ(page[21], columns({{2, kHeadingNumber}}));
    // Payment 1 in year 1: this table lists every payment, so number and year both lead the row.
    EXPECT_TRUE(page[24].startsWith(QStringLiteral("    1  1 ")));
}

TEST(MortgagePrintout, PageBreaksWithFiftyThreeLines) {
    Printout p;
    ASSERT_TRUE(p.calculate());
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    // 29 payments on the first page (24 + 29 = 53), then 46 a page: 7 pages for 300.
    ASSERT_EQ(p.printer.pages().size(), 7U);
    const QStringList& first = p.page(0);
    EXPECT_EQ(Printout::rowOf(first, 1), 24);
    EXPECT_EQ(Printout::rowOf(first, 29), 52);
    EXPECT_EQ(Printout::rowOf(first, 30), -1);
    // After the 53 lines come two empty ones and the page number, which makes 56.
    ASSERT_EQ(first.size(), 56);
    EXPECT_EQ(first[53], QString());
    EXPECT_EQ(first[54], QString());
    EXPECT_EQ(first[55], pageLine(1));
    // Payment 29 falls in year 3, as years 1 and 2 end with payments 12 and 24.
    EXPECT_TRUE(first[52].startsWith(QStringLiteral("   29  3 ")));

    const QStringList& second = p.page(1);
    const QStringList headings = {QString(),
                                  QString(),
                                  columns({{2, kHeadingA}}),
                                  columns({{2, kHeadingNumber}}),
                                  columns({{2, kRule}}),
                                  QString()};
    EXPECT_EQ(second.mid(0, 6), headings);
    EXPECT_EQ(Printout::rowOf(second, 30), 6);
    EXPECT_EQ(Printout::rowOf(second, 75), 51);
    EXPECT_EQ(second[54], pageLine(2));
    for (int pageIndex = 2; pageIndex < 6; ++pageIndex) {
        // Page index 2 starts with payment 76 and page index 5 with payment 214, ending at 259.
        const int firstRow = 30 + 46 * (pageIndex - 1);
        EXPECT_EQ(Printout::rowOf(p.page(pageIndex), firstRow), 6) << pageIndex;
        EXPECT_EQ(Printout::rowOf(p.page(pageIndex), firstRow + 45), 51) << pageIndex;
        EXPECT_EQ(p.page(pageIndex).last(), pageLine(pageIndex + 1));
    }
    const QStringList& last = p.page(6);
    EXPECT_EQ(Printout::rowOf(last, 260), 6);
    EXPECT_EQ(Printout::rowOf(last, 300), 46);
    // 6 heading lines and 41 rows (260 to 300) make 47; the rule, an empty line and the totals
    // make it 50.
    ASSERT_EQ(last.size(), 50);
    EXPECT_TRUE(last[49].startsWith(QStringLiteral(" Total:")));
    // The last page has no number, although the six before it do.
    EXPECT_FALSE(last.join(u'\n').contains(QStringLiteral("Page")));
    // Form feeds stand between pages only, so seven pages have six.
    EXPECT_EQ(p.printer.text().count(u'\f'), 6);
}

TEST(MortgagePrintout, PageBreaksWithFiftyEightLines) {
    Printout p;
    ASSERT_TRUE(p.calculate());
    // Font choice 1 selects the font checked below and with it the longer page of 58 lines.
    ASSERT_EQ(p.print(1), PrintOutcome::Printed);
    EXPECT_EQ(p.printer.fontFamily(), QStringLiteral("Courier New"));
    // 34 payments first (24 + 34 = 58), then 51 a page.
    EXPECT_EQ(Printout::rowOf(p.page(0), 34), 57);
    EXPECT_EQ(p.page(0).last(), pageLine(1));
    EXPECT_EQ(Printout::rowOf(p.page(1), 35), 6);
    EXPECT_EQ(Printout::rowOf(p.page(1), 85), 56);
    EXPECT_EQ(p.printer.pages().size(), 7U);  // 34 + 5 x 51 = 289, the rest on page 7
    EXPECT_EQ(Printout::rowOf(p.page(6), 290), 6);
}

TEST(MortgagePrintout, DatesInTheFirstColumn) {
    Printout every;
    // The switch and the first date are set before calculate(), as in the annual case below.
    every.mortgage.ShowDates = 1;
    every.state.FirstPayDate = QStringLiteral("1/15/2025");
    ASSERT_TRUE(every.calculate());
    ASSERT_EQ(every.print(), PrintOutcome::Printed);
    EXPECT_EQ(every.page(0)[21], columns({{2, kHeadingDate}}));
    EXPECT_TRUE(every.page(0)[24].startsWith(QStringLiteral(" 1/15/2025  ")));
    EXPECT_TRUE(every.page(0)[25].startsWith(QStringLiteral(" 2/15/2025  ")));
    EXPECT_EQ(every.page(1)[3], columns({{2, kHeadingDate}}));

    Printout annual;
    annual.state.SubMode = 1;
    annual.mortgage.ShowDates = 1;
    annual.state.FirstPayDate = QStringLiteral("1/15/2025");
    ASSERT_TRUE(annual.calculate());
    ASSERT_EQ(annual.print(), PrintOutcome::Printed);
    // Year rows keep the year heading even though their first column now holds dates.
    EXPECT_EQ(annual.page(0)[21], columns({{2, kHeadingYear}}));
    EXPECT_TRUE(annual.page(0)[24].startsWith(QStringLiteral(" 1/15/2025  ")));
    EXPECT_TRUE(annual.page(0)[48].startsWith(QStringLiteral(" 1/15/2049  ")));
}

TEST(MortgagePrintout, AdditionalPaymentsBlock) {
    Printout p;
    p.setExtra(2, "10000");
    p.setExtra(4, "2500.5");
    ASSERT_TRUE(p.calculate());
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    const QStringList& last = p.printer.pages().back();
    ASSERT_GE(last.size(), 8);
    // The block is an empty line, its heading, another empty line and one line for each year with
    // a payment; years 1 and 3 have none and are left out.
    const QStringList tail = last.mid(last.size() - 5);
    EXPECT_TRUE(last[last.size() - 6].startsWith(QStringLiteral(" Total:")));
    EXPECT_EQ(tail, (QStringList{QString(), QStringLiteral(" Additional  Payments     Applied"),
                                 QString(), QStringLiteral(" Year     2             10,000.00"),
                                 QStringLiteral(" Year     4              2,500.50")}));
}

TEST(MortgagePrintout, AdditionalPaymentsBlockMovesToANewPageWhenItWouldNotFit) {
    // 28 rows: the counter ends at 52, and 2 listed + 4 + 52 is more than 57.
    Printout p;
    p.setLoan("20000", "10.125", 28);
    // One cent a year is enough to be listed but too little to shorten the schedule, which must
    // keep its 28 rows.
    p.setExtra(1, ".01");
    p.setExtra(2, ".01");
    ASSERT_TRUE(p.calculate());
    // The page arithmetic rests on these two counts, so the test stops if either is different.
    ASSERT_EQ(p.mortgage.ScheduleRows, 28);
    ASSERT_EQ(p.mortgage.PrePayListed, 2);
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    ASSERT_EQ(p.printer.pages().size(), 2U);
    const QStringList& first = p.page(0);
    // Two empty lines and the page number follow the totals, which leaves them fourth from the
    // end.
    EXPECT_TRUE(first[first.size() - 4].startsWith(QStringLiteral(" Total:")));
    EXPECT_EQ(first.last(), pageLine(1));
    const QStringList& second = p.page(1);
    // The new page opens with its six lines, then the block of five: three around the heading and
    // two payments.
    EXPECT_EQ(second.size(), 6 + 5);
    EXPECT_EQ(second[6], QString());
    EXPECT_EQ(second[7], QStringLiteral(" Additional  Payments     Applied"));
    EXPECT_EQ(second[9], QStringLiteral(" Year     1                   .01"));

    // One row fewer still fits: 27 rows end the counter at 51.
    Printout fits;
    fits.setLoan("20000", "10.125", 27);
    fits.setExtra(1, ".01");
    fits.setExtra(2, ".01");
    ASSERT_TRUE(fits.calculate());
    ASSERT_EQ(fits.mortgage.ScheduleRows, 27);
    ASSERT_EQ(fits.print(), PrintOutcome::Printed);
    // 2 + 4 + 51 is exactly 57, and the block moves only when the sum is above that.
    EXPECT_EQ(fits.printer.pages().size(), 1U);
}

TEST(MortgagePrintout, RenewalsAreListedAfterTheAdditionalPayments) {
    Printout p;
    p.state.SubMode = 1;  // one page of year rows
    p.setLoan("20000", "10.125", 48);
    p.setExtra(2, "1000");
    // Each entry is a year and the rate that holds from it. They are set before calculate(), which
    // works out the payments of the renewals.
    p.mortgage.Renewals = {{2, Money::fromInt(7)}, {3, Money::fromDouble(5.25)}};
    ASSERT_TRUE(p.calculate());
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    ASSERT_EQ(p.printer.pages().size(), 1U);
    const QStringList& last = p.page(0);
    ASSERT_GE(last.size(), 10);
    const QStringList tail = last.mid(last.size() - 5);
    // The last line of the additional payments; the renewals follow it directly, beginning with
    // their own empty line.
    EXPECT_EQ(last[last.size() - 6], QStringLiteral(" Year     2              1,000.00"));
    ASSERT_EQ(p.mortgage.RenewalPeriods.size(), 2U);
    // Taken from the calculated periods and not written out, so this test covers the layout and
    // leaves the amount to other checks.
    const QString secondPayment =
        formatNumber(p.mortgage.RenewalPeriods[1].payment, QStringLiteral("###,,###.00"));
    EXPECT_EQ(tail[0], QString());
    EXPECT_EQ(tail[1], QStringLiteral(" Renewals         Rate       Payment"));
    EXPECT_EQ(tail[2], QString());
    // Only the year and rate are compared here; the full line, with its payment right-aligned in
    // 14 places, is checked for year 3.
    EXPECT_TRUE(tail[3].startsWith(QStringLiteral(" Year     2    7.000%")));
    EXPECT_EQ(tail[4], QStringLiteral(" Year     3    5.250%") + RightAlign(secondPayment, 14));
}

TEST(MortgagePrintout, RenewalsMoveToANewPageWhenTheyWouldNotFit) {
    // 27 rows and two additional payments fit the first page (counter 51 + 2 + 4 = 57);
    // a renewal after them would not.
    Printout p;
    p.setLoan("20000", "10.125", 27);
    p.setExtra(1, ".01");
    p.setExtra(2, ".01");
    p.mortgage.Renewals = {{2, Money::fromInt(9)}};
    ASSERT_TRUE(p.calculate());
    ASSERT_EQ(p.print(), PrintOutcome::Printed);
    ASSERT_EQ(p.printer.pages().size(), 2U);
    // The first page now ends with a number, since a second page follows it.
    EXPECT_EQ(p.page(0).last(), pageLine(1));
    EXPECT_EQ(p.page(1)[7], QStringLiteral(" Renewals         Rate       Payment"));
}

TEST(MortgagePrintout, RefusesWithoutDataOrHeader) {
    Printout none;
    // calculate() was not called, so there is no schedule to print.
    EXPECT_EQ(none.print(), PrintOutcome::NoData);
    EXPECT_TRUE(none.printer.pages().empty());

    Printout failed;
    // A rate of zero makes calculate() fail, and printing then answers as if nothing had been
    // calculated.
    failed.setInputs("100000", "0", "25");
    EXPECT_FALSE(failed.calculate());
    EXPECT_EQ(failed.print(), PrintOutcome::NoData);
    EXPECT_TRUE(failed.printer.pages().empty());

    Printout cancelled;
    ASSERT_TRUE(cancelled.calculate());
    // Called directly because print() passes a fixed header text. The header "1" cancels the
    // printout even though a schedule is there.
    EXPECT_EQ(PrintSchedule(cancelled.state, cancelled.mortgage, kCompMonthly, kFreqMonthly,
                            cancelled.printer, QStringLiteral("1")),
              PrintOutcome::Cancelled);
    EXPECT_TRUE(cancelled.printer.pages().empty());
    // A cancelled printout leaves the printer not ended, unlike the completed one in the first
    // test.
    EXPECT_FALSE(cancelled.printer.ended());
}

}  // namespace
