#pragma once

#include <QString>
#include <array>

#include "worthsheet.h"

// Rows of a sheet's grid after a calculation: heading row 0 and rows 1 to 34.
constexpr int kWorthGridRows = 35;

// The texts of one refilled sheet grid.
struct WorthGridTexts {
    QString heading;  // " Assets" or " Liabilities"
    // Name and value texts of grid rows 1 to 34 (slot 0 unused).
    std::array<std::array<QString, 2>, kWorthGridRows> cells;
};

// A sheet as its grid shows it after a calculation: the names as stored, the values above
// zero as "####,,###.00", and two rows below the last one "Total Assets" (or "Total
// Liabilities") with the currency symbol and the total as "####,,##0.00".
WorthGridTexts worthGridTexts(const WorthSheet& sheet, WorthSide side, const QString& currency);

// A value cell as the grid shows it after a calculation: blank for no value or zero.
QString worthValueText(const std::optional<Money>& value);
// A value cell while it is typed into: the value as "###,,###.00", blank for no value.
QString typedValueText(const std::optional<Money>& value);

// The net worth result field: the currency symbol and the net worth as "####,,###.00".
QString netWorthText(Money netWorth, const QString& currency);
