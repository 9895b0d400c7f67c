#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <vector>

#include "chartlayout.h"
#include "chartpoints.h"
#include "valuescale.h"

// Where everything of the chart of where the payments go lies (ChartPoints::years): a bar
// for each year, its principal at the foot and its interest stacked on it, against the
// payments' axis on the left; the balance after each year a marked line against the
// balances' axis on the right. In the units of its size (pixels at zoom 1).
struct SplitLayout : ChartFrame {
    QRectF title;   // the strip the title is centred in
    QRectF legend;  // the strip under it naming the parts
    QRectF plot;    // left edge the payments' axis, right edge the balances'
    ValueScale payments;
    ValueScale balances;
    std::vector<QRectF> principal;  // the lower part of each bar
    std::vector<QRectF> interest;   // the upper part
    std::vector<QPointF> balance;   // the mark of each year's balance, over its bar
    std::vector<bool> shownLabels;  // which year numbers under the bars are drawn

    // The height of a payment figure, and of a balance, on the plot.
    double paymentY(double value) const;
    double balanceY(double value) const;
    // The year whose bar or balance mark is at `point`, or -1.
    int yearAt(const QPointF& point) const;
};

SplitLayout layOutSplitChart(const ChartPoints& points, const QSizeF& size);

// The texts of the legend, left to right.
QStringList splitLegendTexts();
// What the mouse shows over year `i`: "3: interest 9,876.54, principal 1,234.56, balance
// 95,000.00". Empty past the last year.
QString yearSplitText(const ChartPoints& points, int i);
