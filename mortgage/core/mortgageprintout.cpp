#include "mortgageprintout.h"

#include <cmath>

#include "dates.h"
#include "mortgagetexts.h"
#include "numberformat.h"
#include "printsetup.h"
#include "rightalign.h"

namespace {

using C = ScheduleColumn;

const QString kRule = QString(75, u'_');
const QString kHeadingA =
    QStringLiteral(" Payment    Interest   Principal     Remaining    Cumulative     Cumulative");
const QString kHeadingYear =
    QStringLiteral("  Year       Payment     Payment       Balance      Interest      Principal");
const QString kHeadingNumber =
    QStringLiteral("No. Year     Payment     Payment       Balance      Interest      Principal");
const QString kHeadingDate =
    QStringLiteral("   Date      Payment     Payment       Balance      Interest      Principal");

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

QString withoutLeadingBlanks(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    return text.mid(i);
}

class SchedulePrintout {
public:
    SchedulePrintout(const MortgagePlan& plan, const PrintSettings& print, Printer& printer)
        : mPlan(plan), mSchedule(plan.schedule()), mPrint(print), mPrinter(printer) {}

    // False when the printer could not finish the job.
    bool print();

private:
    void line(const PrintLine& items) { mPrinter.printLine(items); }
    void at(int column, const QString& text) {
        line({PrintItem::column(column), PrintItem::text(text)});
    }
    void empty() { line({}); }
    QString money(Money value, const QString& pattern, int width) const {
        return rightAlign(formatNumber(value, pattern), width);
    }
    QString headingB() const;
    void pageBreak();
    void printRow(int row);
    // A listing under the table (CR LF lines, `entries` of them after its heading), on a new
    // page when it does not fit; its lines count for the listing after it.
    void listing(const QString& report, int entries);

    // Starts a page in the printout's font; its length is what the font gives.
    void setFont() { mPageLength = setUpPrintFont(mPrint.fontChoice, mPrinter); }

    const MortgagePlan& mPlan;
    const ScheduleResult& mSchedule;
    const PrintSettings& mPrint;
    Printer& mPrinter;
    int mCounter = 0;
    int mPageLength = 53;
};

QString SchedulePrintout::headingB() const {
    if (!mPlan.everyPayment()) return kHeadingYear;
    return mPlan.showDates() ? kHeadingDate : kHeadingNumber;
}

void SchedulePrintout::pageBreak() {
    empty();
    empty();
    at(40, QStringLiteral("Page ") + QString::number(mPrinter.page()));
    mPrinter.newPage();
    setFont();
    empty();
    at(2, kHeadingA);
    at(2, headingB());
    at(2, kRule);
    empty();
    mCounter = 7;
}

void SchedulePrintout::printRow(int row) {
    const MoneyTable& t = mSchedule.table;
    QString first;
    if (mPlan.showDates()) {
        first = formatShortDate(cellToDate(t.at(row, C::Date)));
    } else if (!mPlan.everyPayment()) {
        first = money(t.at(row, C::Payment), QStringLiteral("####"), 5);
    } else {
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

bool SchedulePrintout::print() {
    const ModeTexts& texts = mPlan.isLoan() ? kLoanTexts : kMortgageTexts;
    const QString& symbol = mPrint.currencySymbol;
    const MortgageSummaryTexts summary = summaryTexts(mPlan, symbol);

    setFont();
    at(2, mPrint.header);
    empty();
    mCounter = 3 + 21;

    at(32, texts.title);
    at(2, kRule);
    empty();
    for (const QString& caption : texts.inputCaptions) at(2, caption);
    empty();

    const Money term = mPlan.termYears() * (mPlan.isLoan() ? 12 : 1);
    line({PrintItem::column(2),
          PrintItem::text(
              rightAlign(symbol + formatNumber(mPlan.principal(), u"###,,###.00"_qs), 11)),
          PrintItem::column(15),
          PrintItem::text(money(mPlan.ratePercent(), u"###.000"_qs, 8) + u'%'),
          PrintItem::column(29), PrintItem::text(money(term, u"###"_qs, 4)), PrintItem::column(40),
          PrintItem::text(rightAlign(withoutLeadingBlanks(mPlan.compoundingText()), 16)),
          PrintItem::column(61),
          PrintItem::text(rightAlign(withoutLeadingBlanks(mPlan.frequencyText()), 16))});

    at(2, kRule);
    empty();
    for (const QString& caption : texts.resultCaptions) at(2, caption);
    empty();

    const int n = mSchedule.paymentsPerYear;
    double toFinal = static_cast<double>(mSchedule.scheduleRows) / n;
    if (mPlan.isLoan()) toFinal *= 12;
    line({PrintItem::column(2), PrintItem::text(summary.InDays.trimmed()), PrintItem::column(9),
          PrintItem::text(rightAlign(summary.PeriodicR.trimmed(), 10)), PrintItem::column(19),
          PrintItem::text(rightAlign(formatNumber(static_cast<long long>(n), u"###.00"_qs), 7)),
          PrintItem::column(31),
          PrintItem::text(rightAlign(formatNumber(toFinal, u"###.00"_qs), 6)),
          PrintItem::column(40),
          PrintItem::text(
              rightAlign(symbol + formatNumber(mSchedule.payment, u"##,,###.00"_qs), 10)),
          PrintItem::column(53),
          PrintItem::text(
              rightAlign(symbol + formatNumber(mSchedule.totalPaid, u"###,,###.00"_qs), 12)),
          PrintItem::column(65),
          PrintItem::text(
              rightAlign(symbol + formatNumber(mSchedule.savings, u"####,,###.00"_qs), 12))});

    at(2, kRule);
    empty();
    at(2, kHeadingA);
    at(2, headingB());
    at(2, kRule);
    empty();

    const int rows =
        mPlan.everyPayment()
            ? mSchedule.graphPoints - 1
            : static_cast<int>(std::nearbyint(static_cast<double>(mSchedule.yearsToFinal) + 0.49));
    for (int i = 1; i <= rows; ++i) {
        printRow(i);
        ++mCounter;
        if (mCounter % mPageLength == 0) pageBreak();
    }

    at(2, kRule);
    empty();
    const MoneyTable& t = mSchedule.table;
    const QString pattern = QStringLiteral("####,,###.00");
    line({PrintItem::column(2), PrintItem::text(QStringLiteral("Total:")), PrintItem::column(36),
          PrintItem::text(rightAlign(symbol + formatNumber(t.at(rows, C::Balance), pattern), 12)),
          PrintItem::column(50),
          PrintItem::text(
              rightAlign(symbol + formatNumber(t.at(rows, C::SumInterest), pattern), 12)),
          PrintItem::column(65),
          PrintItem::text(
              rightAlign(symbol + formatNumber(t.at(rows, C::SumPrincipal), pattern), 12))});

    listing(mSchedule.additionalReport, static_cast<int>(mSchedule.listedYears.size()));
    listing(mSchedule.renewalReport, static_cast<int>(mSchedule.renewalPeriods.size()));
    return endPrintout(mPrinter);
}

void SchedulePrintout::listing(const QString& report, int entries) {
    if (report.isEmpty()) return;
    if (entries + 4 + mCounter > 57) pageBreak();
    empty();
    QStringList reportLines = report.split(QStringLiteral("\r\n"));
    if (reportLines.size() > 1 && reportLines.last().isEmpty()) reportLines.removeLast();
    for (qsizetype i = 0; i < reportLines.size(); ++i) at(i == 0 ? 2 : 1, reportLines[i]);
    mCounter += entries + 4;
}

}  // namespace

PrintOutcome printSchedule(const MortgagePlan& plan, const PrintSettings& print, Printer& printer) {
    if (!plan.hasSchedule() || plan.schedule().paymentsPerYear <= 0) return PrintOutcome::NoData;
    return SchedulePrintout(plan, print, printer).print() ? PrintOutcome::Printed
                                                          : PrintOutcome::NotWritten;
}
