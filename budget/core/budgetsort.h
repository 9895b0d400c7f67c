#pragma once

#include <vector>

#include "budgetrecord.h"

// Sorts rows 1 to count of a record table by SortMode (1 names A-Z, 2 names Z-A,
// 3 amounts high to low, 4 low to high) with a Shell sort whose gaps halve from
// count / 2; pairs with equal keys are never swapped. Then renumbers the rows.
// When `origins` is given it receives, for each row 1 to count, the row its record
// came from (so a caller can follow a record through the sort).
void sortRecords(std::vector<BudgetRecord>& table, int count, int sortMode,
                 std::vector<int>* origins = nullptr);
