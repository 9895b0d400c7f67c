/*
 * Hands out PDF printouts through a maker function installed at run time, or a substitute that
 * accepts a whole job and fails at endDoc; setPdfFileMaker must therefore run before makePdfFile.
 */
#include "pdffile.h"

namespace {

PdfFileMaker& pdfFileMaker() {
    // Null until a maker is installed, and setting null again brings the substitute back.
    static PdfFileMaker maker = nullptr;
    return maker;
}

// Takes the lines and writes nothing: endDoc reports why.
class UnavailablePdfFile : public PdfFile {
public:
    UnavailablePdfFile() {
        mOutcome.reason = QStringLiteral("PDF printouts are not part of this build");
    }
    void printLine(const PrintLine&) override {}
    // Reports success so that the caller goes on to endDoc, after which writeOutcome holds the
    // reason.
    bool setFont(const QString&, int) override { return true; }
    int page() const override { return mPage; }
    void newPage() override { ++mPage; }
    bool endDoc() override { return false; }
    void printDrawing(const QSizeF&, const std::function<void(QPainter&)>&) override {}
    const WriteOutcome& writeOutcome() const override { return mOutcome; }

private:
    int mPage = 1;
    WriteOutcome mOutcome;
};

}  // namespace

void setPdfFileMaker(PdfFileMaker maker) { pdfFileMaker() = maker; }

std::unique_ptr<PdfFile> makePdfFile(const QString& path, const QString& title) {
    if (pdfFileMaker() == nullptr) return std::make_unique<UnavailablePdfFile>();
    return pdfFileMaker()(path, title);
}
