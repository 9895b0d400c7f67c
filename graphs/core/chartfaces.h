#pragma once

#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

#include "chartcolours.h"
#include "chartlayout.h"
#include "valuescale.h"

class QPainter;

// The width of a chart's axes, grid lines and outlines.
inline constexpr double kChartLineWidth = 1;

// The lines across a black-and-white face: rising to the right, as the bars were always
// hatched, or falling, which tells a second kind of bar from the first.
enum class Hatching { None, Rising, Falling };

// Fills `face` with `fill`, hatches it (in black and white only) and outlines it.
void paintFace(QPainter& painter, const QPolygonF& face, const QColor& fill,
               const ChartColours& colours, Hatching hatching);

// The ground of a flat plot: filled, dotted lines across it at the heights `lines`, and
// its left and bottom edges drawn as axes.
void paintPlotGround(QPainter& painter, const QRectF& plot, const std::vector<double>& lines,
                     const ChartColours& colours);

// The title, centred in `strip`.
void paintTitle(QPainter& painter, const ChartFrame& frame, const QRectF& strip,
                const QString& title, const ChartColours& colours);

// The figures of `scale` beside the left (or the right) edge of `plot`.
void paintValueAxis(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                    const ValueScale& scale, bool left, const ChartColours& colours);

// Under `plot`, the text of each bar `shown` centred at the bar's middle.
void paintBarLabels(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                    const std::vector<bool>& shown, const std::function<double(int)>& middle,
                    const std::function<QString(int)>& text, const ChartColours& colours);
