// The printouts library: what a command with --pdf or --chart needs of Qt Gui.
#include <QGuiApplication>

#include "chartimage.h"
#include "libraryentries.h"
#include "nativepath.h"
#include "pdfprinterfile.h"

extern "C" {

QCoreApplication* kestrovaPrintoutsApplication(int* argc, char** argv) {
    // This library keeps its own list of the names given as bytes that are not UTF-8.
    rememberGivenNames(*argc, argv);
    return new QGuiApplication(*argc, argv);
}

PdfFile* kestrovaMakePdfFile(const QString* path, const QString* title) {
    return makePdfPrinterFile(*path, *title).release();
}

int kestrovaWriteChart(const ChartPoints* points, const ChartOptions* chart, QTextStream* err) {
    return writeChartImage(*points, *chart, *err);
}
}
