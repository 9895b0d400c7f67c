// The printouts library: what a command with --pdf needs of Qt Gui.
#include <QGuiApplication>

#include "libraryentries.h"
#include "pdfprinterfile.h"

extern "C" {

QCoreApplication* kestrovaPrintoutsApplication(int* argc, char** argv) {
    return new QGuiApplication(*argc, argv);
}

PdfFile* kestrovaMakePdfFile(const QString* path, const QString* title) {
    return makePdfPrinterFile(*path, *title).release();
}
}
