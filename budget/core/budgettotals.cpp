/*
 * Sums the lists and their net balances in 128-bit integers and turns a result into Money only
 * after checking that it fits 64 bits. The overloads feed one another: a budget gives record
 * spans, spans give list totals, and list totals give the balances. A single figure out of range
 * empties the whole result.
 */
#include "budgettotals.h"

#include <limits>

namespace {

std::optional<Money> inRange(__int128 units) {
    if (units > std::numeric_limits<int64_t>::max() || units < std::numeric_limits<int64_t>::min())
        return std::nullopt;
    return Money::fromUnits(static_cast<int64_t>(units));
}

}  // namespace

std::optional<BudgetListTotals> budgetListTotals(std::span<const BudgetRecord> records) {
    // 500 records of the largest amount stay far inside 128 bits.
    __int128 amount = 0;
    __int128 budgeted = 0;
    for (const BudgetRecord& r : records) {
        amount += r.amount.units();
        budgeted += r.budgeted.units();
    }
    // The range is tested on the finished sums, so a running total may leave it and come back. An
    // empty list gives two zeros.
    const std::optional<Money> a = inRange(amount);
    const std::optional<Money> b = inRange(budgeted);
    if (!a || !b) return std::nullopt;
    return BudgetListTotals{*a, *b};
}

std::optional<BudgetTotals> budgetTotals(std::span<const BudgetRecord> income,
                                         std::span<const BudgetRecord> expense) {
    const std::optional<BudgetListTotals> in = budgetListTotals(income);
    const std::optional<BudgetListTotals> out = budgetListTotals(expense);
    if (!in || !out) return std::nullopt;
    return budgetTotals(*in, *out);
}

std::optional<BudgetTotals> budgetTotals(const BudgetListTotals& income,
                                         const BudgetListTotals& expense) {
    const auto difference = [](Money a, Money b) {
        // Widened before the subtraction, because two totals in range can differ by more than 64
        // bits hold, as a huge income less a negative expense does.
        return inRange(static_cast<__int128>(a.units()) - b.units());
    };
    const std::optional<Money> net = difference(income.amount, expense.amount);
    const std::optional<Money> netBudgeted = difference(income.budgeted, expense.budgeted);
    if (!net || !netBudgeted) return std::nullopt;
    return BudgetTotals{income, expense, *net, *netBudgeted};
}

std::optional<BudgetTotals> budgetTotals(const Budget& budget) {
    return budgetTotals(budget.records(BudgetList::Income), budget.records(BudgetList::Expense));
}
