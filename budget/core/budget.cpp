/*
 * Holds the edits of a budget's income and expense lists, with each record stored as annual
 * figures although entries come per payment. An edit works on the live list, has budgetTotals sum
 * both lists, and puts the old state back when there is no total, so a refusal leaves the lists as
 * they were. Accepted edits end in edited(), which marks the budget unsaved and raises the
 * version; sorting and replacing the lists raise only the version. recordForChange goes the other
 * way, dividing annual figures back into an entry.
 */
#include "budget.h"

#include <cstdint>
#include <utility>

#include "budgetfile.h"
#include "budgetsort.h"
#include "budgettotals.h"
#include "filekinds.h"
#include "messages.h"
#include "numberformat.h"
#include "rightalign.h"

namespace {

// The annual figures of a record made from an entry; throws MoneyOverflow.
BudgetEntry annualFigures(const BudgetEntry& entry) {
    // The number of payments is stored as entered, since recordForChange divides by it to get the
    // entry back: 100.00 at 12 payments is kept as 1200.00 and 12.
    return {entry.amount * entry.payments, entry.payments, entry.budgeted * entry.payments};
}

// Strips spaces only, so a tab at either end stays, unlike with QString::trimmed. A text of
// nothing but spaces gives an empty one, as start stops at end.
QString withoutBlanksAround(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start] == u' ') ++start;
    while (end > start && text[end - 1] == u' ') --end;
    return text.mid(start, end - start);
}

// Quotient of two money values rounded to four decimals, ties to even as every
// conversion to money rounds.
Money quotient(Money numerator, Money denominator) {
    // Both operands carry the money scale, which the division cancels, so the numerator is scaled
    // once more first. That product can exceed 64 bits, hence __int128. The denominator must not
    // be 0; recordForChange checks this before calling.
    const __int128 n = static_cast<__int128>(numerator.units()) * Money::kScale;
    const __int128 d = denominator.units();
    __int128 q = n / d;
    const __int128 r = n % d;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const __int128 magnitude = d < 0 ? -d : d;
    // The division cut toward zero, so rounding steps away from zero, by the sign of the true
    // quotient because q itself may be 0. Ties go to the even neighbour: 0.0003 / 2 leaves q = 1
    // with half left over and becomes 0.0002, while 0.0001 / 2 stays 0.
    if (twice > magnitude || (twice == magnitude && q % 2 != 0)) q += ((n < 0) != (d < 0)) ? -1 : 1;
    // A divisor below 1 enlarges the result, so a valid amount can still give a quotient outside
    // 64 bits.
    if (q > INT64_MAX || q < INT64_MIN) throw MoneyOverflow();
    return Money::fromUnits(static_cast<int64_t>(q));
}

BudgetRefusal refusal(int msgNum) { return {msgNum, QString()}; }

// Sorts one list, whose record 1 is at index 0, and moves its pending record number with
// its record.
void sortList(std::vector<BudgetRecord>& records, int sortMode, int* pending) {
    // The sort numbers its rows from 1: row 0 is a place holder while it runs.
    records.insert(records.begin(), BudgetRecord());
    std::vector<int> origins;
    sortRecords(records, static_cast<int>(records.size()) - 1, sortMode, &origins);
    // With the place holder gone, sorted row i is again at index i - 1, while origins still counts
    // from 1 as record numbers do.
    records.erase(records.begin());
    if (pending == nullptr || *pending == 0) return;
    for (int i = 1; i < static_cast<int>(origins.size()); ++i) {
        // origins[i] is the row that the record now at row i came from. If record 3 was pending
        // and origins[1] is 3, the pending number becomes 1. Returning at once keeps the new
        // number from being matched again.
        if (origins[i] == *pending) {
            *pending = i;
            return;
        }
    }
}

}  // namespace

Budget::Budget(std::vector<BudgetRecord> income, std::vector<BudgetRecord> expense)
    : mIncome(std::move(income)), mExpense(std::move(expense)) {}

const std::vector<BudgetRecord>& Budget::records(BudgetList which) const {
    return which == BudgetList::Income ? mIncome : mExpense;
}

std::vector<BudgetRecord>& Budget::list(BudgetList which) {
    return which == BudgetList::Income ? mIncome : mExpense;
}

// Called only after an edit has passed its totals check, so a refused edit changes neither the
// saved mark nor the version.
void Budget::edited() {
    mSaved = false;
    ++mVersion;
}

void Budget::setSavedAs(const QString& path) {
    mFilePath = path;
    mSaved = true;
}

int Budget::fileKind() const { return kFileKindBudget; }

int Budget::saveRefusal() const { return hasRecords() ? 0 : kMsgNoRecordsToSave; }

int Budget::badNameMessage() const { return kMsgBadBudgetName; }

bool Budget::readFile(const QString& path, QString* reason) {
    return openBudgetFile(*this, path, reason);
}

WriteOutcome Budget::saveFile(const QString& path) {
    const WriteOutcome outcome = saveBudgetFile(*this, path);
    // A failed write keeps the earlier path and saved mark, so the work still counts as unsaved.
    if (outcome.ok) setSavedAs(path);
    return outcome;
}

std::optional<BudgetRefusal> Budget::add(BudgetList which, const QString& description,
                                         const BudgetEntry& entry) {
    std::vector<BudgetRecord>& records = list(which);
    // Reads record 1 when called, not here: after a refused first record is taken back the list is
    // empty, and so is the text.
    const auto refuse = [&records]() {
        return BudgetRefusal{kMsgWrongEntryOf, records.empty()
                                                   ? QString()
                                                   : withoutBlanksAround(records[0].description)};
    };
    if (count(which) >= kBudgetCapacity) return refuse();
    BudgetEntry figures;
    try {
        figures = annualFigures(entry);
    } catch (const MoneyOverflow&) {
        return refuse();
    }
    const int number = count(which) + 1;
    records.push_back({number, description, figures.amount, figures.payments, figures.budgeted});
    // The totals cover both lists, so a record that fits by itself can still be refused because of
    // the others.
    if (!budgetTotals(mIncome, mExpense)) {
        records.pop_back();
        return refuse();
    }
    edited();
    return std::nullopt;
}

std::optional<BudgetRefusal> Budget::change(BudgetList which, int record,
                                            const QString& description, const BudgetEntry& entry) {
    if (record < 1 || record > count(which)) return refusal(kMsgWrongBudgetEntry);
    BudgetEntry figures;
    try {
        figures = annualFigures(entry);
    } catch (const MoneyOverflow&) {
        return refusal(kMsgWrongBudgetEntry);
    }
    BudgetRecord& r = list(which)[record - 1];
    const BudgetRecord before = r;
    r.description = description;
    r.amount = figures.amount;
    r.payments = figures.payments;
    r.budgeted = figures.budgeted;
    if (!budgetTotals(mIncome, mExpense)) {
        r = before;
        return refusal(kMsgWrongBudgetEntry);
    }
    edited();
    return std::nullopt;
}

std::optional<BudgetRefusal> Budget::remove(BudgetList which, int record) {
    if (record < 1 || record > count(which)) return refusal(kMsgNoSuchRecord);
    std::vector<BudgetRecord>& records = list(which);
    // The whole list is kept, not just the deleted record, because renumbering overwrites the
    // numbers, and those from a file need not run 1, 2, 3.
    const std::vector<BudgetRecord> before = records;
    // The deleted record is taken by its place, not by its number, so a record that a
    // file numbered 0 is never lost with it.
    records.erase(records.begin() + (record - 1));
    for (int i = 0; i < count(which); ++i) records[i].number = i + 1;
    // Without a record below zero (possible from a file) the totals could grow past the range.
    if (!budgetTotals(mIncome, mExpense)) {
        records = before;
        return refusal(kMsgWrongBudgetEntry);
    }
    edited();
    return std::nullopt;
}

void Budget::sortBy(int sortMode, BudgetPending* pending) {
    mSortMode = sortMode;
    sortList(mIncome, sortMode, pending != nullptr ? &pending->income : nullptr);
    sortList(mExpense, sortMode, pending != nullptr ? &pending->expense : nullptr);
    ++mVersion;
}

void Budget::setLists(std::vector<BudgetRecord> income, std::vector<BudgetRecord> expense) {
    mIncome = std::move(income);
    mExpense = std::move(expense);
    // The path and saved mark stay untouched here.
    mSortMode = 0;
    ++mVersion;
}

RecordForChange recordForChange(const Budget& budget, BudgetList list, int record) {
    RecordForChange out;
    if (record < 1 || record > budget.count(list)) {
        out.refusal = kMsgNoSuchRecord;
        return out;
    }
    const BudgetRecord& r = budget.records(list)[record - 1];
    // Must come before the division below, which has no guard of its own against 0.
    if (r.payments == Money()) {
        out.refusal = kMsgWrongBudgetEntry;
        return out;
    }
    try {
        out.entry = {quotient(r.amount, r.payments), r.payments, quotient(r.budgeted, r.payments)};
    } catch (const MoneyOverflow&) {
        out.entry = {};
        out.refusal = kMsgWrongBudgetEntry;
        return out;
    }
    out.description = r.description;
    // The texts come from the rounded entry and show two decimals, while the entry keeps four:
    // 100.00 a year over 3 payments is 33.3333 in the entry and 33.33 in the box.
    out.amount = rightAlign(formatNumber(out.entry.amount, QStringLiteral("###,,###.00")), 10);
    out.payments = rightAlign(formatNumber(r.payments, QStringLiteral("###")), 8);
    out.budgeted = rightAlign(formatNumber(out.entry.budgeted, QStringLiteral("###,,###.00")), 10);
    return out;
}
