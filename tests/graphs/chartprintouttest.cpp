/*
 * Checks that a chart image is turned to run along an upright sheet before it is printed, and that
 * printing it sends one image and ends the job.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "chartprintout.h"
#include "textprinter.h"

TEST(ChartPrintout, AWideChartIsTurnedToRunAlongTheSheet) {
    QImage wide(2, 1, QImage::Format_RGB32);
    wide.setPixel(0, 0, qRgb(255, 0, 0));
    wide.setPixel(1, 0, qRgb(0, 0, 255));
    const QImage page = chartPage(wide);
    ASSERT_EQ(page.size(), QSize(1, 2));
    // A quarter turn to the left, as a landscape page: the right edge comes to the top.
    EXPECT_EQ(page.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(page.pixel(0, 1), qRgb(255, 0, 0));

    // An image already taller than wide keeps its size.
    QImage tall(1, 2, QImage::Format_RGB32);
    tall.fill(Qt::white);
    EXPECT_EQ(chartPage(tall).size(), QSize(1, 2));
}

TEST(ChartPrintout, PrintsOneImageAndEndsTheJob) {
    QImage chart(30, 20, QImage::Format_RGB32);
    chart.fill(Qt::white);
    TextPrinter printer;
    EXPECT_TRUE(PrintChart(printer, chart));
    EXPECT_TRUE(printer.ended());
    // The 30 x 20 chart arrives as 20 x 30, because the quarter turn swaps its sides.
    EXPECT_EQ(printer.text(), QStringLiteral("[image 20 x 30]\n"));
}
