/*
 * Draws the pieces charts are put together from: bar faces, the ground of a flat plot, the title
 * and the labels on both axes. The caller works out all positions and passes them in, in the
 * painter's units, together with one palette. The pieces share the painter and set the pen, brush
 * or font they need without putting the old ones back, so a caller must not count on its own
 * settings after a call. Later pieces paint over earlier ones, so the ground has to come before
 * the bars.
 */
#include "chartfaces.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

constexpr double kHatchWidth = 0.8;  // of the hatching of black-and-white bars
constexpr double kHatchSpacing = 5;  // across, between two lines of it

// Lines across `shape`; drawn as lines, so that paper gets them as sharp as the screen.
void hatch(QPainter& painter, const QPolygonF& shape, const ChartColours& colours,
           Hatching hatching) {
    if (!colours.hatch.isValid() || hatching == Hatching::None) return;
    const QRectF box = shape.boundingRect();
    QPainterPath clip;
    clip.addPolygon(shape);
    // The clip keeps the lines inside the shape, since they are drawn across its whole bounding
    // box. Without save and restore it would also cut off whatever is painted next.
    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(QPen(colours.hatch, kHatchWidth));
    if (hatching == Hatching::Rising) {
        // Lines x + y = c, one every kHatchSpacing of c, over the whole box.
        const double first = std::floor((box.left() + box.top()) / kHatchSpacing) * kHatchSpacing;
        // For a box from (12, 10) to (32, 60), c runs from 20 to 90. The first line goes from
        // (-40, 60) to (10, 10), left of the box, and is clipped away. As y grows downwards, these
        // lines rise to the right.
        for (double c = first; c <= box.right() + box.bottom(); c += kHatchSpacing) {
            painter.drawLine(QPointF(c - box.bottom(), box.bottom()),
                             QPointF(c - box.top(), box.top()));
        }
    } else {
        // Lines x - y = c.
        const double first =
            std::floor((box.left() - box.bottom()) / kHatchSpacing) * kHatchSpacing;
        // For the same box c runs from -50 to 20: floor takes -48 down to -50, so the lines begin
        // at or before the bottom left corner.
        for (double c = first; c <= box.right() - box.top(); c += kHatchSpacing) {
            painter.drawLine(QPointF(c + box.top(), box.top()),
                             QPointF(c + box.bottom(), box.bottom()));
        }
    }
    painter.restore();
}

}  // namespace

void paintFace(QPainter& painter, const QPolygonF& face, const QColor& fill,
               const ChartColours& colours, Hatching hatching) {
    // Fill, hatching and outline go on in this order, so that the outline covers the ends of the
    // hatching.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(face);
    hatch(painter, face, colours, hatching);
    // With the fill still set, the second drawPolygon would paint over the hatching.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(colours.barOutline, kChartLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(face);
}

void paintPlotGround(QPainter& painter, const QRectF& plot, const std::vector<double>& lines,
                     const ChartColours& colours) {
    painter.fillRect(plot, colours.plotArea);
    painter.setPen(QPen(colours.grid, kChartLineWidth, Qt::DotLine));
    for (const double y : lines)
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    // This solid pen is still set on return, and paintPlot2D draws its zero line with it.
    painter.setPen(QPen(colours.grid, kChartLineWidth));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}

void paintTitle(QPainter& painter, const ChartFrame& frame, const QRectF& strip,
                const QString& title, const ChartColours& colours) {
    painter.setPen(colours.text);
    painter.setFont(frame.titleFont);
    painter.drawText(strip, Qt::AlignCenter, title);
}

// The text boxes below are as wide and as high as the whole chart, so that any label fits;
// the text is aligned to one edge of them.
void paintValueAxis(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                    const ValueScale& scale, bool left, const ChartColours& colours) {
    painter.setPen(colours.text);
    painter.setFont(frame.labelFont);
    const double wide = frame.area.width();
    const double high = frame.area.height();
    const double gap = ChartLayout::kAxisGap;
    // Both ends of the scale get a figure, so there is one more than there are steps.
    for (int i = 0; i <= scale.steps; ++i) {
        const double y = scale.yOn(plot, scale.line(i));
        // The box is centred on y, which puts the middle of the text level with its line. With the
        // plot's left edge at 50 and a gap of 6, the figures end at 44.
        const QRectF box = left ? QRectF(plot.left() - gap - wide, y - high / 2, wide, high)
                                : QRectF(plot.right() + gap, y - high / 2, wide, high);
        painter.drawText(box, (left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         valueAxisText(scale.line(i)));
    }
}

void paintBarLabels(QPainter& painter, const ChartFrame& frame, const QRectF& plot,
                    const std::vector<bool>& shown, const std::function<double(int)>& middle,
                    const std::function<QString(int)>& text, const ChartColours& colours) {
    painter.setPen(colours.text);
    painter.setFont(frame.labelFont);
    const double wide = frame.area.width();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        // `middle` and `text` get the bar's own index, not a count of the labels drawn.
        if (!shown[static_cast<size_t>(i)]) continue;
        const QRectF box(middle(i) - wide / 2, plot.bottom() + ChartLayout::kAxisGap / 2, wide,
                         frame.area.height());
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, text(i));
    }
}
