#pragma once

#include <QImage>
#include <QSize>
#include <QTextStream>

#include "chartlayout.h"
#include "chartoptions.h"
#include "chartpoints.h"

// The chart of `points` as a picture of `pixels`: the chart laid out at its width in
// chartSize() and scaled to fill it.
QImage chartImage(const ChartPoints& points, const ChartLook& look, const QSize& pixels);

// Writes the chart of `points`, as the graph window draws it, into the PNG file of
// `chart`, at the size of the window's chart at zoom 1. Needs a QGuiApplication (for its
// fonts), no display. Returns 0, or 1 with the reason on `err`.
int writeChartImage(const ChartPoints& points, const ChartOptions& chart, QTextStream& err);
