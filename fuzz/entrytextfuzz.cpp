// The texts typed or pasted into entry boxes and grid cells: dates and amounts are read
// without a crash, what is read is shown again as a text that reads the same, and every
// figure the typing rules let through is one the files and the command line accept.
#include <QDate>
#include <QString>

#include "budgetentries.h"
#include "dates.h"
#include "fuzzcheck.h"
#include "money.h"
#include "mortgageentries.h"
#include "optionreader.h"
#include "prepaytyping.h"
#include "worthcalculation.h"
#include "worthfile.h"
#include "worthtyping.h"

namespace {

// A figure a box or cell could have stored: at most 12 digits before the point and two
// after it, never negative; as a file or `--extra` would carry it.
bool storableFigure(Money value) {
    return value >= Money() && parseEntry(value.toPlainString(), false, 2) == value;
}

void checkDatesAndAmounts(const QString& text) {
    const QDate date = parseShortDate(text, QLocale(), QDate(2024, 6, 15));
    if (date.isValid()) {
        fuzzCheck(parseShortDate(formatShortDate(date)) == date, "a date shown reads otherwise");
    }

    Money amount;
    if (Money::parse(text, &amount)) {
        Money shown;
        fuzzCheck(Money::parse(amount.toPlainString(), &shown) && shown == amount,
                  "an amount shown reads otherwise");
        fuzzCheck(Money::parse(amount.toFixed4(), &shown) && shown == amount,
                  "an amount with four decimals reads otherwise");
    }
    const Money leading = Money::leadingNumber(text);
    Money shownLeading;
    fuzzCheck(Money::parse(leading.toPlainString(), &shownLeading) && shownLeading == leading,
              "a leading number shown reads otherwise");

    for (const MortgageMode mode : {MortgageMode::Mortgage, MortgageMode::Loan}) {
        const TermEntry term = termFromText(mode, text);
        fuzzCheck(term.termYears <= Money::fromInt(40), "a term above its limit");
    }

    for (const bool minus : {false, true}) {
        for (const int decimals : {0, 2, 3}) {
            const std::optional<Money> entry = parseEntry(text, minus, decimals);
            if (!entry) continue;
            fuzzCheck(entry->fitsEntry(), "a command-line figure of more than 12 digits");
            fuzzCheck(minus || *entry >= Money(), "a negative command-line figure");
            fuzzCheck(parseEntry(entry->toPlainString(), minus, decimals) == entry,
                      "a command-line figure shown reads otherwise");
        }
    }
    if (const std::optional<int> whole = parseWholeNumber(text)) {
        fuzzCheck(*whole >= 0 && *whole <= 99999, "a whole number of more than five digits");
    }

    // The budget's amount and payments boxes show what they stored in their width.
    BudgetEntry entry;
    for (const BudgetBox box : {BudgetBox::Amount, BudgetBox::Payments, BudgetBox::Budgeted}) {
        const QString shown = storeBudgetEntry(entry, box, text);
        fuzzCheck(text.isEmpty() == shown.isEmpty(), "a budget box emptied or filled");
    }
}

// The text typed one key at a time into an additional payment cell.
void checkPrePayTyping(const QString& text) {
    PrePayTyping typing;
    for (const QChar key : text) {
        typing.type(key);
        fuzzCheck(storableFigure(typing.amount()), "an additional payment the files refuse");
    }
}

// The text typed into a net worth sheet: a tab moves to the other column, a line feed one
// row down. Whatever the rules let through is calculated, saved and opened as it was.
void checkWorthTyping(const QString& text) {
    NetWorthStatement statement;
    WorthCursor cursor;
    for (const QChar key : text) {
        if (key == u'\t') {
            cursor.moveTo(cursor.row, 1 - cursor.column);
            continue;
        }
        if (key == u'\n') {
            cursor.moveTo(cursor.row % kWorthRows + 1, cursor.column);
            continue;
        }
        // Only printable keys reach a cell as text; Backspace and Enter have their rules.
        if (!key.isPrint() && key != QChar(kWorthKeyBackspace) && key != QChar(kWorthKeyEnter))
            continue;
        WorthSheet& sheet = cursor.row % 2 ? statement.assets : statement.liabilities;
        const WorthRow& row = sheet.row(cursor.row);
        typeWorthKey(sheet, cursor, key, row.name.value_or(QString()));
        if (row.value) fuzzCheck(storableFigure(*row.value), "a typed value the files refuse");
    }
    const NetWorthStatement calculated = calculateWorth(statement);
    const WorthFileRead read = parseWorthFile(formatWorthFile(calculated));
    fuzzCheck(read.statement.has_value(), "a typed statement cannot be opened again");
    fuzzCheck(calculateWorth(*read.statement) == calculated,
              "a typed statement opens as another one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    checkDatesAndAmounts(text);
    checkPrePayTyping(text);
    checkWorthTyping(text);
    return 0;
}
