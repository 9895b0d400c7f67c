#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "chartpoints.h"
#include "valuescale.h"

// How a chart is drawn: two- or three-dimensional bars, in colour or in black and white,
// or the split of the payments.
// The split of the payments is always drawn flat.
struct ChartLook {
    bool threeD = false;
    bool colour = false;
    bool split = false;  // where the payments go (ChartPoints::years)
};

// The graph window's chart area at zoom 1 (9510 x 6360 twips at 96 dots an inch), in
// pixels: the size charts are laid out in. A larger picture is the same chart scaled.
QSizeF chartSize();

// What every chart has: its whole area and the fonts of its title and labels.
struct ChartFrame {
    QRectF area;
    QFont titleFont;
    QFont labelFont;  // of the axes
};

ChartFrame chartFrame(const QSizeF& size);

// Where everything of a chart goes, in the units of its size (pixels at zoom 1).
struct ChartLayout : ChartFrame {
    QRectF title;  // the strip the title is centred in
    // The front of the plot: its left edge carries the value axis, its bottom edge the
    // labels (the lowest value of the scale); the bars stand on it in two dimensions.
    QRectF plot;
    // From the front of the floor to its back, up and to the right; (0, 0) in two
    // dimensions. A bar's front stands `kBarSetBack` of it back, and its top and side
    // reach `kBarDepth` of it further.
    QPointF depth;
    ValueScale scale;
    std::vector<QRectF> bars;       // the front of each bar
    std::vector<bool> shownLabels;  // which labels under the bars are drawn

    static constexpr double kBarSetBack = 0.2;
    static constexpr double kBarDepth = 0.6;
    static constexpr double kAxisGap = 6;     // between an axis and its labels
    static constexpr double kMargin = 8;      // around the axes and their labels
    static constexpr double kLabelGap = 6;    // the least space between two labels under bars
    static constexpr double kBarShare = 0.7;  // of its slot a flat bar fills

    // The height of `value` on the front of the plot.
    double y(double value) const;
    // The middle of bar `i` on the front edge of the plot, where its label goes.
    double labelX(int i) const;
    // The vector from a bar's front to its back.
    QPointF barDepth() const { return depth * kBarDepth; }
    // The bar at `point` (its front, top or side, or a sliver at its foot when it is
    // lower than the mouse can aim at), or -1.
    int barAt(const QPointF& point) const;
};

ChartLayout layOutChart(const ChartPoints& points, const ChartLook& look, const QSizeF& size);
