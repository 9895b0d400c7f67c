/*
 * Prints a calculated schedule as fixed-column text, from the page header and the inputs through
 * the result fields and the table to the total and the listings below it. The entry function turns
 * away a state that cannot be printed, then hands over to a printing object that lives for one
 * job. That object keeps a running line count and the page length of the current font, and
 * together they decide where pages break. Lines are not counted as they are printed, so code that
 * adds or removes some has to adjust the count itself.
 */
#include "mortgageprintout.h"

#include <cmath>

#include "dates.h"
#include "mortgagetexts.h"
#include "numberformat.h"
#include "printsetup.h"
#include "rightalign.h"

namespace {

using C = ScheduleColumn;

// The rule and the headings share the column grid of printRow. From column 2, 75 characters end at
// column 76, where the last amount, 12 wide from column 65, ends too. The blanks inside the
// headings are part of that layout.
const QString kRule = QString(75, u'_');
const QString kHeadingA =
    QStringLiteral(" Payment    Interest   Principal     Remaining    Cumulative     Cumulative");
const QString kHeadingYear =
    QStringLiteral("  Year       Payment     Payment       Balance      Interest      Principal");
const QString kHeadingNumber =
    QStringLiteral("No. Year     Payment     Payment       Balance      Interest      Principal");
const QString kHeadingDate =
    QStringLiteral("   Date      Payment     Payment       Balance      Interest      Principal");

// Each caption array holds three printed lines, not three captions: a column's caption is read
// downwards across them, so a change of width in one line has to be matched in the other two.
struct ModeTexts {
    QString title;
    QString inputCaptions[3];
    QString resultCaptions[3];
};

const ModeTexts kMortgageTexts{
    QStringLiteral(" Mortgage Table"),
    {QStringLiteral("Principal      Annual        Amortization   Interest           Frequency"),
     QStringLiteral("amount of      interest      period in      compounding        and type of"),
     QStringLiteral("mortgage.      rate(%).      years.         periods in year.   each payment")},
    {QStringLiteral("Days   Interest    No. of     No. years  Principal   Total paid    Total of"),
     QStringLiteral("in     rate        payments   to final   + Interest  over life     interest"),
     QStringLiteral("year   factor      each year  payment    payment     of mortgage   savings")}};

const ModeTexts kLoanTexts{
    QStringLiteral(" Personal Loan Table"),
    {QStringLiteral("Principal      Annual        Length of      Interest           Frequency"),
     QStringLiteral("amount of      interest      the loan       compounding        and type of"),
     QStringLiteral("the loan.      rate(%).      in months.     periods in year.   each payment")},
    {QStringLiteral("Days   Interest    No. of     No. months Principal   Total paid    Total of"),
     QStringLiteral("in     rate        payments   to final   + Interest  over life     interest"),
     QStringLiteral("year   factor      each year  payment    payment     of the loan   savings")}};

// Strips blanks at the front only; a text of nothing but blanks becomes empty. The list texts
// carry leading blanks that would otherwise take up part of the 16 characters they are aligned in.
QString withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return text.mid(i);
}

class SchedulePrintout {
public:
    SchedulePrintout(SharedState& state, const MortgageState& mortgage, Printer& printer,
                     const QString& header)
        : mState(state), mMortgage(mortgage), mPrinter(printer), mHeader(header) {}

    // False when the printer could not finish the job.
    bool print(const QString& compoundingText, const QString& frequencyText);

private:
    void line(const PrintLine& items) { mPrinter.printLine(items); }
    void at(int column, const QString& text) {
        line({PrintItem::column(column), PrintItem::text(text)});
    }
    void empty() { line({}); }
    QString money(Money value, const QString& pattern, int width) const {
        return RightAlign(formatNumber(value, pattern), width);
    }
    QString headingB() const;
    void pageBreak();
    void fontSetup() { mPageLen = setUpPrintFont(mState.settings.printerFontChoice, mPrinter); }
    void printRow(int row);
    // A listing under the table (CR LF lines, `entries` of them after its heading), on a new
    // page when it does not fit; its lines count for the listing after it.
    void listing(const QString& report, int entries);

    SharedState& mState;
    const MortgageState& mMortgage;
    Printer& mPrinter;
    QString mHeader;
    int mCounter = 0;
    int mPageLen = 53;  // printable lines per page of the font set up last
};

// Annual tables get the year heading whatever ShowDates holds; the date and number headings are
// for the table of single payments.
QString SchedulePrintout::headingB() const {
    if (mState.SubMode != 2) return kHeadingYear;
    return mMortgage.ShowDates == 1 ? kHeadingDate : kHeadingNumber;
}

// Closes the page with its number and opens the next under repeated headings. The number is
// printed before newPage, while page() still refers to the page being closed, and the font is set
// up again because mPageLen is taken from it.
void SchedulePrintout::pageBreak() {
    empty();
    empty();
    at(40, QStringLiteral("Page ") + QString::number(mPrinter.page()));
    mPrinter.newPage();
    fontSetup();
    empty();
    at(2, kHeadingA);
    at(2, headingB());
    at(2, kRule);
    empty();
    // The count restarts at 7, not 0, to allow for the headings. With a page length of 53, 46 rows
    // follow before the next break.
    mCounter = 7;
}

void SchedulePrintout::printRow(int row) {
    const MoneyTable& t = mState.ResultTable;
    QString first;
    if (mMortgage.ShowDates == 1) {
        first = formatShortDate(cellToDate(t.at(row, C::Date)));
    } else if (mState.SubMode != 2) {
        first = money(t.at(row, C::Payment), QStringLiteral("####"), 5);
    } else {
        // Payment number and year share one cell of 4 + 3 characters under "No. Year". Whatever is
        // put in this first cell has to end before column 13, where the interest starts.
        first = money(t.at(row, C::Payment), QStringLiteral("####"), 4) +
                money(t.at(row, C::Year), QStringLiteral("###"), 3);
    }
    const QString pattern = QStringLiteral("####,,###.00");
    line({PrintItem::column(2), PrintItem::text(first), PrintItem::column(13),
          PrintItem::text(money(t.at(row, C::Interest), pattern, 9)), PrintItem::column(25),
          PrintItem::text(money(t.at(row, C::Principal), pattern, 9)), PrintItem::column(36),
          PrintItem::text(money(t.at(row, C::Balance), pattern, 12)), PrintItem::column(50),
          PrintItem::text(money(t.at(row, C::SumInterest), pattern, 12)), PrintItem::column(65),
          PrintItem::text(money(t.at(row, C::SumPrincipal), pattern, 12))});
}

bool SchedulePrintout::print(const QString& compoundingText, const QString& frequencyText) {
    const ModeTexts& texts = mState.MortMode == 2 ? kLoanTexts : kMortgageTexts;
    const QString& symbol = mState.settings.currencySymbol;
    const MortgageSummaryTexts summary = summaryTexts(mState, mMortgage);

    fontSetup();
    at(2, mHeader);
    empty();
    // Counts the whole top of the first page in advance. The 21 is the number of lines from the
    // title to the blank line under the table headings, so a line added there must raise it.
    // Starting from 24, a page length of 53 leaves room for 29 rows.
    mCounter = 3 + 21;

    at(32, texts.title);
    at(2, kRule);
    empty();
    for (const QString& caption : texts.inputCaptions) at(2, caption);
    empty();

    const std::vector<Money>& inputs = mState.PlanInputs;
    // The term is kept in years, so a loan is turned back into months: 20 months are stored as
    // 1.6667, which gives 20.0004 and prints as 20.
    const Money term = inputs[MortgageInput::Term] * (mState.MortMode == 2 ? 12 : 1);
    line({PrintItem::column(2),
          PrintItem::text(RightAlign(
              symbol + formatNumber(inputs[MortgageInput::Principal], u"###,,###.00"_qs), 11)),
          PrintItem::column(15),
          PrintItem::text(money(inputs[MortgageInput::Rate], u"###.000"_qs, 8) + u'%'),
          PrintItem::column(29), PrintItem::text(money(term, u"###"_qs, 4)), PrintItem::column(40),
          PrintItem::text(RightAlign(withoutLeadingBlanks(compoundingText), 16)),
          PrintItem::column(61),
          PrintItem::text(RightAlign(withoutLeadingBlanks(frequencyText), 16))});

    at(2, kRule);
    empty();
    for (const QString& caption : texts.resultCaptions) at(2, caption);
    empty();

    const int n = mState.PaymentsPerYear;
    // Taken from the payment rows, not the table rows, so it holds for annual tables as well. The
    // cast keeps the fraction: 295 payments at 12 a year are 24.58 years. For a loan, 30 payments
    // at 26 a year become 13.85 months. PrintSchedule has already ruled out a zero divisor.
    double toFinal = static_cast<double>(mMortgage.ScheduleRows) / n;
    if (mState.MortMode == 2) toFinal *= 12;
    line({PrintItem::column(2), PrintItem::text(summary.InDays.trimmed()), PrintItem::column(9),
          PrintItem::text(RightAlign(summary.PeriodicR.trimmed(), 10)), PrintItem::column(19),
          PrintItem::text(RightAlign(formatNumber(static_cast<long long>(n), u"###.00"_qs), 7)),
          PrintItem::column(31),
          PrintItem::text(RightAlign(formatNumber(toFinal, u"###.00"_qs), 6)),
          PrintItem::column(40),
          PrintItem::text(
              RightAlign(symbol + formatNumber(mMortgage.Payment, u"##,,###.00"_qs), 10)),
          PrintItem::column(53),
          PrintItem::text(
              RightAlign(symbol + formatNumber(mMortgage.TotalPaid, u"###,,###.00"_qs), 12)),
          PrintItem::column(65),
          PrintItem::text(
              RightAlign(symbol + formatNumber(mMortgage.Savings, u"####,,###.00"_qs), 12))});

    at(2, kRule);
    empty();
    at(2, kHeadingA);
    at(2, headingB());
    at(2, kRule);
    empty();

    // The last table row to print. Payment tables end one below GraphPoints; annual tables round a
    // part year up as the chart does, so 24.3 years print 25 rows.
    const int rows =
        mState.SubMode == 2
            ? mState.GraphPoints - 1
            : static_cast<int>(std::nearbyint(static_cast<double>(mState.YearsToFinal) + 0.49));
    for (int i = 1; i <= rows; ++i) {
        printRow(i);
        ++mCounter;
        // Tested after the last row too, so when that row fills the page the total line moves to a
        // new page under fresh headings.
        if (mCounter % mPageLen == 0) pageBreak();
    }

    at(2, kRule);
    empty();
    const MoneyTable& t = mState.ResultTable;
    const QString pattern = QStringLiteral("####,,###.00");
    // Nothing is added up here: the balance and both sums already run through the table, so the
    // last row holds the totals. The interest and principal columns of single rows stay blank.
    line({PrintItem::column(2), PrintItem::text(QStringLiteral("Total:")), PrintItem::column(36),
          PrintItem::text(RightAlign(symbol + formatNumber(t.at(rows, C::Balance), pattern), 12)),
          PrintItem::column(50),
          PrintItem::text(
              RightAlign(symbol + formatNumber(t.at(rows, C::SumInterest), pattern), 12)),
          PrintItem::column(65),
          PrintItem::text(
              RightAlign(symbol + formatNumber(t.at(rows, C::SumPrincipal), pattern), 12))});

    // The order matters: the first listing raises mCounter, and the second uses that to decide
    // whether it still fits on the page.
    listing(mMortgage.PrePayReport, mMortgage.PrePayListed);
    listing(mMortgage.RenewalReport, static_cast<int>(mMortgage.RenewalPeriods.size()));
    return endPrintout(mPrinter);
}

void SchedulePrintout::listing(const QString& report, int entries) {
    if (report.isEmpty()) return;
    // The 4 allows for the lines around the entries. At a count of 50, three entries make 57 and
    // stay on the page; a fourth makes 58 and starts a new one.
    if (entries + 4 + mCounter > 57) pageBreak();
    empty();
    QStringList reportLines = report.split(QStringLiteral("\r\n"));
    // A report ending in CR LF splits into one empty piece too many, which would print as an extra
    // blank line.
    if (reportLines.size() > 1 && reportLines.last().isEmpty()) reportLines.removeLast();
    for (qsizetype i = 0; i < reportLines.size(); ++i) at(i == 0 ? 2 : 1, reportLines[i]);
    mCounter += entries + 4;
}

}  // namespace

PrintOutcome PrintSchedule(SharedState& state, const MortgageState& mortgage,
                           const QString& compoundingText, const QString& frequencyText,
                           Printer& printer, const QString& header) {
    // print() relies on these checks: it divides by PaymentsPerYear and reads PlanInputs up to
    // index 3, the term, which needs at least four elements.
    if (state.GraphPoints == 0 || state.PaymentsPerYear <= 0 || state.PlanInputs.size() < 4) {
        return PrintOutcome::NoData;
    }
    // Tested after the data, so with nothing calculated the caller gets NoData even when the
    // header was cancelled.
    if (header == QStringLiteral("1")) return PrintOutcome::Cancelled;
    return SchedulePrintout(state, mortgage, printer, header).print(compoundingText, frequencyText)
               ? PrintOutcome::Printed
               : PrintOutcome::NotWritten;
}
