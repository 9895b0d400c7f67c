#include "chartprintout.h"

bool PrintChart(Printer& printer, const QImage& chart) {
    printer.printImage(chart);
    return printer.endDoc();
}
