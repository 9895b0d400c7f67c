/*
 * Paints a chart into a picture in memory and, for the command line, encodes it as PNG and writes
 * it out. The file is touched last, so a refusal before that leaves it as it was.
 */
#include "chartimage.h"

#include <QGuiApplication>
#include <QPainter>

#include "chartpainter.h"
#include "messages.h"
#include "pngwriter.h"
#include "safefilewriter.h"

namespace {

constexpr int kExitRefused = 1;

}  // namespace

QImage chartImage(const ChartPoints& points, const ChartLook& look, const QSize& pixels) {
    if (pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    // The scale comes from the width alone. A picture twice as wide as chartSize() gives 2, and
    // the chart is laid out in half the picture's height, so another shape changes the layout and
    // does not stretch it.
    const double scale = pixels.width() / chartSize().width();
    painter.scale(scale, scale);
    paintChart(painter, points, look, QSizeF(pixels) / scale);
    return image;
}

int writeChartImage(const ChartPoints& points, const ChartOptions& chart, QTextStream& err) {
    // The cast also gives null when there is no application object at all.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        err << "kestrova: charts need the program's drawing libraries" << Qt::endl;
        return kExitRefused;
    }
    if (points.count <= 0) {
        err << messageText(kMsgNoGraphData) << Qt::endl;
        return kExitRefused;
    }
    const QImage image = chartImage(points, {chart.threeD, chart.colour}, chartSize().toSize());
    const QByteArray png = encodePng(image);
    if (png.isEmpty()) {
        err << "kestrova: the chart could not be drawn" << Qt::endl;
        return kExitRefused;
    }
    if (const WriteOutcome outcome = writeFileSafely(chart.path, png); !outcome.ok) {
        err << "kestrova: " << writeFailureLine(chart.path, outcome) << Qt::endl;
        return kExitRefused;
    }
    return 0;
}
