#include "chartpainter.h"

#include <QPainter>
#include <QPolygonF>

#include "chartcolours.h"
#include "chartfaces.h"
#include "splitpainter.h"

namespace {

QPolygonF quad(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d) {
    return QPolygonF({a, b, c, d});
}

// The plot behind the bars in two dimensions: its ground, dotted lines at the steps of
// the scale and the two axes.
void paintPlot2D(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    const QRectF& plot = layout.plot;
    std::vector<double> lines;
    for (int i = 1; i <= layout.scale.steps; ++i) lines.push_back(layout.y(layout.scale.line(i)));
    paintPlotGround(painter, plot, lines, colours);
    if (layout.scale.low < 0) {
        const double zero = layout.y(0);
        painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));
    }
}

// The box the bars stand in, in three dimensions: the floor, the left and the back wall,
// with the lines of the scale running along both walls.
void paintWalls3D(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    const QRectF& plot = layout.plot;
    const QPointF d = layout.depth;
    const QPen edge(colours.grid, kChartLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(colours.plotArea);
    painter.drawRect(plot.translated(d));
    painter.setBrush(colours.sideWall);
    painter.drawPolygon(
        quad(plot.bottomLeft(), plot.bottomLeft() + d, plot.topLeft() + d, plot.topLeft()));
    painter.setBrush(colours.floor);
    painter.drawPolygon(
        quad(plot.bottomLeft(), plot.bottomRight(), plot.bottomRight() + d, plot.bottomLeft() + d));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= layout.scale.steps; ++i) {
        const QPointF front(plot.left(), layout.y(layout.scale.line(i)));
        painter.drawPolyline(QPolygonF({front, front + d, QPointF(plot.right(), front.y()) + d}));
    }
}

void paintBars2D(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    for (const QRectF& bar : layout.bars) {
        if (bar.height() <= 0) continue;
        paintFace(painter, QPolygonF(bar), colours.bar, colours, Hatching::Rising);
    }
}

// Left to right, each bar's side, top and front: a bar hides the side of the one before.
void paintBars3D(QPainter& painter, const ChartLayout& layout, const ChartColours& colours) {
    const QPointF b = layout.barDepth();
    for (const QRectF& bar : layout.bars) {
        if (bar.height() <= 0) continue;
        paintFace(
            painter,
            quad(bar.topRight(), bar.bottomRight(), bar.bottomRight() + b, bar.topRight() + b),
            colours.barSide, colours, Hatching::None);
        paintFace(painter,
                  quad(bar.topLeft(), bar.topRight(), bar.topRight() + b, bar.topLeft() + b),
                  colours.barTop, colours, Hatching::None);
        paintFace(painter, QPolygonF(bar), colours.bar, colours, Hatching::Rising);
    }
}

}  // namespace

void paintChart(QPainter& painter, const ChartPoints& points, const ChartLook& look,
                const QSizeF& size) {
    if (look.split) {
        paintSplitChart(painter, points, look.colour, size);
        return;
    }
    paintChart(painter, layOutChart(points, look, size), points, look);
}

void paintChart(QPainter& painter, const ChartLayout& layout, const ChartPoints& points,
                const ChartLook& look) {
    const ChartColours colours = chartColours(look.colour);
    painter.save();
    painter.fillRect(layout.area, colours.background);
    paintTitle(painter, layout, layout.title, points.title, colours);
    // Straight lines stay crisp; the slanted faces of the bars want smooth edges.
    painter.setRenderHint(QPainter::Antialiasing, look.threeD);
    if (look.threeD) {
        paintWalls3D(painter, layout, colours);
        paintBars3D(painter, layout, colours);
    } else {
        paintPlot2D(painter, layout, colours);
        paintBars2D(painter, layout, colours);
    }
    paintValueAxis(painter, layout, layout.plot, layout.scale, true, colours);
    paintBarLabels(
        painter, layout, layout.plot, layout.shownLabels, [&](int i) { return layout.labelX(i); },
        [&](int i) { return points.labels.value(i); }, colours);
    painter.restore();
}
