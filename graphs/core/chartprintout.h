#pragma once

#include <QSizeF>
#include <QTransform>

#include "chartlayout.h"
#include "chartpoints.h"
#include "printer.h"

// Prints the chart as one page, as large as the page allows, in lines and text: a chart
// wider than tall is turned a quarter to the left, as a landscape page is printed, so
// that it runs along the length of the sheet. The chart printout has no header line and
// no page number. False when the job could not be written.
bool printChart(Printer& printer, const ChartPoints& points, const ChartLook& look);

// From a chart of `size` to the page it is printed on: a quarter turn to the left when
// it is wider than tall (its right edge comes to the top), else nothing.
QTransform chartPageTransform(const QSizeF& size);
