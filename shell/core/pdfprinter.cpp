#include "pdfprinter.h"

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>

PdfPrinter::PdfPrinter(const QString& path, const QString& title) : mPath(path), mWriter(path) {
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    // Narrow margins, so that 58 lines of 11 point type fit on one sheet.
    mWriter.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                      QPageLayout::Portrait, QMarginsF(36, 18, 36, 18),
                                      QPageLayout::Point));
    mWriter.setResolution(720);  // whole pixels for every point size: no rounded font sizes
    mWriter.setCreator(QStringLiteral("Kestrova"));
    if (!title.isEmpty()) mWriter.setTitle(title);
}
