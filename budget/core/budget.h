#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "budgetlists.h"
#include "budgetrecord.h"
#include "money.h"
#include "plannerdocument.h"

// What one panel's three figure boxes hold, per payment.
struct BudgetEntry {
    Money amount;    // amount per payment
    Money payments;  // payments per year
    Money budgeted;  // budgeted amount per payment

    bool operator==(const BudgetEntry&) const = default;
};

// Why an edit of the budget was refused: the message to show and the text message 19
// ends with.
struct BudgetRefusal {
    int msgNum = 0;
    QString msgText;
};

// The record numbers of changes waiting for Add Changed Record (0 = none); a sort moves
// them along with their records.
struct BudgetPending {
    int income = 0;
    int expense = 0;

    int& of(BudgetList list) { return list == BudgetList::Income ? income : expense; }
};

// A budget: the income list and the expense list, the file it was read from or saved to,
// and whether it differs from that file. The budget window owns one and every edit goes
// through it; the commands build one from a file. version() grows with every change of
// the lists, so a view can tell whether what it shows is still current.
class Budget : public PlannerDocument {
public:
    Budget() = default;
    // A budget of these lists as they stand (record 1 first), unchecked: the file reader
    // checks what it reads.
    Budget(std::vector<BudgetRecord> income, std::vector<BudgetRecord> expense);

    // A list's records, record 1 first.
    const std::vector<BudgetRecord>& records(BudgetList list) const;
    int count(BudgetList list) const { return static_cast<int>(records(list).size()); }
    // True when either list holds a record.
    bool hasRecords() const { return !mIncome.empty() || !mExpense.empty(); }
    // The SortMode the lists were last sorted by (1 to 4); 0 before the first sort.
    int sortMode() const { return mSortMode; }

    // Appends a record: amount and budgeted amount per payment times the payments per
    // year. A 501st record, or a product or a total outside the money range, changes
    // nothing and is refused with message 19, its text the description of the list's
    // record 1 without surrounding blanks.
    std::optional<BudgetRefusal> add(BudgetList list, const QString& description,
                                     const BudgetEntry& entry);
    // Rewrites record `record` (1 to the count) from the entry, keeping its number. All
    // three products are formed before any is stored, so a refused change (message 8: a
    // product or a total outside the money range, or no such record) leaves it as it was.
    std::optional<BudgetRefusal> change(BudgetList list, int record, const QString& description,
                                        const BudgetEntry& entry);
    // Removes record `record` and renumbers the rest 1, 2, 3, ... in their order. Refused
    // with message 17 for a record number outside the list, or 8 (nothing removed) when
    // the totals without the record would leave the money range.
    std::optional<BudgetRefusal> remove(BudgetList list, int record);
    // Sorts both lists by `sortMode` (1 names A-Z, 2 names Z-A, 3 amounts high to low,
    // 4 low to high) and renumbers them; `pending` changes follow their records. A sort
    // is no edit: whether the budget is saved stays as it was.
    void sortBy(int sortMode, BudgetPending* pending = nullptr);
    // Puts these lists (record 1 first) in place of both, as read from a file: unsorted
    // until the next sort; whether the budget is saved is the caller's to say.
    void setLists(std::vector<BudgetRecord> income, std::vector<BudgetRecord> expense);

    // The file the budget was read from or last saved to; empty for none.
    const QString& filePath() const override { return mFilePath; }
    // Its name without the folder.
    // False once an edit made the budget differ from its file (or from an empty budget).
    bool isSaved() const { return mSaved; }
    // The budget now is what `path` holds: read from it or written to it.
    void setSavedAs(const QString& path);
    // Whether the budget is what its file holds, as its undo history says after an undo
    // or redo brought it back to (or away from) that state.
    void setSaved(bool saved) override { mSaved = saved; }
    int version() const { return mVersion; }

    // Kept in budget (.BGT) files: unsaved work is a changed budget with records, and a
    // budget without records has nothing to save (message 21).
    int fileKind() const override;
    bool hasUnsavedWork() const override { return !mSaved && hasRecords(); }
    int saveRefusal() const override;
    int badNameMessage() const override;
    // The lists of the file, unsorted until the next sort (openBudgetFile).
    bool readFile(const QString& path, QString* reason) override;
    WriteOutcome saveFile(const QString& path) override;

private:
    std::vector<BudgetRecord>& list(BudgetList which);
    void edited();

    std::vector<BudgetRecord> mIncome;
    std::vector<BudgetRecord> mExpense;
    QString mFilePath;
    bool mSaved = true;
    int mSortMode = 0;
    int mVersion = 0;
};

// A record loaded for change: the texts the four entry boxes show and the entry the panel
// holds then, or the message that refuses it.
struct RecordForChange {
    int refusal = 0;  // 0, or the message to show: nothing else is set
    QString description;
    QString amount;    // amount per payment, "###,,###.00" in 10 characters
    QString payments;  // "###" in 8 characters
    QString budgeted;  // budgeted amount per payment, as the amount
    BudgetEntry entry;
};

// Record `record` of a list as the panel shows it for a change: the annual figures
// divided by the payments per year, rounded to four decimals. Nothing and message 17 for
// a record number outside the list, or 8 for a record whose payments per year is 0
// (possible only in a hand-edited file).
RecordForChange recordForChange(const Budget& budget, BudgetList list, int record);
