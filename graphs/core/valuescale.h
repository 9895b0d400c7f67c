#pragma once

#include <QRectF>
#include <QString>
#include <vector>

class QFontMetricsF;

// The value axis of a chart: from `low` to `high` in `steps` equal steps of `step`, each
// a round figure (1, 2, 2.5 or 5 times a power of ten), with 0 on it.
struct ValueScale {
    double low = 0;
    double high = 1;
    double step = 0.2;
    int steps = 5;

    // The value of line `i` (0 at `low`, `steps` at `high`).
    double line(int i) const { return low + step * i; }
    // The height of `value` on `plot`, `low` at its bottom edge and `high` at its top.
    double yOn(const QRectF& plot, double value) const;
};

// The scale for bars of `values`: from 0, or the lowest value when one is below it, to a
// round figure at or above the highest, in about five steps.
ValueScale valueScaleFor(const std::vector<double>& values);

// The text of a line of the value axis: the whole number grouped in threes, and up to two
// decimals where the line has them.
QString valueAxisText(double value);

// The width of the widest text of the lines of `scale`.
double widestAxisText(const ValueScale& scale, const QFontMetricsF& metrics);
