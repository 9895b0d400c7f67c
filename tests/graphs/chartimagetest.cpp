#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <cstdint>

#include "chartcolours.h"
#include "chartimage.h"
#include "charttesting.h"
#include "pngwriter.h"

namespace {

ChartPoints savingsBars() { return chartOf(calculatedSavings(25)); }

QColor pixelAt(const QImage& image, const QPointF& point) {
    return image.pixelColor(point.toPoint());
}

// The share of dark pixels (the hatching) inside `area` of `image`.
double blackShare(const QImage& image, const QRectF& area) {
    int black = 0;
    int all = 0;
    for (int y = static_cast<int>(area.top()) + 2; y < area.bottom() - 2; ++y) {
        for (int x = static_cast<int>(area.left()) + 2; x < area.right() - 2; ++x) {
            ++all;
            if (image.pixelColor(x, y).lightness() < 200) ++black;
        }
    }
    return all == 0 ? 0 : double(black) / all;
}

}  // namespace

// Each look of the chart as it is drawn: the bars where the layout puts them, lit from
// above in three dimensions, hatched in black and white, coloured only in colour.
TEST(ChartImage, EachLookDrawsItsBars) {
    const ChartPoints points = savingsBars();
    for (const bool threeD : {false, true}) {
        for (const bool colour : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(threeD ? "3D" : "2D", colour ? "colour" : "grey")
                             .toStdString());
            const ChartLook look{threeD, colour};
            const QImage image = chartImage(points, look, chartSize().toSize());
            ASSERT_EQ(image.size(), chartSize().toSize());
            EXPECT_EQ(hasColour(image), colour);
            const ChartColours c = chartColours(colour);
            const ChartLayout layout = layOutChart(points, look, chartSize());
            const QRectF last = layout.bars.back();
            if (colour) {
                EXPECT_EQ(pixelAt(image, last.center()), c.bar);
            } else {
                const double share = blackShare(image, last);
                EXPECT_GT(share, 0.1);
                EXPECT_LT(share, 0.6);
            }
            // Above the low bars, the plot's ground (the back wall in three dimensions).
            const QPointF above(layout.bars.front().right() + 2, layout.plot.top() + 12);
            EXPECT_EQ(pixelAt(image, above + layout.depth), c.plotArea);
            if (threeD) {
                const QPointF b = layout.barDepth();
                EXPECT_EQ(pixelAt(image, QPointF(last.right() + b.x() / 2, last.center().y())),
                          c.barSide);
                EXPECT_EQ(pixelAt(image, QPointF(last.center().x(), last.top() + b.y() / 2)),
                          c.barTop);
            } else {
                EXPECT_EQ(pixelAt(image, QPointF(last.right() + 2, last.center().y())), c.plotArea);
            }
        }
    }
}

// A larger picture is the same chart scaled, as the window shows it at a zoom.
TEST(ChartImage, ALargerPictureIsTheChartScaled) {
    const ChartPoints points = savingsBars();
    const ChartLook look{true, true};
    const QImage twice = chartImage(points, look, (chartSize() * 2).toSize());
    const ChartLayout layout = layOutChart(points, look, chartSize());
    for (const QRectF& bar : {layout.bars[12], layout.bars[20], layout.bars.back()}) {
        EXPECT_EQ(pixelAt(twice, bar.center() * 2), chartColours(true).bar);
    }
    EXPECT_EQ(pixelAt(twice, QPointF(3, 3)), chartColours(true).background);
}

TEST(PngWriter, GivesThePictureBack) {
    QImage chart = chartImage(savingsBars(), {true, true}, chartSize().toSize());
    // A pixel of every value on the first row: the left-neighbour filter wraps around.
    for (int x = 0; x < 256; ++x) chart.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) % 256));
    // Noise packs to more than the room first made for the packed rows.
    QImage noise(301, 299, QImage::Format_RGB32);
    uint32_t seed = 12345;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525U + 1013904223U;
            noise.setPixel(x, y, seed >> 8);
        }
    }
    QImage dot(1, 1, QImage::Format_ARGB32);
    dot.fill(qRgb(10, 200, 30));
    for (const QImage& image : {chart, noise, dot}) {
        SCOPED_TRACE(image.width());
        const QByteArray png = encodePng(image);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage back = QImage::fromData(png, "PNG");
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32),
                  image.convertToFormat(QImage::Format_RGB32));
    }
    // Flat colours pack small.
    EXPECT_LT(encodePng(chart).size(), chart.width() * chart.height() / 4);
    EXPECT_GT(encodePng(noise).size(), 200 * 1024);  // the room grew twice at least
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}
