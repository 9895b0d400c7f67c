#pragma once

#include "chartpoints.h"
#include "moneytable.h"
#include "sharedstate.h"

// Inputs of the mortgage chart: the schedule of the last calculation.
struct MortgageChartInputs {
    const MoneyTable* resultTable = nullptr;  // the schedule, by ScheduleColumn
    Money principal;                          // PlanInputs 1
    int subMode = 1;                          // 1 one row per year, 2 one row per payment
    float yearsToFinal = 0.0F;
    int paymentsPerYear = 12;
    int lastRow = 0;  // last filled row of the table; later rows are never read
};

// Fills `graphValues` (rows 0 to 45, by ChartColumn) with the
// balance at the start of each year: point 1 the principal, point j + 1 the balance after
// year j. Returns the number of points to chart, YearsToFinal + 0.49 rounded.
int MortgagePoints(const MortgageChartInputs& inputs, MoneyTable& graphValues);
// The same from the shared values the mortgage window leaves (GraphPoints tells the last row).
int MortgagePoints(SharedState& state);
// The chart of the last calculation the mortgage window leaves: MortgagePoints, then the
// bars of GraphValues under GraphTitle.
ChartPoints mortgageChartPoints(SharedState& state);
