/*
 * Writes the budget statement to a printer line by line and keeps its own count of the lines used
 * on the page. printBudget turns away an empty budget or a cancelled header before it touches the
 * printer, then hands the totals to a BudgetPrintout made for that one call. Its print method sets
 * up the font first, then prints the header, income, expenses and balances in turn. The sections
 * share mCounter and mPageLength: they add the lines they print, and the page checks rely on that
 * sum.
 */
#include "budgetprintout.h"

#include "budgetgaps.h"
#include "budgetrefresh.h"
#include "budgettotals.h"

namespace {

// The rule starts at column 2 and its 52 characters end at column 53, where the budgeted amounts
// (column 43, 11 wide) end too.
const QString kRule = QString(52, u'_');
const QString kHeadingDescription =
    QStringLiteral("Description of the         Amount of        Amount");
const QString kIncomeHeading =
    QStringLiteral("source of income           payment          budgeted");
const QString kExpenseHeading =
    QStringLiteral("purpose for expense        expense          budgeted");
// The gap columns, to the right of the budgeted amounts, when they are printed.
const QString kGapRule = QString(72, u'_');
// Differences fill columns 55 to 65 and shares 67 to 73, which is where the 72 characters of
// kGapRule end. A change to one of these numbers needs the others changed with it.
constexpr int kDifferenceColumn = 55;
constexpr int kShareColumn = 67;
constexpr int kShareWidth = 7;
// Each heading is one text over both gap columns, so its inner blanks matter: 19 characters from
// column 55 end at column 73, flush with the shares.
const QString kGapHeadingFirst = QStringLiteral(" Difference    % of");
const QString kGapHeadingSecond = QStringLiteral("from budget  income");
const QString kRecordPattern = QStringLiteral("####,,###.00");
const QString kTotalPattern = QStringLiteral("###,,###.00");

class BudgetPrintout {
public:
    BudgetPrintout(const Budget& budget, const BudgetPeriod& period, const PrintSettings& settings,
                   Printer& printer, bool gaps)
        : mBudget(budget), mPeriod(period), mSettings(settings), mPrinter(printer), mGaps(gaps) {}

    // False when the printer could not finish the job.
    bool print(const BudgetTotals& totals);

private:
    void line(const PrintLine& items) { mPrinter.printLine(items); }
    void at(int column, const QString& text) {
        line({PrintItem::column(column), PrintItem::text(text)});
    }
    void empty() { line({}); }
    // The number is read before newPage, while the printer is still on the page it names. These
    // lines are not added to mCounter, as both callers set it anew.
    void pageLine() {
        empty();
        empty();
        at(40, QStringLiteral("Page ") + QString::number(mPrinter.page()));
        mPrinter.newPage();
    }
    void plainPageBreak() {
        pageLine();
        mCounter = 1;
        fontSetup();
    }
    void fontSetup() { mPageLength = setUpPrintFont(mSettings.fontChoice, mPrinter); }
    // Starts a new page unless the needed lines leave the count below the page length. With 60
    // lines, a count of 56 and 3 needed stays (59), while 57 breaks (60). fontSetup must have run
    // before, since a page length of 0 would break at every call.
    void breakIfFull(int needed) {
        if (mCounter + needed >= mPageLength) plainPageBreak();
    }
    void headings(const QString& second) {
        headingLine(kHeadingDescription, kGapHeadingFirst);
        headingLine(second, kGapHeadingSecond);
        at(2, mGaps ? kGapRule : kRule);
    }
    void headingLine(const QString& text, const QString& gapText) {
        PrintLine items{PrintItem::column(2), PrintItem::text(text)};
        addGapTexts(items, gapText);
        line(items);
    }
    // With the gaps printed, `difference` at its column and `share` after it.
    void addGapTexts(PrintLine& items, const QString& difference, const QString& share = {}) {
        if (!mGaps) return;
        items.push_back(PrintItem::column(kDifferenceColumn));
        items.push_back(PrintItem::text(difference));
        if (share.isEmpty()) return;
        items.push_back(PrintItem::column(kShareColumn));
        items.push_back(PrintItem::text(share));
    }
    void addGap(PrintLine& items, const BudgetGap& gap, const QString& symbol) {
        addGapTexts(items, gapDifferenceText(gap, 11, symbol), gapShareText(gap, kShareWidth));
    }
    void printRecords(BudgetList list, const QString& heading);
    void totalLine(BudgetList list, const QString& caption, const BudgetListTotals& totals);

    const Budget& mBudget;
    const BudgetPeriod& mPeriod;
    const PrintSettings& mSettings;
    Printer& mPrinter;
    int mPageLength = 0;  // printable lines per page of the font set up last
    bool mGaps;
    Money mIncome;  // the annual income the shares are of
    int mCounter = 0;
};

// Prints a list's records; a full page ends with its "Page" line and the next one starts
// with the list's headings again.
void BudgetPrintout::printRecords(BudgetList list, const QString& heading) {
    for (const BudgetRecord& r : mBudget.records(list)) {
        PrintLine items{
            PrintItem::column(2),
            PrintItem::text(r.description.left(20)),
            PrintItem::column(27),
            PrintItem::text(periodText(r.amount, mPeriod.divisor, kRecordPattern, 11)),
            PrintItem::column(43),
            PrintItem::text(periodText(r.budgeted, mPeriod.divisor, kRecordPattern, 11))};
        addGap(items, budgetGap(list, r, mIncome, mPeriod.divisor), QString());
        line(items);
        ++mCounter;
        // The count rises by one per record, so it meets the page length exactly. With 60 lines
        // the first income page starts its records at 11 and takes 49; a continued page starts at
        // 8 and takes 52. If the last record fills the page, the new page still gets its headings
        // and the total follows there.
        if (mPageLength > 0 && mCounter % mPageLength == 0) {
            pageLine();
            fontSetup();
            empty();
            empty();
            headings(heading);
            empty();
            mCounter = 8;
        }
    }
}

void BudgetPrintout::totalLine(BudgetList list, const QString& caption,
                               const BudgetListTotals& totals) {
    const QString& symbol = mSettings.currencySymbol;
    const int divisor = mPeriod.divisor;
    at(2, mGaps ? kGapRule : kRule);
    empty();
    PrintLine items{
        PrintItem::column(2),
        PrintItem::text(caption),
        PrintItem::column(27),
        PrintItem::text(periodText(totals.amount, divisor, kTotalPattern, 11, symbol)),
        PrintItem::column(43),
        PrintItem::text(periodText(totals.budgeted, divisor, kTotalPattern, 11, symbol))};
    addGap(items, budgetGap(list, totals.amount, totals.budgeted, mIncome, divisor), symbol);
    line(items);
    // The rule, the blank line and the total; breakIfFull(3) before each call keeps the three on
    // one page.
    mCounter += 3;
}

bool BudgetPrintout::print(const BudgetTotals& totals) {
    // The shares of both lists are measured against the annual income, so it must be set before
    // the first record line is made.
    mIncome = totals.income.amount;
    fontSetup();
    at(2, mSettings.header);
    empty();
    mCounter = 2;

    at(32, QStringLiteral("BUDGET STATEMENT"));
    empty();
    at(2, QStringLiteral("INCOME"));
    at(2, QStringLiteral("______"));
    empty();
    headings(kIncomeHeading);
    empty();
    // Nine lines since BUDGET STATEMENT, three of them from headings; with the header and its
    // blank line the count is now 11.
    mCounter += 9;
    printRecords(BudgetList::Income, kIncomeHeading);
    breakIfFull(3);
    totalLine(BudgetList::Income, mPeriod.incomeCaption, totals.income);
    breakIfFull(9);

    empty();
    empty();
    at(2, QStringLiteral("EXPENSES"));
    at(2, QStringLiteral("________"));
    empty();
    headings(kExpenseHeading);
    empty();
    mCounter += 9;
    printRecords(BudgetList::Expense, kExpenseHeading);
    breakIfFull(3);
    totalLine(BudgetList::Expense, mPeriod.expenseCaption, totals.expense);
    // The balances take five lines. mCounter is not advanced for them because no page check
    // follows.
    breakIfFull(5);

    const QString& symbol = mSettings.currencySymbol;
    empty();
    empty();
    at(24, mPeriod.netCaption());
    line({PrintItem::column(18), PrintItem::text(QStringLiteral("Current")), PrintItem::column(38),
          PrintItem::text(QStringLiteral("Budgeted"))});
    line({PrintItem::column(17),
          PrintItem::text(periodText(totals.net, mPeriod.divisor, kTotalPattern, 11, symbol)),
          PrintItem::column(35),
          PrintItem::text(
              periodText(totals.netBudgeted, mPeriod.divisor, kTotalPattern, 11, symbol))});
    return endPrintout(mPrinter);
}

}  // namespace

BudgetPrintOutcome printBudget(const Budget& budget, const BudgetPeriod& period,
                               const PrintSettings& settings, Printer& printer, bool gaps) {
    // An empty budget is tested first, so it gives NoData even when the header is "1".
    if (!budget.hasRecords()) return BudgetPrintOutcome::NoData;
    if (settings.header == QStringLiteral("1")) return BudgetPrintOutcome::Cancelled;
    // Adding, changing, deleting and opening refuse a budget whose totals leave the money
    // range, so every budget the window shows has them.
    const std::optional<BudgetTotals> totals = budgetTotals(budget);
    if (!totals) return BudgetPrintOutcome::NoData;
    BudgetPrintout printout(budget, period, settings, printer, gaps);
    return printout.print(*totals) ? BudgetPrintOutcome::Printed : BudgetPrintOutcome::NotWritten;
}
