/*
 * Turns annual figures into what the window shows for one period. refreshBudget forms each list's
 * totals through listFigures, and only when both succeed does it take the net balances from the
 * annual totals. The amount texts are made by periodText, which rounds with perPeriod before
 * formatting, so grid cells, totals and balances round alike.
 */
#include "budgetrefresh.h"

#include <optional>
#include <vector>

#include "budgettotals.h"
#include "numberformat.h"
#include "rightalign.h"

namespace {

const QString kAmountPattern = QStringLiteral("###,,###.00");

BudgetListFigures listFigures(const Budget& budget, BudgetList list, const BudgetPeriod& p) {
    BudgetListFigures f;
    f.totalCaption = list == BudgetList::Income ? p.incomeCaption : p.expenseCaption;
    const std::optional<BudgetListTotals> totals = budgetListTotals(budget.records(list));
    // A failed list keeps its caption, but its totals stay zero and its texts empty, so callers
    // must test ok first.
    if (!totals) return f;
    f.annualTotal = totals->amount;
    f.annualBudgeted = totals->budgeted;
    f.total = periodText(f.annualTotal, p.divisor, kAmountPattern, 12);
    f.totalBudgeted = periodText(f.annualBudgeted, p.divisor, kAmountPattern, 12);
    f.ok = true;
    return f;
}

}  // namespace

Money perPeriod(Money annual, int divisor) {
    // Money counts 100 units to the cent. 100.00 a year over 12 is 1,000,000 / 1,200 = 833,
    // remainder 400; twice 400 is below 1,200, so the result is 8.33. The divisor must be above
    // zero.
    const __int128 step = static_cast<__int128>(divisor) * 100;  // units of one cent per period
    const __int128 units = annual.units();
    const __int128 magnitude = units < 0 ? -units : units;
    __int128 cents = magnitude / step;
    if ((magnitude % step) * 2 >= step) ++cents;
    const __int128 result = (units < 0 ? -cents : cents) * 100;
    return Money::fromUnits(static_cast<int64_t>(result));
}

QString periodText(Money annual, int divisor, const QString& pattern, int width,
                   const QString& symbol) {
    // The symbol is joined on before aligning, so it counts towards the width.
    return rightAlign(symbol + formatNumber(perPeriod(annual, divisor), pattern), width);
}

QString budgetCellText(const BudgetRecord& record, int column, int divisor) {
    switch (column) {
        case 0:
            return QString::number(record.number);
        case 1:
            return record.description;
        case 2:
            return periodText(record.amount, divisor, kAmountPattern, 10);
        case 3:
            return periodText(record.budgeted, divisor, kAmountPattern, 10);
        default:
            return QString();
    }
}

BudgetFigures refreshBudget(const Budget& budget, const BudgetPeriod& period,
                            const QString& currencySymbol) {
    BudgetFigures figures;
    figures.period = &period;
    for (const BudgetList list : {BudgetList::Income, BudgetList::Expense}) {
        BudgetListFigures& f = list == BudgetList::Income ? figures.income : figures.expense;
        f = listFigures(budget, list, period);
        if (!f.ok) ++figures.failures;
    }
    if (figures.income.ok && figures.expense.ok) {
        const BudgetListTotals income{figures.income.annualTotal, figures.income.annualBudgeted};
        const BudgetListTotals expense{figures.expense.annualTotal, figures.expense.annualBudgeted};
        if (const std::optional<BudgetTotals> totals = budgetTotals(income, expense)) {
            const QString& symbol = currencySymbol;
            // The balance is divided after the subtraction, so it can differ by a cent from the
            // totals shown: 100.00 and 50.00 a year over 12 show as 8.33 and 4.17, and their
            // balance of 50.00 as 4.17, not 4.16.
            figures.netBalance =
                periodText(totals->net, period.divisor, kAmountPattern, 12, symbol);
            figures.netBalanceBudgeted =
                periodText(totals->netBudgeted, period.divisor, kAmountPattern, 12, symbol);
            figures.netNegative = totals->net < Money();
            figures.netBudgetedNegative = totals->netBudgeted < Money();
            figures.netCaption = period.netCaption();
            figures.netOk = true;
        } else {
            ++figures.failures;
        }
    }
    return figures;
}
