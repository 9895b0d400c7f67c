#include "chartlayout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "categorylabels.h"

namespace {

constexpr double kBar3DShare = 0.6;  // of its slot a three-dimensional bar fills
// The floor's depth across, as a share of a slot, within bounds that keep a long row
// of bars solid and a short one from turning into walls; it rises at this slope.
constexpr double kDepthShare = 0.8;
constexpr double kLeastDepth = 18;
constexpr double kMostDepth = 56;
constexpr double kDepthSlope = 0.6;
// Bars lower than this get a sliver of this height for the mouse.
constexpr double kLeastAim = 6;

// Liberation Sans is installed with the program (it prints with Liberation Mono); sizes in
// pixels, so that the chart is the same on the screen, on paper and in a picture.
QFont chartFont(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

ChartFrame chartFrame(const QSizeF& size) {
    return {QRectF(QPointF(0, 0), size), chartFont(16, true), chartFont(11, false)};
}

QSizeF chartSize() { return QSizeF(9510, 6360) / 15.0; }

double ChartLayout::y(double value) const { return scale.yOn(plot, value); }

double ChartLayout::labelX(int i) const {
    const double slot = plot.width() / static_cast<double>(bars.size());
    return plot.left() + slot * (i + 0.5);
}

int ChartLayout::barAt(const QPointF& point) const {
    for (size_t i = 0; i < bars.size(); ++i) {
        QRectF aim = bars[i].united(bars[i].translated(barDepth()));
        if (aim.height() < kLeastAim) aim.adjust(0, -kLeastAim / 2, 0, kLeastAim / 2);
        if (aim.contains(point)) return static_cast<int>(i);
    }
    return -1;
}

ChartLayout layOutChart(const ChartPoints& points, const ChartLook& look, const QSizeF& size) {
    ChartLayout layout;
    static_cast<ChartFrame&>(layout) = chartFrame(size);
    const QFontMetricsF title(layout.titleFont);
    const QFontMetricsF labels(layout.labelFont);
    layout.title = QRectF(0, 0, size.width(), title.height() * 2);
    layout.scale = valueScaleFor(points.values);

    const double valueWidth = widestAxisText(layout.scale, labels);
    // Room for half the top value label above the plot and the bar labels below it.
    QRectF room(ChartLayout::kMargin + valueWidth + ChartLayout::kAxisGap,
                layout.title.bottom() + labels.height() / 2, 0, 0);
    room.setRight(size.width() - 2 * ChartLayout::kMargin);
    room.setBottom(size.height() - ChartLayout::kMargin - labels.height() - ChartLayout::kAxisGap);

    const int count = static_cast<int>(points.values.size());
    const double slots = std::max(count, 1);
    if (look.threeD) {
        const double across =
            std::clamp(room.width() / slots * kDepthShare, kLeastDepth, kMostDepth);
        layout.depth = QPointF(across, -across * kDepthSlope);
    }
    layout.plot = room.adjusted(0, -layout.depth.y(), -layout.depth.x(), 0);

    const double slot = layout.plot.width() / slots;
    const double width = slot * (look.threeD ? kBar3DShare : ChartLayout::kBarShare);
    const QPointF setBack = layout.depth * ChartLayout::kBarSetBack;
    const double foot = layout.y(0);
    std::vector<double> labelWidths;
    for (int i = 0; i < count; ++i) {
        const double left = layout.plot.left() + slot * i + (slot - width) / 2;
        const double top = layout.y(points.values[static_cast<size_t>(i)]);
        QRectF bar(QPointF(left, std::min(top, foot)), QPointF(left + width, std::max(top, foot)));
        layout.bars.push_back(bar.translated(setBack));
        labelWidths.push_back(labels.horizontalAdvance(points.labels.value(i)));
    }
    layout.shownLabels = shownLabels(labelWidths, slot, ChartLayout::kLabelGap);
    return layout;
}
