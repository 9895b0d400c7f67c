#include "budgetsort.h"

#include <utility>

#include "waitcursor.h"

namespace {

bool inOrder(const BudgetRecord& a, const BudgetRecord& b, int sortMode) {
    switch (sortMode) {
        case 1: return a.description.toUpper() <= b.description.toUpper();
        case 2: return a.description.toUpper() >= b.description.toUpper();
        case 3: return a.amount >= b.amount;
        case 4: return a.amount <= b.amount;
        default: return true;
    }
}

}  // namespace

void sortRecords(std::vector<BudgetRecord>& table, int count, int sortMode,
                 std::vector<int>* origins) {
    const WaitCursor wait;
    if (static_cast<int>(table.size()) <= count) table.resize(count + 1);
    if (origins != nullptr) {
        origins->resize(count + 1);
        for (int i = 0; i <= count; ++i) (*origins)[i] = i;
    }
    for (int gap = count / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= count - 1; ++i) {
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (inOrder(table[j], table[j + gap], sortMode)) break;
                std::swap(table[j], table[j + gap]);
                if (origins != nullptr) std::swap((*origins)[j], (*origins)[j + gap]);
            }
        }
    }
    for (int i = 1; i <= count; ++i) table[i].number = i;
}

void SortIncome(SharedState& state) { sortRecords(state.IncomeTable, state.NumInc, state.SortMode); }

void SortExpense(SharedState& state) {
    sortRecords(state.ExpenseTable, state.NumExp, state.SortMode);
}
