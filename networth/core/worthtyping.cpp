/*
 * Applies one key at a time to the remembered cell of a sheet and tells the caller what to show.
 * The row is checked first, then the keys with a rule of their own, then the column decides
 * whether the text is kept as typed or parsed as a number. The cursor's buffer carries over
 * between calls, so a cell is rewritten from what has been typed since it was last cleared.
 */
#include "worthtyping.h"

#include "decimalmark.h"
#include "worthgridtexts.h"

namespace {

using Outcome = WorthKeyResult::Outcome;

WorthKeyResult written(const QString& text) { return {Outcome::Written, text}; }

// The value cell takes the buffer's leading number (no value for an empty buffer).
WorthKeyResult writeValue(WorthRow& row, const QString& buffer) {
    if (buffer.isEmpty()) {
        row.value.reset();
    } else {
        row.value = Money::leadingNumber(buffer);
    }
    return written(typedValueText(row.value));
}

}  // namespace

WorthKeyResult typeWorthKey(WorthSheet& sheet, WorthCursor& cursor, QChar key,
                            const QString& cellText) {
    if (cursor.row > kWorthRows || cursor.row < 1) return {Outcome::RowLimit, {}};
    if (key == u'"') return {};
    if (key == QChar(kWorthKeyEnter)) return {Outcome::MoveDown, {}};
    WorthRow& row = sheet.row(cursor.row);
    const bool name = cursor.column == kWorthNameColumn;
    if (key == QChar(kWorthKeyBackspace)) {
        if (name) {
            // Starts from the text shown, as the buffer is empty after a move; letters typed next
            // are added to the shortened name.
            cursor.buffer = cellText;
            cursor.buffer.chop(1);
            row.name = cursor.buffer;
            return written(cursor.buffer);
        }
        cursor.buffer.clear();
        return writeValue(row, cursor.buffer);
    }
    if (name) {
        cursor.buffer += key;
        row.name = cursor.buffer;
        return written(cursor.buffer);
    }
    key = figureCharacter(key);  // the locale's decimal comma types the point
    const bool digit = key >= u'0' && key <= u'9';
    if (!digit && key != u'.') return {Outcome::Refused, {}};
    const qsizetype point = cursor.buffer.indexOf(u'.');
    // With "12.34" the point is at 2 and the size is 5, so a third decimal is dropped without a
    // beep.
    if (point >= 0 && cursor.buffer.size() >= point + 3) return {};  // two decimals already
    if (digit && point < 0 && cursor.buffer.size() >= kWorthValueWholeDigits) {
        return {Outcome::Refused, {}};
    }
    cursor.buffer += key;
    return writeValue(row, cursor.buffer);
}

bool deleteWorthCell(WorthSheet& sheet, WorthCursor& cursor) {
    cursor.buffer.clear();
    if (cursor.row < 1 || cursor.row > kWorthRows) return false;
    WorthRow& row = sheet.row(cursor.row);
    // Read before the reset, which would hide the difference; an emptied name "" still counts as
    // held.
    const bool held =
        cursor.column == kWorthNameColumn ? row.name.has_value() : row.value.has_value();
    if (cursor.column == kWorthNameColumn) {
        row.name.reset();
    } else {
        row.value.reset();
    }
    return held;
}
