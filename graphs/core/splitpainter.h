#pragma once

#include <QSizeF>

#include "chartpoints.h"

class QPainter;
struct SplitLayout;

// Paints the chart of where the payments go (ChartPoints::years) over `size`, as
// paintChart paints the others: title, legend, both value axes, the stacked bars, the
// line of the balances and the year numbers, in colour or in black and white.
void paintSplitChart(QPainter& painter, const ChartPoints& points, bool colour, const QSizeF& size);
// The same over a layout already made for `points`.
void paintSplitChart(QPainter& painter, const SplitLayout& layout, const ChartPoints& points,
                     bool colour);
