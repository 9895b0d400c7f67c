#pragma once

#include <QChar>
#include <QString>

#include "worthsheet.h"

// The columns of a sheet grid.
constexpr int kWorthNameColumn = 0;
constexpr int kWorthValueColumn = 1;

// Most digits a value takes before its point: the largest value is 999,999,999,999.99.
constexpr int kWorthValueWholeDigits = 12;

// Where a sheet is typed into: the cell remembered from the last click or arrow key (grid
// row and column) and what has been typed into it since.
struct WorthCursor {
    int row = 1;
    int column = kWorthNameColumn;
    QString buffer;

    // The remembered cell moved: what is typed next replaces the cell.
    void moveTo(int newRow, int newColumn) {
        row = newRow;
        column = newColumn;
        buffer.clear();
    }
};

// What one key typed into a sheet did.
struct WorthKeyResult {
    enum class Outcome {
        Dropped,   // nothing happens
        Refused,   // nothing happens but a beep
        RowLimit,  // below row 30: message 22
        MoveDown,  // Enter: the current cell moves one row down
        Written,   // the cell shows `cellText`; the statement was edited
    };
    Outcome outcome = Outcome::Dropped;
    QString cellText;
};

// Keys with a rule of their own.
constexpr char16_t kWorthKeyBackspace = 8;
constexpr char16_t kWorthKeyEnter = 13;

// Types `key` (a character, Backspace or Enter) into the remembered cell of `sheet`, whose
// grid cell shows `cellText`: names take any key but the double quote; values take digits
// and the point (or the locale's decimal separator), two decimals and twelve digits before
// the point; Backspace shortens the name shown and empties a value.
WorthKeyResult typeWorthKey(WorthSheet& sheet, WorthCursor& cursor, QChar key,
                            const QString& cellText);

// The Delete key: the remembered cell's name or value emptied. True when that changed the
// sheet; false for a cell that held nothing or lies below the rows a sheet holds (the grid
// cell is blanked all the same).
bool deleteWorthCell(WorthSheet& sheet, WorthCursor& cursor);
