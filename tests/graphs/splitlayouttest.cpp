#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "chartimage.h"
#include "chartlayout.h"
#include "charttesting.h"
#include "splitlayout.h"

namespace {

// Three years of a small loan, its figures set by hand: the last year pays it off.
ChartPoints threeYears() {
    ChartPoints points;
    points.title = QStringLiteral("Personal Loan balance at start of each Year");
    points.count = 3;
    points.values = {9000, 6200, 3200};
    points.labels = QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    points.years = {{900, 2800, 6200}, {600, 3000, 3200}, {250, 3200, 0}};
    points.splitTitle = QStringLiteral("Where the Personal Loan payments go each Year");
    return points;
}

}  // namespace

// Each bar stands on 0 with its principal, the interest on top of it, so that the whole
// bar is as high as the year's payments; the mark over it is the year's balance.
TEST(SplitLayout, StackedBarsAreTheYearsPaymentsAndTheMarksItsBalance) {
    const ChartPoints points = threeYears();
    const SplitLayout layout = layOutSplitChart(points, chartSize());
    // Payments of 3,700, 3,600 and 3,450: 0 to 4,000; balances up to 6,200: 0 to 8,000 in steps of
    // 2,000.
    EXPECT_DOUBLE_EQ(layout.payments.high, 4000);
    EXPECT_DOUBLE_EQ(layout.balances.high, 8000);
    ASSERT_EQ(layout.principal.size(), 3U);
    const double perUnit = layout.plot.height() / 4000;
    const double perBalance = layout.plot.height() / 8000;
    const double paid[] = {3700, 3600, 3450};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const YearSplit& year = points.years[i];
        const QRectF& principal = layout.principal[i];
        const QRectF& interest = layout.interest[i];
        EXPECT_NEAR(principal.bottom(), layout.plot.bottom(), 1e-9);
        EXPECT_NEAR(principal.height(), year.principal * perUnit, 1e-9);
        EXPECT_NEAR(interest.bottom(), principal.top(), 1e-9);
        EXPECT_NEAR(interest.height(), year.interest * perUnit, 1e-9);
        EXPECT_NEAR(layout.plot.bottom() - interest.top(), paid[i] * perUnit, 1e-9);
        EXPECT_NEAR(layout.plot.bottom() - layout.balance[i].y(), year.balance * perBalance, 1e-9);
        EXPECT_NEAR(layout.balance[i].x(), principal.center().x(), 1e-9);
        EXPECT_TRUE(layout.plot.contains(principal.united(interest)));
        EXPECT_EQ(layout.yearAt(interest.center()), static_cast<int>(i));
        EXPECT_EQ(layout.yearAt(layout.balance[i]), static_cast<int>(i));
    }
    EXPECT_LT(layout.principal[0].right(), layout.principal[1].left());
    EXPECT_EQ(layout.yearAt(QPointF(1, 1)), -1);
    EXPECT_GE(layout.legend.top(), layout.title.bottom());
    EXPECT_LE(layout.legend.bottom(), layout.plot.top());
    EXPECT_EQ(yearSplitText(points, 1),
              QStringLiteral("2: interest 600.00, principal 3,000.00, balance 3,200.00"));
    EXPECT_TRUE(yearSplitText(points, 3).isEmpty());
}

// The split is its own picture; the balance chart of the same points stays as it was.
TEST(SplitLayout, TheSplitLookDrawsAnotherChartInColourOrGrey) {
    const ChartPoints points = threeYears();
    const QSize size = chartSize().toSize();
    for (const bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        const QImage bars = chartImage(points, {false, colour, false}, size);
        const QImage split = chartImage(points, {false, colour, true}, size);
        EXPECT_NE(bars, split);
        EXPECT_EQ(hasColour(split), colour);
        ChartPoints withoutYears = points;
        withoutYears.years.clear();
        withoutYears.splitTitle.clear();
        EXPECT_EQ(chartImage(withoutYears, {false, colour, false}, size), bars);
    }
}
