/*
 * Picks where a printout goes and returns it as a Printer the caller owns. startPrintJob tries
 * three sources in order: a maker set through setPrinterMaker, the default printer after its
 * dialog, and a PDF under a free name from savedPrintoutPath. Writing and ending the document are
 * then the caller's part, and for the PDF it is endDoc that tells the user the outcome.
 */
#include "printjob.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "modal.h"
#include "painterprinter.h"
#include "pdfprinter.h"
#include "placement.h"
#include "programname.h"

namespace {

// The maker lives in a function-local static, so it exists from the first call on, whoever makes
// it. It starts empty, which startPrintJob reads as "no replacement".
PrinterMaker& printerMaker() {
    static PrinterMaker maker;
    return maker;
}

// The system's default printer.
class SystemPrinter : public PainterPrinter {
public:
    SystemPrinter(const QPrinterInfo& info, const QString& jobName)
        : mPrinter(info, QPrinter::HighResolution) {
        mPrinter.setDocName(jobName);
    }
    // mPrinter is destroyed before the base class's destructor runs, so painting has to stop here,
    // while the device still exists.
    ~SystemPrinter() override { stopPainting(); }

    // The system's print dialog; false when it is cancelled. The printouts are written
    // line by line, not page by page, so a range of pages is not offered.
    bool choose() {
        QPrintDialog dialog(&mPrinter, placementContainer());
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        return showModal(dialog) == QDialog::Accepted;
    }

protected:
    QPagedPaintDevice& device() override { return mPrinter; }

private:
    QPrinter mPrinter;
};

// A PDF kept in place of a printout when there is no printer; ending it tells the user
// where the file is.
class SavedPrintout : public PdfPrinter {
public:
    SavedPrintout(const QString& path, const QString& jobName) : PdfPrinter(path, jobName) {}

    bool endDoc() override {
        // Set before the box opens, mTold lets a second endDoc go straight to the base class, and
        // the user sees one message for each printout.
        if (mTold) return PdfPrinter::endDoc();
        mTold = true;
        // The PDF is ended first because its result decides the text, the icon and the return
        // value.
        const bool written = PdfPrinter::endDoc();
        const QString where = QDir::toNativeSeparators(path());
        const QString text =
            written ? QStringLiteral("No printer is installed. The printout was saved as\n%1")
                          .arg(where)
                    : QStringLiteral(
                          "No printer is installed, and the printout could not be "
                          "saved.\n") +
                          writeFailureLine(path(), writeOutcome());
        QMessageBox box(written ? QMessageBox::Information : QMessageBox::Warning, programName(),
                        text, QMessageBox::Ok, placementContainer());
        box.setObjectName(QStringLiteral("PrintoutSaved"));
        installPlacement(box, DialogKind::MessageBox);
        showModal(box);
        return written;
    }

private:
    bool mTold = false;
};

}  // namespace

// Blanks at the ends go first, then each refused character becomes "_": the job " Tax: 1/2 " gives
// the name "Tax_ 1_2". The time is written with dashes because a colon is among the refused
// characters.
QString savedPrintoutPath(const QString& folder, const QString& jobName, const QDateTime& when) {
    static const QRegularExpression refused(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = jobName.trimmed();
    name.replace(refused, QStringLiteral("_"));
    // Only an empty or blank job name gets here empty; one made of refused characters has become
    // underscores.
    if (name.isEmpty()) name = QStringLiteral("Printout");
    const QString stem = name + u' ' + when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QDir dir(folder);
    QString path = dir.filePath(stem + QStringLiteral(".pdf"));
    // The plain name counts as the first, so numbering starts at 2: when "X.pdf" and "X (2).pdf"
    // exist, the answer is "X (3).pdf".
    for (int n = 2; QFileInfo::exists(path); ++n) {
        path = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    }
    return path;
}

std::unique_ptr<Printer> startPrintJob(const QString& jobName) {
    if (printerMaker()) return printerMaker()(jobName);
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        auto printer = std::make_unique<SystemPrinter>(info, jobName);
        if (!printer->choose()) return nullptr;
        return printer;
    }

    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // writableLocation answers with an empty string when the system knows no such folder.
    if (folder.isEmpty()) folder = QDir::homePath();
    QDir().mkpath(folder);
    return std::make_unique<SavedPrintout>(
        savedPrintoutPath(folder, jobName, QDateTime::currentDateTime()), jobName);
}

void setPrinterMaker(PrinterMaker maker) { printerMaker() = std::move(maker); }
