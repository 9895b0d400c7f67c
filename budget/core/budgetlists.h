#pragma once

#include <QString>
#include <span>
#include <vector>

#include "budgetrecord.h"
#include "sharedstate.h"

// The two record lists of the budget, as the window's panels and the files number them.
enum class BudgetList { Income = 1, Expense = 2 };

// Records a list holds at most.
constexpr int kBudgetCapacity = 500;

// A list's records (rows 1 to its count; row 0 unused) and its count (NumInc / NumExp).
std::vector<BudgetRecord>& listRecords(SharedState& state, BudgetList list);
const std::vector<BudgetRecord>& listRecords(const SharedState& state, BudgetList list);
int& listCount(SharedState& state, BudgetList list);
int listCount(const SharedState& state, BudgetList list);
// Records 1 to the count of a list.
std::span<const BudgetRecord> liveRecords(const SharedState& state, BudgetList list);

// The PlanInputs cell of a list's amount per payment (1 income, 4 expenses); the
// payments per year and the budgeted amount per payment are the next two cells.
int amountCell(BudgetList list);

// Both lists empty with room for 500 records each, the six entry cells zero.
void openBudget(SharedState& state);
// Leaving the budget: lists and entry cells released, counts, EditStarted and SubMode
// zero, no file in memory and nothing unsaved.
void releaseBudget(SharedState& state);
// True when either list holds a record.
bool budgetHasRecords(const SharedState& state);

// Appends a record built from the list's entry cells: amount and budgeted amount per
// payment times the payments per year. The cells are emptied after it, so a box the
// user leaves untouched for the next record counts as 0; the budget is marked as changed.
// A 501st record, or a product or a total outside the money range, changes nothing and
// gives message 19, with MsgText the description of the list's record 1 without
// surrounding blanks. Returns 0 or 19.
int AddRecord(SharedState& state, BudgetList list, const QString& description);

// Rewrites record `record` (1 to the count) from the cells, keeping its number. All three
// products are formed before any is stored, so a refused change leaves the record as it
// was. Returns 0 (the budget marked as changed), or 8 for a product or a total outside the
// money range or a missing record.
int ChangeRecord(SharedState& state, BudgetList list, int record, const QString& description);

// The texts the four entry boxes show for a record loaded for change.
struct RecordForChange {
    QString description;
    QString amount;    // amount per payment, "###,,###.00" in 10 characters
    QString payments;  // "###" in 8 characters
    QString budgeted;  // budgeted amount per payment, as the amount
};

// Sets the cells from record `record`: the annual figures divided by the payments per
// year, rounded to four decimals. Returns 0 with the box texts in `out`, 17 for a record
// number outside the list, or 8 for a record whose payments per year is 0 (possible only
// in a hand-edited file), when nothing is changed.
int LoadRecordForChange(SharedState& state, BudgetList list, int record, RecordForChange* out);

// Removes record `record` and renumbers the rest 1, 2, 3, ... in their order; the budget
// is marked as changed. Returns 0, 17 for a record number outside the list, or 8 (nothing
// removed) when the totals without the record would leave the money range.
int DeleteRecord(SharedState& state, BudgetList list, int record);
