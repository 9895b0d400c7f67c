#pragma once

#include <QPdfWriter>

#include "painterprinter.h"

// Prints into a PDF file at `path` (written when the document ends).
class PdfPrinter : public PainterPrinter {
public:
    explicit PdfPrinter(const QString& path, const QString& title = QString());
    QString path() const { return mPath; }

protected:
    QPagedPaintDevice& device() override { return mWriter; }

private:
    QString mPath;
    QPdfWriter mWriter;
};
