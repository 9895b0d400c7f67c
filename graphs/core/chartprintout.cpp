/*
 * Prints the chart through the same drawing the window uses, turned first when it is wider than
 * tall.
 */
#include "chartprintout.h"

#include <QPainter>

#include "chartpainter.h"

QTransform chartPageTransform(const QSizeF& size) {
    if (size.width() <= size.height()) return {};
    // Takes (x, y) to (y, width - x): a 600 by 400 chart fills a page of 400 by 600.
    return QTransform().translate(0, size.width()).rotate(-90);
}

bool printChart(Printer& printer, const ChartPoints& points, const ChartLook& look) {
    const QSizeF size = chartSize();
    const QTransform turn = chartPageTransform(size);
    const QSizeF page = turn.mapRect(QRectF(QPointF(0, 0), size)).size();
    printer.printDrawing(page, [&](QPainter& painter) {
        painter.setTransform(turn, true);
        paintChart(painter, points, look, size);
    });
    return printer.endDoc();
}
