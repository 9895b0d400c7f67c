/*
 * Draws the yearly balances of two plans as lines over one shared scale. paintBalanceChart takes
 * the larger of both plans' highest balances, has scaleOf turn it into a round top and step, and
 * leaves margins measured from the painter's font. It paints the frame first, then the scale, then
 * the plan lines with their legend, so the lines lie over the grey rules. The painter's state is
 * saved on entry and restored on both ways out.
 */
#include "balancechart.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "numberformat.h"

namespace {

// The largest balance of both plans, rounded up to a whole number of steps of the scale.
struct Scale {
    double top = 0.0;
    double step = 0.0;
};

// A largest balance of 90,000 stops the power at 10,000; a step of 10,000 would need nine steps,
// so 20,000 is taken and the top becomes 100,000. Zero or less gives a top of 0, which the caller
// takes as nothing to plot.
Scale scaleOf(double largest) {
    if (largest <= 0.0) return {};
    // Steps of 1, 2 or 5 times a power of ten, four or five of them to the top.
    double power = 1.0;
    while (power * 10.0 <= largest / 4.0) power *= 10.0;
    // The loop above ends with `largest` below 40 times `power`, so the factor 10 needs fewer than
    // four steps and one of the factors fits.
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        const double step = power * factor;
        if (largest / step <= 5.0) return {std::ceil(largest / step) * step, step};
    }
    return {largest, largest};
}

double largestBalance(const PlanFigures& plan) {
    double largest = 0.0;
    for (Money balance : plan.balanceByYear) largest = std::max(largest, balance.toDouble());
    return largest;
}

}  // namespace

void paintBalanceChart(QPainter& painter, const QRectF& area, const PlanFigures& a,
                       const PlanFigures& b, const QString& currency) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font());
    const Scale scale = scaleOf(std::max(largestBalance(a), largestBalance(b)));
    const QString widest = currency + formatNumber(scale.top, QStringLiteral("###,,###"));
    const double left = area.left() + metrics.horizontalAdvance(widest) + 8.0;
    const double top = area.top() + metrics.height() * 2.0;
    const double bottom = area.bottom() - metrics.height() * 1.5;
    const double right = area.right() - 10.0;
    const QRectF plot(QPointF(left, top), QPointF(right, bottom));
    painter.drawRect(plot);
    // The balances stand at the starts of years, so 26 of them span 25 intervals.
    const int years =
        static_cast<int>(std::max(a.balanceByYear.size(), b.balanceByYear.size())) - 1;
    // The frame is kept, but the code below divides by both figures and must not run when either
    // is zero.
    if (scale.top <= 0.0 || years < 1) {
        painter.restore();
        return;
    }

    // The amounts of the scale, and a year under every fifth year (every year in a short one).
    for (double value = 0.0; value <= scale.top + scale.step / 2; value += scale.step) {
        const double y = bottom - (value / scale.top) * plot.height();
        painter.setPen(QColor(200, 200, 200));
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        painter.setPen(Qt::black);
        const QString text = currency + formatNumber(value, QStringLiteral("###,,###"));
        painter.drawText(
            QRectF(area.left(), y - metrics.height() / 2, left - area.left() - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, value == 0.0 ? QStringLiteral("0") : text);
    }
    const auto xOf = [&](int year) { return left + plot.width() * (year - 1) / years; };
    const int every = years <= 10 ? 1 : 5;
    for (int year = 1; year <= years + 1; ++year) {
        // Year 1 is labelled in any case, so a span of 25 years shows 1, 5, 10, 15, 20 and 25.
        if (year != 1 && year % every != 0) continue;
        painter.drawText(QRectF(xOf(year) - 30, bottom + 2, 60, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(year));
    }

    // The lines, and the legend above the plot.
    const struct {
        const PlanFigures* plan;
        QColor colour;
        Qt::PenStyle style;
    } lines[] = {{&a, kPlanALine, Qt::SolidLine}, {&b, kPlanBLine, Qt::DashLine}};
    double legendX = left;
    for (const auto& line : lines) {
        const QPen pen(line.colour, 2.0, line.style);
        QPainterPath path;
        for (size_t i = 0; i < line.plan->balanceByYear.size(); ++i) {
            const QPointF point(
                xOf(static_cast<int>(i) + 1),
                bottom - line.plan->balanceByYear[i].toDouble() / scale.top * plot.height());
            if (i == 0) {
                path.moveTo(point);
            } else {
                path.lineTo(point);
            }
        }
        painter.setPen(pen);
        painter.drawPath(path);
        const double y = area.top() + metrics.height() * 0.75;
        painter.drawLine(QPointF(legendX, y), QPointF(legendX + 30, y));
        painter.setPen(Qt::black);
        const QString name = line.plan->name;
        painter.drawText(QPointF(legendX + 36, y + metrics.ascent() / 2 - 1), name);
        legendX += 36 + metrics.horizontalAdvance(name) + 24;
    }
    painter.restore();
}
