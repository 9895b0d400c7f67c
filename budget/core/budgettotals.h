#pragma once

#include <optional>
#include <span>

#include "budget.h"
#include "budgetrecord.h"
#include "money.h"

// The annual totals of one list: the sums of its amounts and of its budgeted amounts.
struct BudgetListTotals {
    Money amount;
    Money budgeted;
};

// The annual totals of both lists and the two net balances, all inside the money range.
struct BudgetTotals {
    BudgetListTotals income;
    BudgetListTotals expense;
    Money net;
    Money netBudgeted;
};

// A list's totals, summed exactly so that the order of the records does not matter;
// nothing when a total lies outside the money range.
std::optional<BudgetListTotals> budgetListTotals(std::span<const BudgetRecord> records);
// Both lists' totals and the net balances; nothing when any of them lies outside the money
// range. A budget the window shows, prints or saves always has them.
std::optional<BudgetTotals> budgetTotals(std::span<const BudgetRecord> income,
                                         std::span<const BudgetRecord> expense);
std::optional<BudgetTotals> budgetTotals(const Budget& budget);
// The same from both lists' totals summed already.
std::optional<BudgetTotals> budgetTotals(const BudgetListTotals& income,
                                         const BudgetListTotals& expense);
