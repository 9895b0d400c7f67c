#pragma once

#include <QSizeF>

#include "chartlayout.h"
#include "chartpoints.h"

class QPainter;

// Paints the chart of `points` over `size` (in the painter's units, pixels at zoom 1;
// scale the painter for a larger picture): the title, the value axis, the bars and their
// labels. The same drawing serves the window, the picture of the command line and the
// printed page, where it stays lines and text.
void paintChart(QPainter& painter, const ChartPoints& points, const ChartLook& look,
                const QSizeF& size);
// The same over a layout already made for `points` and `look` (bars, not the split).
void paintChart(QPainter& painter, const ChartLayout& layout, const ChartPoints& points,
                const ChartLook& look);
