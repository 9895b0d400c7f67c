#pragma once

#include <QImage>

#include "printer.h"

// Prints the image of the chart as one page, as large as the page allows: a chart wider
// than tall is turned a quarter to the left, as a landscape page is printed, so that it
// runs along the length of the sheet, and the printer scales it to the page keeping its
// proportions. The chart
// printout has no header line and no page number. False when the job could not be
// written.
bool PrintChart(Printer& printer, const QImage& chart);

// The image as it goes on the page: `chart` turned when it is wider than tall.
QImage chartPage(const QImage& chart);
