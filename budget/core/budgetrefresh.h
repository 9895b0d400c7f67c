#pragma once

#include <QString>

#include "budget.h"
#include "budgetperiods.h"
#include "money.h"

// What a refresh shows for one list.
struct BudgetListFigures {
    bool ok = false;       // false: the totals could not be formed (message 8)
    QString totalCaption;  // " Monthly income", ...
    QString total;         // "###,,###.00" in 12 characters
    QString totalBudgeted;
    Money annualTotal;
    Money annualBudgeted;
};

// What a refresh shows: both lists' totals and the two net balances for the period.
struct BudgetFigures {
    const BudgetPeriod* period = nullptr;
    BudgetListFigures income;
    BudgetListFigures expense;
    bool netOk = false;  // false when either list failed: the balances are not shown
    QString netCaption;  // "Monthly Net Balance"
    QString netBalance;  // currency symbol and "###,,###.00" in 12 characters
    QString netBalanceBudgeted;
    bool netNegative = false;  // shown in red
    bool netBudgetedNegative = false;
    int failures = 0;  // how many times message 8 is to be shown
};

// An annual figure for one period of `divisor` a year, rounded to the cent exactly
// (halves away from zero, as the figures are formatted).
Money perPeriod(Money annual, int divisor);
// A period figure formatted with `pattern`, `symbol` before it, right-aligned in `width`.
QString periodText(Money annual, int divisor, const QString& pattern, int width,
                   const QString& symbol = QString());

// The text of a record's grid cell: column 0 its number, 1 its description, 2 and 3 the
// amount and the budgeted amount for the period ("###,,###.00" in 10 characters).
QString budgetCellText(const BudgetRecord& record, int column, int divisor);

// The totals and net balances of a budget for `period`, the balances after
// `currencySymbol`. The window sorts the budget first (Budget::sortBy).
BudgetFigures refreshBudget(const Budget& budget, const BudgetPeriod& period,
                            const QString& currencySymbol);
