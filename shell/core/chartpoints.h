#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "moneytable.h"

// Where one year's payments went, and what was owed after them, in money units.
struct YearSplit {
    double interest = 0;
    double principal = 0;
    double balance = 0;
};

// What a planner hands the graph window: a title and one labelled value per bar.
struct ChartPoints {
    QString title;
    QStringList labels;
    std::vector<double> values;  // in money units
    // The points the calculation gave; a single point is drawn with a second bar after it.
    int count = 0;
    // The split of each year's payments, year 1 first, for the chart of where the
    // payments go under `splitTitle`; empty for a planner without one.
    std::vector<YearSplit> years;
    QString splitTitle;
};

// The bars of the first n rows of a planner's table: labels from `labelColumn` (as whole
// numbers), values from `valueColumn`. The chart needs two bars: a single point is
// followed by the row after it, with that row's label and the value 0. A label that an
// earlier bar already has is left empty (the totals row after year 1 of a savings table
// reads 1 again, as if year 1 were worth nothing).
ChartPoints tableChartPoints(const MoneyTable& table, int n, int labelColumn, int valueColumn,
                             const QString& title);

// The label and value of bar `i`, as the mouse shows it: "1: 1,200.00". Empty for a bar
// without a label.
QString pointText(const ChartPoints& points, int i);
// The texts of all labelled bars, `separator` between them.
QString pointTexts(const ChartPoints& points, const QString& separator);
