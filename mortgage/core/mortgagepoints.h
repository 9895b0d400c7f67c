#pragma once

#include "chartpoints.h"
#include "moneytable.h"
#include "mortgageplan.h"

// The columns of the table mortgagePoints fills.
struct MortgagePointColumn {
    enum : int { Label = 1, Value = 5 };
};

// Inputs of the mortgage chart: the schedule of the last calculation.
struct MortgageChartInputs {
    const MoneyTable* resultTable = nullptr;  // the schedule, by ScheduleColumn
    Money principal;
    TableMode tableMode = TableMode::AnnualTotals;
    float yearsToFinal = 0.0F;
    int paymentsPerYear = 12;
    int lastRow = 0;  // last filled row of the table; later rows are never read
};

// Fills `graphValues` (rows 0 to 45, by MortgagePointColumn) with the balance at the start
// of each year: point 1 the principal, point j + 1 the balance after year j. Returns the
// number of points to chart, yearsToFinal + 0.49 rounded.
int mortgagePoints(const MortgageChartInputs& inputs, MoneyTable& graphValues);
// The chart inputs of the plan's last schedule.
MortgageChartInputs chartInputs(const MortgagePlan& plan);
// The chart of those inputs: the balance at the start of each year under the title of
// `mode` ("Mortgage balance at start of each Year"); a single point gets a second bar of 0.
ChartPoints mortgageChartPoints(const MortgageChartInputs& inputs, MortgageMode mode);
// The chart of the plan's last schedule.
ChartPoints mortgageChartPoints(const MortgagePlan& plan);
