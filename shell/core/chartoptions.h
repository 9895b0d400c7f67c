#pragma once

#include <QString>
#include <QTextStream>
#include <functional>

#include "chartpoints.h"

// The chart options of the command line: --chart OUT.png, --3d and --color.
struct ChartOptions {
    QString path;         // empty: no chart
    bool threeD = false;  // three-dimensional bars
    bool colour = false;  // in colour; else black and white, as the graph window starts
};

// Reads a chart flag (--3d, --color) into `chart`; false when `option` is none.
bool readChartFlag(const QString& option, ChartOptions& chart);
// Reads --chart with its `value` into `chart`. False when `option` is not --chart;
// otherwise true, with `error` naming what is wrong with the value (empty when taken).
bool readChartOption(const QString& option, const QString& value, ChartOptions& chart,
                     QString* error);
// What is wrong with the chart options as a whole, or empty.
QString chartOptionsError(const ChartOptions& chart);

// Writes the chart of `points` as a PNG, as the graph window draws it. Returns the
// command's exit code; the reason of a failure goes to `err`.
using ChartWriter =
    std::function<int(const ChartPoints& points, const ChartOptions& chart, QTextStream& err)>;
// The program installs the graph window's writer; the commands call writeChart.
void setChartWriter(ChartWriter writer);
int writeChart(const ChartPoints& points, const ChartOptions& chart, QTextStream& err);
