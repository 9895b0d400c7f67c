/*
 * Keeps a grid of money in one flat vector, with every cell access going through the same index
 * calculation.
 */
#pragma once

#include <vector>

#include "money.h"

// A fixed-size two-dimensional table of money, addressed by row and column from 0.
class MoneyTable {
public:
    MoneyTable() = default;
    MoneyTable(int rows, int columns) { resize(rows, columns); }

    // Sets all cells to zero, so nothing survives a change of size.
    void resize(int rows, int columns) {
        mRows = rows;
        mColumns = columns;
        mCells.assign(static_cast<size_t>(rows) * columns, Money());
    }
    void clear() { std::fill(mCells.begin(), mCells.end(), Money()); }
    void release() { resize(0, 0); }

    int rows() const { return mRows; }
    int columns() const { return mColumns; }
    Money& at(int row, int column) { return mCells[index(row, column)]; }
    Money at(int row, int column) const { return mCells[index(row, column)]; }

private:
    // Row by row: with 5 columns, row 2 column 3 is cell 13. Nothing checks the range.
    size_t index(int row, int column) const { return static_cast<size_t>(row) * mColumns + column; }
    int mRows = 0;
    int mColumns = 0;
    std::vector<Money> mCells;
};
