#pragma once

#include <QString>
#include <array>
#include <optional>

#include "money.h"

// Rows a user can fill in each sheet, and the rows a file carries (row 31 stays empty).
constexpr int kWorthRows = 30;
constexpr int kWorthFileRows = 31;

// One row of a sheet: a category name and its value.
struct WorthRow {
    // No name at all, or the name as typed; a name emptied with Backspace is "", which a
    // file keeps apart from no name.
    std::optional<QString> name;
    // No value, or the value typed (a Sub Total row: its computed sum).
    std::optional<Money> value;

    bool hasName() const { return name && !name->isEmpty(); }
    bool isEmpty() const { return !name && !value; }
    friend bool operator==(const WorthRow&, const WorthRow&) = default;
};

// True for the name of a Sub Total row: "Sub Total" in any mix of cases.
bool isSubTotalName(const QString& name);

// The two sheets of the statement.
enum class WorthSide { Assets, Liabilities };

// One sheet: rows 1 to 31 (slot 0 unused), and the row count and total found by the last
// calculation.
struct WorthSheet {
    std::array<WorthRow, kWorthFileRows + 1> rows;
    int count = 0;
    Money total;

    WorthRow& row(int number) { return rows[static_cast<size_t>(number)]; }
    const WorthRow& row(int number) const { return rows[static_cast<size_t>(number)]; }
    // The last of rows 1 to 30 that has a name; 0 when none has.
    int lastNamedRow() const;
    friend bool operator==(const WorthSheet&, const WorthSheet&) = default;
};

// The net worth statement: assets, liabilities and the net worth of the last calculation.
struct NetWorthStatement {
    WorthSheet assets;
    WorthSheet liabilities;
    Money netWorth;

    WorthSheet& sheet(WorthSide side) { return side == WorthSide::Assets ? assets : liabilities; }
    const WorthSheet& sheet(WorthSide side) const {
        return side == WorthSide::Assets ? assets : liabilities;
    }
    // True when a row of either sheet has a name.
    bool hasNamedRow() const { return assets.lastNamedRow() > 0 || liabilities.lastNamedRow() > 0; }
    friend bool operator==(const NetWorthStatement&, const NetWorthStatement&) = default;
};
