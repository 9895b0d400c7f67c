#pragma once

#include <QString>

#include "budgetlists.h"
#include "budgetperiods.h"
#include "money.h"
#include "sharedstate.h"

// The record numbers of changes waiting for Add Changed Record (0 = none); a refresh
// moves them along with their records when a sort reorders a list.
struct BudgetPending {
    int income = 0;
    int expense = 0;

    int& of(BudgetList list) { return list == BudgetList::Income ? income : expense; }
};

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

// Sorts both lists by the sort choice (SortMode set from it), renumbers them and forms
// the totals and net balances for the period choice. `pending` changes follow their
// records through the sort. Only edits mark the budget as changed: a refresh, the one
// after opening a file included, leaves BudgetChanged as it is.
BudgetFigures RefreshBudget(SharedState& state, const QString& periodChoice,
                            const QString& sortChoice, BudgetPending* pending = nullptr);
