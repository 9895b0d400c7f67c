/*
 * Keeps the income and expense lists inside SharedState and adds, changes, loads and deletes their
 * records. Each table is counted from 1 with slot 0 unused, and NumInc and NumExp say how many
 * slots are live. Entries pass through the PlanInputs cells as figures per payment, while records
 * hold annual figures, so LoadRecordForChange divides what AddRecord and ChangeRecord multiply. An
 * edit is made in place, checked with budgetTotals and undone when there are no totals. The
 * editing calls return 0 on success and another number when refused.
 */
#include "budgetlists.h"

#include <algorithm>

#include "budgettotals.h"
#include "numberformat.h"
#include "rightalign.h"

namespace {

constexpr size_t kPlanInputCells = 7;  // cells 1 to 6 of the budget, cell 0 unused

// A cell beyond the end of PlanInputs reads as zero, so the cells can be read even after
// releaseBudget has emptied them.
Money cell(const SharedState& state, int index) {
    return index < static_cast<int>(state.PlanInputs.size()) ? state.PlanInputs[index] : Money();
}

// Grows a short PlanInputs to its full size before writing, so the index must lie below
// kPlanInputCells.
void setCell(SharedState& state, int index, Money value) {
    if (state.PlanInputs.size() < kPlanInputCells) state.PlanInputs.resize(kPlanInputCells);
    state.PlanInputs[index] = value;
}

// The annual figures a record gets from the list's cells; throws MoneyOverflow.
struct AnnualFigures {
    Money amount;
    Money payments;
    Money budgeted;
};

AnnualFigures annualFigures(const SharedState& state, BudgetList list) {
    const int first = amountCell(list);
    const Money payments = cell(state, first + 1);
    // An entry of 100 with 12 payments becomes an annual 1200, and the budgeted figure is
    // multiplied the same way.
    return {cell(state, first) * payments, payments, cell(state, first + 2) * payments};
}

QString withoutBlanksAround(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    // Only spaces are cut; tabs and line ends stay, unlike with QString::trimmed().
    return text.mid(start, end - start);
}

// Quotient of two money values rounded to four decimals, ties to even as every
// conversion to money rounds.
Money quotient(Money numerator, Money denominator) {
    // Dividing units by units cancels the scale, so it is multiplied in first, in 128 bits because
    // the product can exceed 64. The denominator must not be zero; LoadRecordForChange checks
    // that.
    const __int128 n = static_cast<__int128>(numerator.units()) * Money::kScale;
    const __int128 d = denominator.units();
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const __int128 magnitude = d < 0 ? -d : d;
    // C++ division cuts toward zero, so rounding steps away from zero, with the sign taken from n
    // and d because q may be 0. On a tie only an odd q moves: 0.0003 / 2 goes from 1 unit to 2,
    // while 0.0001 / 2 stays at 0.
    if (twice > magnitude || (twice == magnitude && q % 2 != 0)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    // The range is tested while q is still wide, as the cast below would silently lose the upper
    // bits.
    if (q > INT64_MAX || q < INT64_MIN) throw MoneyOverflow();
    return Money::fromUnits(static_cast<int64_t>(q));
}

bool validRecord(const SharedState& state, BudgetList list, int record) {
    return record >= 1 && record <= listCount(state, list);
}

}  // namespace

std::vector<BudgetRecord>& listRecords(SharedState& state, BudgetList list) {
    return list == BudgetList::Income ? state.IncomeTable : state.ExpenseTable;
}

const std::vector<BudgetRecord>& listRecords(const SharedState& state, BudgetList list) {
    return list == BudgetList::Income ? state.IncomeTable : state.ExpenseTable;
}

int& listCount(SharedState& state, BudgetList list) {
    return list == BudgetList::Income ? state.NumInc : state.NumExp;
}

int listCount(const SharedState& state, BudgetList list) {
    return list == BudgetList::Income ? state.NumInc : state.NumExp;
}

std::span<const BudgetRecord> liveRecords(const SharedState& state, BudgetList list) {
    const std::vector<BudgetRecord>& table = listRecords(state, list);
    const int count = listCount(state, list);
    if (count <= 0 || table.size() < 2) return {};
    // The count is capped by the slots that exist, so a count larger than the table cannot reach
    // past its end. The span points into the table and must not be kept across a call that resizes
    // it.
    const size_t live = std::min(static_cast<size_t>(count), table.size() - 1);
    return std::span<const BudgetRecord>(table).subspan(1, live);
}

// Three cells follow one another for each list: amount, payments, budgeted. Income has 1 to 3 and
// expense 4 to 6.
int amountCell(BudgetList list) { return list == BudgetList::Income ? 1 : 4; }

void openBudget(SharedState& state) {
    // One slot more than the capacity, because slot 0 is never a record.
    state.IncomeTable.assign(kBudgetCapacity + 1, BudgetRecord());
    state.ExpenseTable.assign(kBudgetCapacity + 1, BudgetRecord());
    state.NumInc = 0;
    state.NumExp = 0;
    state.PlanInputs.assign(kPlanInputCells, Money());
}

void releaseBudget(SharedState& state) {
    state.BudgetChanged = 0;
    state.CurrentFileName.clear();
    state.IncomeTable.clear();
    state.ExpenseTable.clear();
    state.PlanInputs.clear();
    state.EditStarted = 0;
    state.NumInc = 0;
    state.NumExp = 0;
    state.SubMode = 0;
}

bool budgetHasRecords(const SharedState& state) { return state.NumInc > 0 || state.NumExp > 0; }

int AddRecord(SharedState& state, BudgetList list, const QString& description) {
    std::vector<BudgetRecord>& records = listRecords(state, list);
    int& count = listCount(state, list);
    // Puts the description of the list's first record into MsgText, or nothing when the list is
    // empty, and returns 19. A record added for trial must be taken out before this runs, or it
    // could be named itself.
    const auto refuse = [&]() {
        state.MsgText = count >= 1 && count < static_cast<int>(records.size())
                            ? withoutBlanksAround(records[1].description)
                            : QString();
        return 19;
    };
    if (count >= kBudgetCapacity) return refuse();
    AnnualFigures figures;
    try {
        figures = annualFigures(state, list);
    } catch (const MoneyOverflow&) {
        return refuse();
    }
    // The new record goes to slot count + 1, which needs count + 2 slots: with 4 records, slot 5
    // needs a size of 6.
    if (static_cast<int>(records.size()) <= count + 1) records.resize(count + 2);
    ++count;
    records[count] = {count, description, figures.amount, figures.payments, figures.budgeted};
    // The totals can only be checked with the record in the list, so it is added first and taken
    // out again on failure.
    if (!budgetTotals(state)) {
        records[count] = BudgetRecord();
        --count;
        return refuse();
    }
    const int first = amountCell(list);
    // The cells are cleared only after success, so a refused entry is still there to be corrected.
    for (int i = first; i < first + 3; ++i) setCell(state, i, Money());
    state.BudgetChanged = 1;
    return 0;
}

// Overwrites a record with the figures in the list's cells, keeping its number and place. Returns
// 8 for a record outside the list, an overflow or missing totals, and in each case the record
// stays as it was. The cells are not cleared.
int ChangeRecord(SharedState& state, BudgetList list, int record, const QString& description) {
    if (!validRecord(state, list, record)) return 8;
    AnnualFigures figures;
    try {
        figures = annualFigures(state, list);
    } catch (const MoneyOverflow&) {
        return 8;
    }
    BudgetRecord& r = listRecords(state, list)[record];
    const BudgetRecord before = r;
    r.description = description;
    r.amount = figures.amount;
    r.payments = figures.payments;
    r.budgeted = figures.budgeted;
    if (!budgetTotals(state)) {
        r = before;
        return 8;
    }
    state.BudgetChanged = 1;
    return 0;
}

int LoadRecordForChange(SharedState& state, BudgetList list, int record, RecordForChange* out) {
    if (!validRecord(state, list, record)) return 17;
    const BudgetRecord& r = listRecords(state, list)[record];
    // Zero payments would be a division by zero below.
    if (r.payments == Money()) return 8;
    Money amount;
    Money budgeted;
    try {
        // Both quotients are made before any cell is written, so an overflow leaves the cells as
        // they were. An annual 1200 with 12 payments goes back to 100.
        amount = quotient(r.amount, r.payments);
        budgeted = quotient(r.budgeted, r.payments);
    } catch (const MoneyOverflow&) {
        return 8;
    }
    const int first = amountCell(list);
    setCell(state, first, amount);
    setCell(state, first + 1, r.payments);
    setCell(state, first + 2, budgeted);
    out->description = r.description;
    out->amount = RightAlign(formatNumber(amount, QStringLiteral("###,,###.00")), 10);
    out->payments = RightAlign(formatNumber(r.payments, QStringLiteral("###")), 8);
    out->budgeted = RightAlign(formatNumber(budgeted, QStringLiteral("###,,###.00")), 10);
    return 0;
}

int DeleteRecord(SharedState& state, BudgetList list, int record) {
    if (!validRecord(state, list, record)) return 17;
    std::vector<BudgetRecord>& records = listRecords(state, list);
    int& count = listCount(state, list);
    // The whole table is copied because closing the gap moves and renumbers the later records,
    // which could not be undone one by one.
    const std::vector<BudgetRecord> before = records;
    // The deleted record is skipped by its place, not by a blanked number, so a record
    // that a file numbered 0 is never lost with it.
    int kept = 0;
    // Deleting record 2 of 4 moves 3 to slot 2 and 4 to slot 3, each taking its new number. `kept`
    // never passes `i`, so no record is overwritten before it is read.
    for (int i = 1; i <= count; ++i) {
        if (i == record) continue;
        ++kept;
        records[kept] = records[i];
        records[kept].number = kept;
    }
    // The old last slot still holds a copy of the moved record, so it is blanked while `count`
    // still points at it.
    records[count] = BudgetRecord();
    const int countBefore = count;
    count = kept;
    // Without a record below zero (possible from a file) the totals could grow past the range.
    if (!budgetTotals(state)) {
        records = before;
        count = countBefore;
        return 8;
    }
    state.BudgetChanged = 1;
    return 0;
}
