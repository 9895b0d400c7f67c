/*
 * Draws the planner's chart without opening a window and saves it as a PNG. The checks run before
 * any drawing, then the points pass from the shared state through a hidden chart into an image, a
 * memory buffer and finally the file. Each failure writes one line to the error stream and returns
 * 1.
 */
#include "chartimage.h"

#include <QApplication>
#include <QBuffer>

#include "barchart.h"
#include "chartpoints.h"
#include "messages.h"
#include "placement.h"
#include "safefilewriter.h"

namespace {

constexpr int kExitRefused = 1;

}  // namespace

int writeChartImage(SharedState& state, const ChartOptions& chart, QTextStream& err) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        err << "kestrova: charts need the program's windowing libraries" << Qt::endl;
        return kExitRefused;
    }
    if (chart.threeD && !BarChart::openGLAvailable()) {
        err << "kestrova: three-dimensional charts need an OpenGL display "
               "(for example under xvfb-run)"
            << Qt::endl;
        return kExitRefused;
    }
    const int n = LoadChartPoints(state);
    if (n <= 0) {
        err << messageText(kMsgNoGraphData, state) << Qt::endl;
        return kExitRefused;
    }
    const ChartPoints points = chartPointsFor(state, n);

    // The chart component of the graph window, laid out at its size but never on screen.
    BarChart view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    // The same 9510 by 6360 twips that GraphsAll gives its chart; change both together.
    view.resize(twipsRect(0, 0, 9510, 6360).size());
    view.show();
    if (chart.threeD) {
        view.drawBars3D(points, chart.colour);
    } else {
        view.drawBars2D(points, chart.colour);
    }
    const QImage image = view.image();
    QByteArray png;
    QBuffer buffer(&png);
    // Three-dimensional bars that could not be drawn arrive here as a null image, since the result
    // of drawBars3D is not used.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        err << "kestrova: the chart could not be drawn" << Qt::endl;
        return kExitRefused;
    }
    // The PNG is complete in memory before the file is written.
    if (const WriteOutcome outcome = writeFileSafely(chart.path, png); !outcome.ok) {
        err << "kestrova: " << writeFailureLine(chart.path, outcome) << Qt::endl;
        return kExitRefused;
    }
    return 0;
}
