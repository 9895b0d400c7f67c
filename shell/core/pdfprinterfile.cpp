/*
 * Adapts the PDF printer to the PdfFile interface: the calls go straight to the one PdfPrinter the
 * object holds, so the page number, font and outcome are that printer's. The file at the path is
 * written only in endDoc, and the outcome is not ok before that.
 */
#include "pdfprinterfile.h"

#include "pdfprinter.h"

namespace {

class PdfPrinterFile : public PdfFile {
public:
    PdfPrinterFile(const QString& path, const QString& title) : mPrinter(path, title) {}
    void printLine(const PrintLine& items) override { mPrinter.printLine(items); }
    bool setFont(const QString& family, int pointSize) override {
        return mPrinter.setFont(family, pointSize);
    }
    int page() const override { return mPrinter.page(); }
    void newPage() override { mPrinter.newPage(); }
    bool endDoc() override { return mPrinter.endDoc(); }
    void printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) override {
        mPrinter.printDrawing(size, paint);
    }
    const WriteOutcome& writeOutcome() const override { return mPrinter.writeOutcome(); }

private:
    PdfPrinter mPrinter;
};

}  // namespace

std::unique_ptr<PdfFile> makePdfPrinterFile(const QString& path, const QString& title) {
    return std::make_unique<PdfPrinterFile>(path, title);
}
