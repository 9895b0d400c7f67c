#pragma once

#include <QString>

class Grid;
class MortgagePlan;

// The schedule grid of the mortgage and loan window before the first calculation: its six
// columns (column 0's heading follows the mode and the options) and `rows` rows.
void setUpScheduleGrid(Grid& grid, int rows);
// The grid showing the plan's last schedule, formatted cell by cell as it is shown, so a
// long schedule fills at once; the first cell selected.
void fillScheduleGrid(Grid& grid, const MortgagePlan& plan, const QString& currencySymbol);
