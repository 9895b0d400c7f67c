/*
 * Works on the ascending kZoomSteps table: finds the step next to a factor that may lie between
 * steps, picks the largest step a screen has room for, and checks a typed factor against the
 * table's ends.
 */
#include "zoomsteps.h"

#include <cmath>

namespace {

// Zoom factors closer than this are the same step (a factor read back from a file).
constexpr double kSameStep = 1e-6;

}  // namespace

double zoomStepUp(double zoom) {
    // For a zoom of 1.2499999 the step 1.25 is within the tolerance, so the result is 1.5.
    for (double step : kZoomSteps) {
        if (step > zoom + kSameStep) return step;
    }
    return kMaxZoom;
}

double zoomStepDown(double zoom) {
    for (auto it = kZoomSteps.rbegin(); it != kZoomSteps.rend(); ++it) {
        if (*it < zoom - kSameStep) return *it;
    }
    return kMinZoom;
}

double fittingZoom(QSize sizeAtOne, QSize available, QSize frame) {
    double best = kMinZoom;
    for (double step : kZoomSteps) {
        const bool fits = sizeAtOne.width() * step + frame.width() <= available.width() &&
                          sizeAtOne.height() * step + frame.height() <= available.height();
        if (fits) best = step;
    }
    return best;
}

std::optional<double> parseZoom(const QString& text) {
    bool ok = false;
    const double zoom = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(zoom) || zoom < kMinZoom - kSameStep || zoom > kMaxZoom + kSameStep)
        return std::nullopt;
    return zoom;
}
