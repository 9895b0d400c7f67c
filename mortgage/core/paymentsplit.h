#pragma once

#include <vector>

#include "chartpoints.h"
#include "mortgageplan.h"

// Where each year's payments of the plan's last schedule went: the year's interest and
// principal (an additional payment included) and the balance after its last payment,
// for the yearsToFinal + 0.49 rounded years the balance chart has. From the yearly rows
// of the schedule, or the sums of its payment rows when it shows every payment.
std::vector<YearSplit> yearSplits(const MortgagePlan& plan);

// Adds the years of yearSplits and their title to the chart of the balances.
void addPaymentSplit(ChartPoints& points, const MortgagePlan& plan);
