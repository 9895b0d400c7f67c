#pragma once

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include "painterprinter.h"
#include "safefilewriter.h"

// Prints a PDF into memory; ending the document hands it to the safe writer, so a file
// at `path` is either the old one or the whole new printout.
class PdfPrinter : public PainterPrinter {
public:
    explicit PdfPrinter(const QString& path, const QString& title = QString());
    ~PdfPrinter() override;
    QString path() const { return mPath; }
    // The sheet the printouts are drawn on: Letter where the locale measures in inches,
    // else A4, with narrow margins.
    static QPageLayout pageLayout();
    // Dots an inch: whole pixels for every point size, so no font size is rounded.
    static constexpr int kDotsPerInch = 720;

    // Draws the last page and writes the file; false when it was not written.
    bool endDoc() override;
    // What writing the file gave (not ok before endDoc).
    const WriteOutcome& writeOutcome() const { return mOutcome; }

protected:
    QPagedPaintDevice& device() override { return mWriter; }

private:
    QString mPath;
    QBuffer mBuffer;  // before the writer, which paints into it
    QPdfWriter mWriter;
    WriteOutcome mOutcome;
    bool mWritten = false;  // endDoc has run
};
