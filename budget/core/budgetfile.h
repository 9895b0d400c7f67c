#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "budget.h"
#include "budgetrecord.h"
#include "datafile.h"
#include "safefilewriter.h"

// The two lists a budget (.BGT) file holds, each in file order (index 0 is record 1).
struct BudgetFileData {
    std::vector<BudgetRecord> income;
    std::vector<BudgetRecord> expense;
    bool operator==(const BudgetFileData&) const = default;
};

// What reading a file gives: the lists, or nothing and the reason.
struct BudgetFileRead {
    std::optional<BudgetFileData> data;
    QString reason;
};

// Largest file that is read: anything bigger is not a budget file.
constexpr qint64 kBudgetFileMaxBytes = kDataFileMaxBytes;

// Reads a whole file's text: the income count (0 to 500), that many records of five
// fields, the expense count and its records. Fields follow one another whatever the line
// split: a comma or a line end ends a field, a quoted field may hold commas, and blanks
// around an unquoted field are ignored. Nothing but blank lines may follow, and then one
// end-of-file mark (Ctrl-Z) as the last byte. A budget whose totals or net balances would
// lie outside the money range is refused too.
BudgetFileRead parseBudgetFile(const QByteArray& bytes);
// Reads a regular file of at most 1 MiB (a pipe or device would hang) and checks it all.
BudgetFileRead readBudgetFile(const QString& path);

// The file text: counts and records, descriptions in double quotes, numbers with only the
// decimals they need, CR LF line ends.
QByteArray formatBudgetFile(const BudgetFileData& data);
// The lists of a budget, in their order.
BudgetFileData budgetFileData(const Budget& budget);

// Writes a budget to `path` through the safe writer, so an existing file stays as it was
// when anything fails; refuses a name holding "*" or "?". Not ok with the reason when
// nothing was written. The caller marks the budget saved after a success.
WriteOutcome saveBudgetFile(const Budget& budget, const QString& path);

// Reads `path` whole and only then makes `budget` that file's lists, saved as `path`. A
// file that cannot be read changes nothing and returns false with the reason; the caller
// shows message 13. The caller sorts the budget after a success.
bool openBudgetFile(Budget& budget, const QString& path, QString* reason = nullptr);
