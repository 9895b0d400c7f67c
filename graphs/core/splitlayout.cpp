/*
 * Computes where the parts of the yearly payments chart lie, and finds the year under the mouse
 * from the result. The layout is built in dependent steps: the fonts give the strips at the top,
 * the figures give the two scales, the widths of the scales' texts give the plot its sides, and
 * the plot gives the bars and marks. The vectors of the layout run parallel, one entry a year, and
 * yearAt relies on that.
 */
#include "splitlayout.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "categorylabels.h"
#include "numberformat.h"

namespace {

constexpr double kMarkReach = 4;  // around a balance mark, where the mouse finds it

QString money(double value) { return formatNumber(value, QStringLiteral("####,,##0.00")); }

}  // namespace

double SplitLayout::paymentY(double value) const { return payments.yOn(plot, value); }

double SplitLayout::balanceY(double value) const { return balances.yOn(plot, value); }

// Where a mark reaches into a neighbour's bar the earlier year wins, as the search stops at the
// first hit.
int SplitLayout::yearAt(const QPointF& point) const {
    for (size_t i = 0; i < principal.size(); ++i) {
        const QRectF bar = principal[i].united(interest[i]);
        const QRectF mark(balance[i] - QPointF(kMarkReach, kMarkReach),
                          QSizeF(2 * kMarkReach, 2 * kMarkReach));
        if (bar.contains(point) || mark.contains(point)) return static_cast<int>(i);
    }
    return -1;
}

SplitLayout layOutSplitChart(const ChartPoints& points, const QSizeF& size) {
    SplitLayout layout;
    static_cast<ChartFrame&>(layout) = chartFrame(size);
    const QFontMetricsF title(layout.titleFont);
    const QFontMetricsF labels(layout.labelFont);
    layout.title = QRectF(0, 0, size.width(), title.height() * 1.6);
    layout.legend = QRectF(0, layout.title.bottom(), size.width(), labels.height() * 1.5);

    std::vector<double> paid;
    std::vector<double> owed;
    for (const YearSplit& year : points.years) {
        paid.push_back(year.interest + year.principal);
        owed.push_back(year.balance);
    }
    // Scaled to the sum of both parts, since they are stacked; the balances get a scale of their
    // own.
    layout.payments = valueScaleFor(paid);
    layout.balances = valueScaleFor(owed);

    const double left = widestAxisText(layout.payments, labels);
    const double right = widestAxisText(layout.balances, labels);
    layout.plot = QRectF(
        QPointF(ChartLayout::kMargin + left + ChartLayout::kAxisGap,
                layout.legend.bottom() + labels.height() / 2),
        QPointF(size.width() - ChartLayout::kMargin - right - ChartLayout::kAxisGap,
                size.height() - ChartLayout::kMargin - labels.height() - ChartLayout::kAxisGap));

    const int count = static_cast<int>(points.years.size());
    // max keeps a chart without years from dividing by zero.
    const double slot = layout.plot.width() / std::max(count, 1);
    const double width = slot * ChartLayout::kBarShare;
    // The height of 0, which lies above the plot's bottom edge when the scale starts below 0.
    const double foot = layout.paymentY(0);
    std::vector<double> labelWidths;
    for (int i = 0; i < count; ++i) {
        const YearSplit& year = points.years[static_cast<size_t>(i)];
        const double x = layout.plot.left() + slot * i + (slot - width) / 2;
        const double middle = layout.paymentY(std::max(year.principal, 0.0));
        // Principal 300 and interest 900 put middle at 300 and top at 1,200 on the payments' axis.
        // A negative part counts as 0, so neither rectangle gets a negative height.
        const double top =
            layout.paymentY(std::max(year.principal, 0.0) + std::max(year.interest, 0.0));
        layout.principal.emplace_back(QPointF(x, middle), QPointF(x + width, foot));
        layout.interest.emplace_back(QPointF(x, top), QPointF(x + width, middle));
        layout.balance.emplace_back(x + width / 2, layout.balanceY(year.balance));
        labelWidths.push_back(labels.horizontalAdvance(QString::number(i + 1)));
    }
    layout.shownLabels = shownLabels(labelWidths, slot, ChartLayout::kLabelGap);
    return layout;
}

QStringList splitLegendTexts() {
    return {QStringLiteral("Interest"), QStringLiteral("Principal"),
            QStringLiteral("Balance after the year")};
}

QString yearSplitText(const ChartPoints& points, int i) {
    // The -1 of yearAt ends here as an empty text.
    if (i < 0 || i >= static_cast<int>(points.years.size())) return {};
    const YearSplit& year = points.years[static_cast<size_t>(i)];
    return QStringLiteral("%1: interest %2, principal %3, balance %4")
        .arg(i + 1)
        .arg(money(year.interest), money(year.principal), money(year.balance));
}
