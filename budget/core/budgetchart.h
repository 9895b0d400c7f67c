#pragma once

#include "budget.h"
#include "budgetperiods.h"
#include "chartpoints.h"

// The chart of the budget's expenses for `period`: a bar for each expense line in the
// order the list shows, labelled with its description and as high as its amount for the
// period (as the grid shows it), under the title "Monthly expenses by line" and the like.
ChartPoints budgetExpenseChartPoints(const Budget& budget, const BudgetPeriod& period);
