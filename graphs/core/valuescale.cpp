#include "valuescale.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "numberformat.h"

namespace {

// About this many steps: fewer read too coarse, more crowd the axis.
constexpr double kWantedSteps = 6;

// The smallest round figure at or above `rough` (> 0).
double roundStep(double rough) {
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
        if (rough <= mantissa * power * (1 + 1e-9)) return mantissa * power;
    }
    return 10 * power;
}

}  // namespace

double ValueScale::yOn(const QRectF& plot, double value) const {
    const double share = (value - low) / (high - low);
    return plot.bottom() - share * plot.height();
}

ValueScale valueScaleFor(const std::vector<double>& values) {
    double low = 0;
    double high = 0;
    for (const double v : values) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (high - low <= 0) high = low + 1;
    ValueScale scale;
    scale.step = roundStep((high - low) / kWantedSteps);
    // A little slack, so that a value that is itself a round figure ends on a line.
    scale.low = std::floor(low / scale.step + 1e-9) * scale.step;
    const int steps = static_cast<int>(std::ceil((high - scale.low) / scale.step - 1e-9));
    scale.steps = std::max(steps, 1);
    scale.high = scale.line(scale.steps);
    return scale;
}

QString valueAxisText(double value) {
    // Lines are multiples of the step: rounding away the last bits of the sum keeps "-0"
    // and "0.30000000000000004" off the axis.
    const double rounded = std::round(value * 1e6) / 1e6;
    return formatNumber(rounded == 0 ? 0.0 : rounded, QStringLiteral("###,,##0.##"));
}

double widestAxisText(const ValueScale& scale, const QFontMetricsF& metrics) {
    double widest = 0;
    for (int i = 0; i <= scale.steps; ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(valueAxisText(scale.line(i))));
    }
    return widest;
}
