#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>

#include "categorylabels.h"
#include "chartlayout.h"
#include "valuescale.h"

namespace {

ChartPoints yearBars(int count, double (*value)(int year)) {
    ChartPoints points;
    points.title = QStringLiteral("Investment value at end of each Year");
    for (int year = 1; year <= count; ++year) {
        points.labels.append(QString::number(year));
        points.values.push_back(value(year));
    }
    return points;
}

double growing(int year) { return 1000.0 * std::pow(1.2, year); }

}  // namespace

TEST(ValueScale, RoundStepsFromZeroToAboveTheHighestBar) {
    const struct {
        std::vector<double> values;
        double low, high, step;
    } cases[] = {
        {{1200, 566377.3224}, 0, 600000, 100000},  // a 25-year savings table
        {{100000, 96000, 0}, 0, 100000, 20000},    // a mortgage's balances
        {{1200, 0}, 0, 1200, 200},                 // a one-year savings table
        {{3}, 0, 3, 0.5},
        {{}, 0, 1, 0.2},  // nothing to show: still a scale
        {{0, 0}, 0, 1, 0.2},
        {{-250, 900}, -400, 1000, 200},  // a loss takes the scale below 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.high);
        const ValueScale scale = valueScaleFor(c.values);
        EXPECT_DOUBLE_EQ(scale.low, c.low);
        EXPECT_DOUBLE_EQ(scale.high, c.high);
        EXPECT_DOUBLE_EQ(scale.step, c.step);
        EXPECT_DOUBLE_EQ(scale.line(scale.steps), scale.high);
        EXPECT_GE(scale.steps, 3);
        EXPECT_LE(scale.steps, 8);
    }
    EXPECT_EQ(valueAxisText(600000), QStringLiteral("600,000"));
    EXPECT_EQ(valueAxisText(0.1 + 0.2), QStringLiteral("0.3"));
    EXPECT_EQ(valueAxisText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(valueAxisText(-400), QStringLiteral("-400"));
    EXPECT_EQ(valueAxisText(-1e-12), QStringLiteral("0"));
}

TEST(CategoryLabels, EveryNthAndAlwaysTheLast) {
    const auto shown = [](int count, double width, double slot) {
        std::vector<int> numbers;
        const std::vector<bool> flags = shownLabels(std::vector<double>(count, width), slot, 2);
        for (int i = 0; i < count; ++i) {
            if (flags[i]) numbers.push_back(i + 1);
        }
        return numbers;
    };
    // Room for all.
    EXPECT_EQ(shown(5, 10, 20), (std::vector<int>{1, 2, 3, 4, 5}));
    // Every second: the last comes on its own.
    EXPECT_EQ(shown(5, 10, 10), (std::vector<int>{1, 3, 5}));
    // Every second, the last too close to the one before, which gives way.
    EXPECT_EQ(shown(6, 10, 10), (std::vector<int>{1, 3, 6}));
    // Every third, and the last a full step after the one before.
    EXPECT_EQ(shown(7, 10, 5), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(shown(1, 50, 5), (std::vector<int>{1}));
    EXPECT_TRUE(shown(0, 10, 10).empty());
}

// The labels that are drawn keep apart at every length of table, and the last bar is
// always labelled (a 50-year table once ran "...9101112..." with "50" missing).
TEST(ChartLayout, LabelsUnderTheBarsNeverRunTogether) {
    for (const bool threeD : {false, true}) {
        for (const int count : {2, 10, 25, 40, 45, 50, 100}) {
            SCOPED_TRACE(
                QStringLiteral("%1 bars, %2").arg(count).arg(threeD ? "3D" : "2D").toStdString());
            const ChartPoints points = yearBars(count, growing);
            const ChartLayout layout = layOutChart(points, {threeD, true}, chartSize());
            ASSERT_EQ(layout.shownLabels.size(), static_cast<size_t>(count));
            EXPECT_TRUE(layout.shownLabels.back());
            EXPECT_TRUE(layout.shownLabels.front());
            const QFontMetricsF metrics(layout.labelFont);
            double lastRight = -1e9;
            for (int i = 0; i < count; ++i) {
                if (!layout.shownLabels[i]) continue;
                const double half = metrics.horizontalAdvance(points.labels[i]) / 2;
                EXPECT_GT(layout.labelX(i) - half, lastRight) << "label " << i + 1;
                lastRight = layout.labelX(i) + half;
            }
            EXPECT_LE(lastRight, layout.area.right());
        }
    }
    // Short tables show every year.
    const ChartLayout twentyFive = layOutChart(yearBars(25, growing), {}, chartSize());
    EXPECT_EQ(std::count(twentyFive.shownLabels.begin(), twentyFive.shownLabels.end(), true), 25);
}

TEST(ChartLayout, BarsStandOnTheScaleInsideTheChart) {
    const ChartPoints points = yearBars(25, growing);
    for (const bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3D" : "2D");
        const ChartLayout layout = layOutChart(points, {threeD, false}, chartSize());
        ASSERT_EQ(layout.bars.size(), 25U);
        EXPECT_EQ(layout.depth.isNull(), !threeD);
        for (size_t i = 0; i < layout.bars.size(); ++i) {
            const QRectF& bar = layout.bars[i];
            // Its height is its value on the scale, its foot the floor (moved back in 3D).
            EXPECT_NEAR(bar.height(), layout.y(0) - layout.y(points.values[i]), 1e-9);
            EXPECT_NEAR(bar.bottom(), layout.plot.bottom() + layout.depth.y() * 0.2, 1e-9);
            EXPECT_TRUE(layout.area.contains(bar.united(bar.translated(layout.barDepth()))));
            if (i > 0) {
                EXPECT_GT(bar.left(), layout.bars[i - 1].right());
            }
        }
        EXPECT_TRUE(layout.title.bottom() <= layout.plot.top() + layout.depth.y());
        EXPECT_TRUE(layout.area.contains(layout.plot.translated(layout.depth)));
    }
}

TEST(ChartLayout, TheMouseFindsTheBarUnderIt) {
    ChartPoints points = yearBars(3, growing);
    points.values[1] = 0;  // a paid-off year: no bar, but a sliver to aim at
    for (const bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3D" : "2D");
        const ChartLayout layout = layOutChart(points, {threeD, false}, chartSize());
        EXPECT_EQ(layout.barAt(layout.bars[0].center()), 0);
        EXPECT_EQ(layout.barAt(layout.bars[2].topLeft() + QPointF(1, 1)), 2);
        EXPECT_EQ(layout.barAt(QPointF(layout.bars[1].center().x(), layout.bars[1].bottom() - 2)),
                  1);
        // Above a bar, between two bars and on the title: none.
        EXPECT_EQ(layout.barAt(layout.bars[0].topLeft() + layout.barDepth() - QPointF(0, 10)), -1);
        // Just right of a bar: in three dimensions its side is there.
        EXPECT_EQ(layout.barAt(QPointF(layout.bars[0].right() + 5, layout.bars[0].center().y())),
                  threeD ? 0 : -1);
        EXPECT_EQ(layout.barAt(layout.title.center()), -1);
    }
}
