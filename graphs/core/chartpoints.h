#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "sharedstate.h"

// What the graph window draws: a title and one labelled value per bar.
struct ChartPoints {
    QString title;
    QStringList labels;
    std::vector<double> values;  // in money units
};

// GraphSource values of the two planners that open the graph window.
constexpr int kGraphFromSavings = 1;
constexpr int kGraphFromMortgage = 4;

// Load: the number of chart points n of the planner named by GraphSource. Savings: n =
// GraphPoints, with ResultTable column 4 copied into the chart column 5 for rows 1..n.
// Mortgage/loan: MortgagePoints fills GraphValues. 0 for any other source. The planner's
// own GraphPoints is left as it is.
int LoadChartPoints(SharedState& state);

// The bars of the n loaded points (DrawBars2D): labels from the label column (savings:
// ResultTable column 1 as a whole number; mortgage/loan: GraphValues column 1), values
// from the chart column (column 5 of either table). The chart needs two bars: a single
// point is followed by the row after it, with that row's label and the value 0 (its
// chart cell was never filled by this calculation and may still hold an older figure).
ChartPoints chartPointsFor(const SharedState& state, int n);
