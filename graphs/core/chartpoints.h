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

// Load: the number of chart points n of the planner named by GraphSource. Savings: n =
// GraphPoints, with the value column of ResultTable copied into ChartColumn::Value for rows 1..n.
// Mortgage/loan: MortgagePoints fills GraphValues. 0 for any other source. The planner's
// own GraphPoints is left as it is.
int LoadChartPoints(SharedState& state);

// The bars of the n loaded points (DrawBars2D): labels from the label column (savings:
// ResultTable, mortgage/loan: GraphValues; ChartColumn::Label as a whole number), values
// from ChartColumn::Value of either table. The chart needs two bars: a single
// point is followed by the row after it, with that row's label and the value 0 (its
// chart cell was never filled by this calculation and may still hold an older figure).
// A label that an earlier bar already has is left empty (the totals row after year 1 of
// a savings table reads 1 again, as if year 1 were worth nothing).
ChartPoints chartPointsFor(const SharedState& state, int n);

// The label and value of bar `i`, as the mouse shows it: "1: 1,200.00". Empty for a bar
// without a label.
QString pointText(const ChartPoints& points, int i);
// The texts of all labelled bars, `separator` between them.
QString pointTexts(const ChartPoints& points, const QString& separator);
