/*
 * Sorts budget rows in place by name or amount with a Shell sort. Rows count from 1, so entry 0 of
 * a table is not sorted. The income and expense sorts pass their own table, count and the shared
 * sort mode to the same routine, which renumbers the rows at the end.
 */
#include "budgetsort.h"

#include <utility>

namespace {

// Whether rows a and b are in order; nameA and nameB are their upper-cased descriptions.
bool inOrder(const BudgetRecord& a, const BudgetRecord& b, const QString& nameA,
             const QString& nameB, int sortMode) {
    // Equal rows count as in order, so ties are not swapped; an unknown mode leaves the order
    // alone.
    switch (sortMode) {
        case 1:
            return nameA <= nameB;
        case 2:
            return nameA >= nameB;
        case 3:
            return a.amount >= b.amount;
        case 4:
            return a.amount <= b.amount;
        default:
            return true;
    }
}

}  // namespace

void sortRecords(std::vector<BudgetRecord>& table, int count, int sortMode,
                 std::vector<int>* origins) {
    // Index `count` must exist, since the last row stands there.
    if (static_cast<int>(table.size()) <= count) table.resize(count + 1);
    if (origins != nullptr) {
        origins->resize(count + 1);
        for (int i = 0; i <= count; ++i) (*origins)[i] = i;
    }
    // The name keys are made once, not at every comparison; they move with their rows.
    std::vector<QString> names;
    if (sortMode == 1 || sortMode == 2) {
        names.resize(count + 1);
        for (int i = 1; i <= count; ++i) names[i] = table[i].description.toUpper();
    }
    static const QString kNoName;
    const auto name = [&names](int row) -> const QString& {
        return names.empty() ? kNoName : names[row];
    };
    // With count 5 the gaps are 2 and 1; at gap 2, i = 4 compares rows 3 and 5, then 1 and 3.
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= count - 1; ++i) {
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (inOrder(table[j], table[j + gap], name(j), name(j + gap), sortMode)) break;
                std::swap(table[j], table[j + gap]);
                if (!names.empty()) std::swap(names[j], names[j + gap]);
                if (origins != nullptr) std::swap((*origins)[j], (*origins)[j + gap]);
            }
        }
    }
    for (int i = 1; i <= count; ++i) table[i].number = i;
}

void SortIncome(SharedState& state) {
    sortRecords(state.IncomeTable, state.NumInc, state.SortMode);
}

void SortExpense(SharedState& state) {
    sortRecords(state.ExpenseTable, state.NumExp, state.SortMode);
}
