#include "pdfprinter.h"

#include <QLocale>
#include <QPageSize>

QPageLayout PdfPrinter::pageLayout() {
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    // Narrow margins, so that a page of 58 lines of 11 point type, the empty line the
    // printer set-up starts it with and the three lines of its page break (62 in all)
    // fit on one Letter sheet.
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(36, 8, 36, 8), QPageLayout::Point);
}

PdfPrinter::PdfPrinter(const QString& path, const QString& title) : mPath(path), mWriter(&mBuffer) {
    mBuffer.open(QIODevice::WriteOnly);
    mWriter.setPageLayout(pageLayout());
    mWriter.setResolution(kDotsPerInch);
    mWriter.setCreator(QStringLiteral("Kestrova"));
    if (!title.isEmpty()) mWriter.setTitle(title);
}

PdfPrinter::~PdfPrinter() { stopPainting(); }

bool PdfPrinter::endDoc() {
    if (mWritten) return mOutcome.ok;
    mWritten = true;
    if (!PainterPrinter::endDoc()) {
        mOutcome = {false, QStringLiteral("The printout could not be drawn")};
        return false;
    }
    mOutcome = writeFileSafely(mPath, mBuffer.data());
    return mOutcome.ok;
}
