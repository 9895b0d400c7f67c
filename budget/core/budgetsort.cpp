#include "budgetsort.h"

#include <utility>

namespace {

// Whether the records of rows a and b are in order, by the sort mode; names holds the
// upper-cased descriptions by row (empty for the amount sorts).
class RowOrder {
public:
    RowOrder(const std::vector<BudgetRecord>& table, int count, int sortMode)
        : mTable(table), mSortMode(sortMode) {
        // The name keys are made once, not at every comparison.
        if (sortMode == 1 || sortMode == 2) {
            mNames.resize(count + 1);
            for (int i = 1; i <= count; ++i) mNames[i] = table[i].description.toUpper();
        }
    }

    bool operator()(int a, int b) const {
        switch (mSortMode) {
            case 1:
                return mNames[a] <= mNames[b];
            case 2:
                return mNames[a] >= mNames[b];
            case 3:
                return mTable[a].amount >= mTable[b].amount;
            case 4:
                return mTable[a].amount <= mTable[b].amount;
            default:
                return true;
        }
    }

private:
    const std::vector<BudgetRecord>& mTable;
    int mSortMode;
    std::vector<QString> mNames;
};

}  // namespace

void sortRecords(std::vector<BudgetRecord>& table, int count, int sortMode,
                 std::vector<int>* origins) {
    if (static_cast<int>(table.size()) <= count) table.resize(count + 1);
    // order[i]: the row whose record goes to row i.
    std::vector<int> order(count + 1);
    for (int i = 0; i <= count; ++i) order[i] = i;
    const RowOrder inOrder(table, count, sortMode);
    // The keys order is transitive, so a list whose neighbours are all in order has every
    // pair the gaps compare in order too: the sort would move nothing.
    bool sorted = true;
    for (int i = 1; i < count && sorted; ++i) sorted = inOrder(i, i + 1);
    if (!sorted) {
        // The gap passes move row numbers, not records; the records move once at the end.
        for (int gap = count / 2; gap > 0; gap /= 2) {
            for (int i = gap; i <= count - 1; ++i) {
                for (int j = i - gap + 1; j >= 1; j -= gap) {
                    if (inOrder(order[j], order[j + gap])) break;
                    std::swap(order[j], order[j + gap]);
                }
            }
        }
        std::vector<BudgetRecord> moved(count + 1);
        for (int i = 1; i <= count; ++i) moved[i] = std::move(table[order[i]]);
        for (int i = 1; i <= count; ++i) table[i] = std::move(moved[i]);
    }
    for (int i = 1; i <= count; ++i) table[i].number = i;
    if (origins != nullptr) *origins = std::move(order);
}
