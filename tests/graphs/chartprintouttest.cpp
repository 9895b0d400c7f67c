#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "chartprintout.h"
#include "charttesting.h"
#include "pdfprinter.h"
#include "printedlines.h"
#include "textprinter.h"

namespace {

ChartPoints savingsBars() { return chartOf(calculatedSavings(25)); }

}  // namespace

TEST(ChartPrintout, AWideChartIsTurnedToRunAlongTheSheet) {
    // A quarter turn to the left, as a landscape page: the right edge comes to the top.
    const QTransform wide = chartPageTransform(QSizeF(30, 20));
    EXPECT_EQ(wide.map(QPointF(30, 0)), QPointF(0, 0));
    EXPECT_EQ(wide.map(QPointF(30, 20)), QPointF(20, 0));
    EXPECT_EQ(wide.map(QPointF(0, 0)), QPointF(0, 30));
    EXPECT_TRUE(chartPageTransform(QSizeF(20, 30)).isIdentity());
}

// A printer that keeps no lines gets the chart as one picture, turned.
TEST(ChartPrintout, PrintsOnePictureAndEndsTheJob) {
    TextPrinter printer;
    EXPECT_TRUE(printChart(printer, savingsBars(), {false, true}));
    EXPECT_TRUE(printer.ended());
    const QSize page = (chartSize() * Printer::kDrawingPixels).toSize();
    EXPECT_EQ(printer.text(),
              QStringLiteral("[image %1 x %2]\n").arg(page.height()).arg(page.width()));
}

// On a PDF the chart stays lines and text: no picture in the file, and its title, its
// value axis and its labels can be read back.
TEST(ChartPrintout, APdfGetsTheChartAsLinesAndText) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    for (const bool threeD : {false, true}) {
        for (const bool colour : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(threeD ? "3D" : "2D", colour ? "colour" : "grey")
                             .toStdString());
            const QString path = dir.filePath(QStringLiteral("chart.pdf"));
            {
                PdfPrinter printer(path);
                ASSERT_TRUE(printChart(printer, savingsBars(), {threeD, colour}));
            }
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray pdf = file.readAll();
            EXPECT_FALSE(pdf.contains("/Subtype /Image"));
            EXPECT_EQ(
                pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
                1);
            const QString text = pdfText(path);
            EXPECT_TRUE(text.contains(QStringLiteral("Investment value at end of each Year")))
                << text.toStdString();
            for (const char* word : {"600,000", "100,000", "25"}) {
                EXPECT_TRUE(text.contains(QLatin1StringView(word))) << word;
            }
        }
    }
}

// The chart of where the payments go prints as the others do: lines and text on a PDF.
TEST(ChartPrintout, TheSplitChartPrintsAsLinesAndText) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    MortgageFixture f;
    calculateMortgage(f);
    const ChartPoints points = chartOf(f);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("split.pdf"));
    {
        PdfPrinter printer(path);
        ASSERT_TRUE(printChart(printer, points, {false, false, true}));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("/Subtype /Image"));
    const QString text = pdfText(path);
    for (const char* words : {"Where the Mortgage payments go each Year", "Interest", "Principal",
                              "Balance after the year", "100,000", "12,000", "25"}) {
        EXPECT_TRUE(text.contains(QLatin1StringView(words))) << words << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("balance at start"))) << text.toStdString();
}
