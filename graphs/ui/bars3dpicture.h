#pragma once

#include <QImage>
#include <QSize>
#include <memory>

#include "chartcolours.h"
#include "chartpoints.h"

class Q3DBars;

// The value axis of a chart: its range and the number of steps between its lines.
struct ValueScale {
    double low = 0;
    double high = 1;
    int steps = 4;
};

// Three-dimensional bars drawn by Qt Data Visualization into pictures. The graph is
// never shown as a window of its own: the chart shows and prints the same picture, and
// a fixed camera needs no mouse.
class Bars3DPicture {
public:
    Bars3DPicture();
    ~Bars3DPicture();

    // Whether this display can draw them (they need OpenGL).
    static bool available();

    // The bars of `points` in `colours` on `scale`, as a picture of `pixels`; null when
    // the picture could not be drawn.
    QImage render(const ChartPoints& points, const ChartColours& colours, const ValueScale& scale,
                  QSize pixels);

    // The graph itself, for tests.
    Q3DBars* graph() const { return mBars.get(); }

private:
    std::unique_ptr<Q3DBars> mBars;
};
