/*
 * Queues the page image first; endDoc then finishes the job, and its result is the answer.
 */
#include "chartprintout.h"

#include <QTransform>

QImage chartPage(const QImage& chart) {
    if (chart.width() <= chart.height()) return chart;
    return chart.transformed(QTransform().rotate(-90));
}

bool PrintChart(Printer& printer, const QImage& chart) {
    printer.printImage(chartPage(chart));
    return printer.endDoc();
}
