// .BGT files: whatever the reader accepts, the budget refreshes without an exception,
// and the file written back reads as the same lists.
#include <QByteArray>

#include "budget.h"
#include "budgetfile.h"
#include "budgetperiods.h"
#include "budgetrefresh.h"
#include "fuzzcheck.h"

namespace {

bool sameRecords(const std::vector<BudgetRecord>& a, const std::vector<BudgetRecord>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].number != b[i].number || a[i].description != b[i].description ||
            a[i].amount != b[i].amount || a[i].payments != b[i].payments ||
            a[i].budgeted != b[i].budgeted) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzzBytes(data, size);
    const BudgetFileRead read = parseBudgetFile(bytes);
    if (!read.data) {
        fuzzCheck(!read.reason.isEmpty(), "a refusal without a reason");
        return 0;
    }
    const BudgetFileRead again = parseBudgetFile(formatBudgetFile(*read.data));
    fuzzCheck(again.data.has_value(), "the file written back is refused");
    fuzzCheck(sameRecords(again.data->income, read.data->income), "income changed");
    fuzzCheck(sameRecords(again.data->expense, read.data->expense), "expenses changed");

    // As Open puts them, record 1 first.
    Budget budget(read.data->income, read.data->expense);
    // Every period and every sort, as the window's lists offer them.
    for (const BudgetPeriod& period : budgetPeriods()) {
        for (const BudgetSortChoice& sort : budgetSortChoices()) {
            budget.sortBy(sort.sortMode);
            refreshBudget(budget, period, QStringLiteral("$"));
        }
    }
    return 0;
}
