// The printout of the largest schedule (weekly payments over 40 years, every payment,
// with dates: 1,939 rows, 39 pages in the fixed-pitch font) as a PDF file, against a bare
// QPdfWriter drawing the same text lines, one drawText a line, with the same font, sheet
// and resolution. Both sides hand their PDF to the safe writer, so the file writing is
// alike and the ratio is the printer's own drawing. The two run in turns, batch by batch,
// in one run; the median batch of each gives the ratio. Goal: at most 1.2 in both printer
// fonts: the fixed-pitch one (39 pages) and the standard, proportional one (43 pages),
// whose texts are each placed at their columns. Needs no display. Run plainly:
//   build/release/bench/pdf_printout_bench
#include <QBuffer>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "mortgagecommand.h"
#include "pairedbatches.h"
#include "pdfprinter.h"
#include "pdfprinterfile.h"
#include "safefilewriter.h"

namespace {

// `kestrova mortgage` on the largest schedule, with the printout's font.
int runLargest(const QString& font, const QStringList& more, QString* out) {
    QString err;
    QTextStream outStream(out);
    QTextStream errStream(&err);
    const QStringList args = {"--all",   "--frequency", "1week",  "--term", "40",
                              "--dates", "2027-01-31",  "--font", font};
    const int code = runMortgageCommand(args + more, outStream, errStream);
    if (code != 0) std::fprintf(stderr, "%s", qPrintable(err));
    return code;
}

// The bare side: the printout's lines drawn one drawText each, page by page.
QByteArray barePdf(const std::vector<QStringList>& pages, const QFont& font) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(PdfPrinter::pageLayout());
        writer.setResolution(PdfPrinter::kDotsPerInch);
        QPainter painter(&writer);
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        const qreal column = metrics.horizontalAdvance(QLatin1Char('0'));
        bool first = true;
        for (const QStringList& lines : pages) {
            if (!first) writer.newPage();
            first = false;
            qreal y = metrics.ascent();
            for (const QString& line : lines) {
                const QString text = line.trimmed();
                if (!text.isEmpty()) {
                    painter.drawText(QPointF(line.indexOf(text.front()) * column, y), text);
                }
                y += metrics.lineSpacing();
            }
        }
    }
    return buffer.data();
}

// Returns true when the goal is met.
bool measure(const QString& font, double goal, const QString& folder) {
    QString text;
    if (runLargest(font, {}, &text) != 0) return false;
    std::vector<QStringList> pages;
    for (const QString& page : text.split(u'\f')) pages.push_back(page.split(u'\n'));
    QFont drawn = PainterPrinter::standardFont();
    if (font == QStringLiteral("courier")) {
        PdfPrinter printer(QDir(folder).filePath(QStringLiteral("font.pdf")));
        if (!printer.setFont(QStringLiteral("Courier New"), 11)) return false;
        drawn = printer.font();
    }
    const QStringList printed = {"--pdf", QDir(folder).filePath(QStringLiteral("printed.pdf"))};
    const QString bare = QDir(folder).filePath(QStringLiteral("bare.pdf"));
    bool ok = true;
    QString none;
    const PairedTimes times = pairedBatches(
        15, 2, [&] { ok = runLargest(font, printed, &none) == 0 && ok; },
        [&] { ok = writeFileSafely(bare, barePdf(pages, drawn)).ok && ok; });
    if (!ok) {
        std::fprintf(stderr, "a PDF could not be written\n");
        return false;
    }
    std::printf(
        "%-9s pages %3zu  kestrova mortgage --pdf %6.1f ms  bare QPdfWriter %6.1f ms  "
        "ratio %.2f (goal: at most %.1f)\n",
        qPrintable(font), pages.size(), times.measured / 1000, times.reference / 1000,
        times.ratio(), goal);
    return times.ratio() <= goal;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication app(argc, argv);
    setPdfFileMaker(makePdfPrinterFile);  // as the program does for a command with --pdf
    if (PainterPrinter::installedFamily(QStringLiteral("Courier New")).isEmpty()) {
        std::fprintf(stderr, "neither Courier New nor Liberation Mono is installed\n");
        return 2;
    }
    QTemporaryDir folder;
    const double goal = 1.2;
    bool met = measure(QStringLiteral("courier"), goal, folder.path());
    met = measure(QStringLiteral("standard"), goal, folder.path()) && met;
    std::printf(met ? "every goal met\n" : "a goal is missed\n");
    return met ? 0 : 1;
}
