/*
 * Shows a printout in Qt's preview dialog by running the caller's print function on demand. Each
 * paintRequested signal wraps the preview's QPrinter in a new PreviewPrinter, prints and ends the
 * document, so `print` must be able to run repeatedly with the same result.
 */
#include "printpreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

#include "modal.h"
#include "painterprinter.h"
#include "placement.h"

namespace {

// Prints on a QPrinter the preview owns.
class PreviewPrinter : public PainterPrinter {
public:
    explicit PreviewPrinter(QPrinter& printer) : mPrinter(printer) {}
    ~PreviewPrinter() override { stopPainting(); }

protected:
    QPagedPaintDevice& device() override { return mPrinter; }

private:
    QPrinter& mPrinter;
};

}  // namespace

void previewPrintout(const QString& jobName, const std::function<void(Printer&)>& print) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    QPrintPreviewDialog dialog(&printer, placementContainer());
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    dialog.setWindowTitle(QStringLiteral("Print Preview - %1").arg(jobName));
    // `print` is captured by reference, which holds because showModal returns before
    // previewPrintout does.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&print](QPrinter* shown) {
                         PreviewPrinter pages(*shown);
                         print(pages);
                         pages.endDoc();
                     });
    showModal(dialog);
}
