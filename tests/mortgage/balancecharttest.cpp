#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "balancechart.h"
#include "mortgagefixture.h"

namespace {

PlanFigures plan(const QString& frequency, const QString& name) {
    MortgageFixture f;
    EXPECT_TRUE(f.calculate(frequency));
    return planFigures(f.plan, name);
}

// Pixels of `colour` in the columns from `left` to `right`.
int pixelsOf(const QImage& image, const QColor& colour, int left, int right) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

QImage painted(const PlanFigures& a, const PlanFigures& b) {
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintBalanceChart(painter, QRectF(0, 0, 600, 300), a, b, u"$"_qs);
    return image;
}

TEST(BalanceChart, DrawsBothPlansWhereTheirBalancesAre) {
    // 25 years monthly against 19 biweekly: past the biweekly plan's last year only the
    // monthly line is left, above the bottom of the plot.
    const QImage image =
        painted(plan(kFreqMonthly, u"Plan A"_qs), plan(kFreqBiweeklyAcc, u"Current plan"_qs));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_GT(pixelsOf(image, kPlanALine, 0, 600), 0);
    EXPECT_GT(pixelsOf(image, kPlanBLine, 0, 600), 0);
    EXPECT_EQ(pixelsOf(image, kPlanBLine, 540, 580), 0);
}

TEST(BalanceChart, NothingButTheFrameWithoutBalances) {
    const QImage image = painted(PlanFigures(), PlanFigures());
    EXPECT_EQ(pixelsOf(image, kPlanBLine, 0, 600), 0);
    EXPECT_EQ(image.pixelColor(300, 150), QColor(Qt::white));
}

}  // namespace
