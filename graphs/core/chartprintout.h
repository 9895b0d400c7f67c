#pragma once

#include <QImage>

#include "printer.h"

// Prints the image of the chart as one page: the printer scales it to the width of the
// page, keeping its proportions (the height as well when it would not fit). The chart
// printout has no header line and no page number. False when the job could not be
// written.
bool PrintChart(Printer& printer, const QImage& chart);
