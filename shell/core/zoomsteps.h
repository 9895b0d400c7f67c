#pragma once

#include <QSize>
#include <QString>
#include <array>
#include <optional>

// The zoom factors Ctrl++ and Ctrl+- step through; 1 is the layout as designed.
inline constexpr std::array<double, 7> kZoomSteps{1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
inline constexpr double kMinZoom = kZoomSteps.front();
inline constexpr double kMaxZoom = kZoomSteps.back();

// The first step above `zoom` (the largest step at the top).
double zoomStepUp(double zoom);
// The last step below `zoom` (the smallest step at the bottom).
double zoomStepDown(double zoom);
// The largest step at which a window of `sizeAtOne` pixels (its size at zoom 1), with a
// frame of `frame` pixels around it that does not grow with the zoom, fits in `available`
// pixels both ways; 1 when even that does not fit.
double fittingZoom(QSize sizeAtOne, QSize available, QSize frame = {});
// A zoom factor as typed on the command line: a number from 1 to 3 ("1.5", "2").
std::optional<double> parseZoom(const QString& text);
