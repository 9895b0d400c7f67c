#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "growthengine.h"
#include "messagereporter.h"
#include "mortgagefixture.h"
#include "mortgagepoints.h"
#include "paymentsplit.h"

// Fails the test on any message of the savings calculation.
class FailingReporter : public MessageReporter {
public:
    void report(int msgNum) override { ADD_FAILURE() << "message " << msgNum; }
};

// The savings plan after "&Calculate": 1,000 a year at 20 % for `years` years.
inline SavingsPlan calculatedSavings(int years) {
    SavingsPlan plan;
    plan.inputs.annual = Money::fromInt(1000);
    plan.inputs.ratePercent = Money::fromInt(20);
    plan.inputs.years = Money::fromInt(years);
    FailingReporter reporter;
    EXPECT_TRUE(calculatePlan(plan, reporter));
    return plan;
}

// The mortgage planner after "&Calculate": 100,000 at 10.125 % over 25 years, one row
// per payment (the fixture's figures).
inline void calculateMortgage(MortgageFixture& f) { ASSERT_TRUE(f.calculate()); }

// What the savings planner hands the graph window for `plan`.
inline ChartPoints chartOf(const SavingsPlan& plan) { return savingsChartPoints(plan); }

// What the mortgage planner hands the graph window after the calculation of `f`.
inline ChartPoints chartOf(MortgageFixture& f) {
    ChartPoints points = mortgageChartPoints(f.state);
    addPaymentSplit(points, f.state);
    return points;
}

// Whether any pixel of `image` has a colour other than a grey.
inline bool hasColour(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QColor c = rgb.pixelColor(x, y);
            if (std::abs(c.red() - c.blue()) > 24 || std::abs(c.green() - c.blue()) > 24)
                return true;
        }
    }
    return false;
}
