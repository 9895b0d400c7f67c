#pragma once

#include <QString>

#include "worthsheet.h"

// One sheet calculated: the rows with a name moved up in order, Sub Total rows holding the
// sum of the rows since the previous Sub Total (or the top), the count of rows kept and
// the total of their values (Sub Total rows not counted). Rows without a name, and row
// 31, are dropped.
WorthSheet calculateSheet(const WorthSheet& typed);

// Both sheets calculated, and the net worth: the assets total less the liabilities total.
NetWorthStatement calculateWorth(const NetWorthStatement& typed);

// The row name of an inserted blank line.
inline const QString kBlankLineName = QStringLiteral("BlankLine");

// The line number answered in the line-number dialog: the whole-number value of the
// digits typed (0 for none; a number too large for a row stays too large).
int insertLineNumber(const QString& answer);

// Inserts a blank line at row `line` of the sheet: rows from `line` down to the last row
// with a name move down by one, and row `line` gets the name "BlankLine" with no value
// on the assets sheet and the value 0 on the liabilities sheet. Nothing happens for line
// 0, for line 29 or below, or when row 30 holds a name. True when a line was inserted.
bool insertBlankLine(WorthSheet& sheet, WorthSide side, int line);
