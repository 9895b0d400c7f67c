/*
 * Draws the yearly split from a finished SplitLayout, back to front: background, title and grid,
 * then the bars, the balance line with its marks, the legend and the axis texts. The helpers share
 * the painter's pen, brush and font, so the order of the calls matters; save and restore give the
 * caller's painter back as it was. Positions come from the layout, and the points supply only the
 * title.
 */
#include "splitpainter.h"

#include <QFontMetricsF>
#include <QPainter>

#include "chartfaces.h"
#include "chartlayout.h"
#include "splitlayout.h"

namespace {

constexpr double kBalanceWidth = 2;  // of the line of the balances
constexpr double kMarkSize = 6;      // of a balance mark, across
constexpr double kSwatch = 12;       // of a legend's sample, across
constexpr double kLegendGap = 18;    // between two entries of the legend

QRectF markAt(const QPointF& centre, double size) {
    return QRectF(centre - QPointF(size / 2, size / 2), QSizeF(size, size));
}

// Filled with the plot's colour, so that the balance line does not show through the mark. The
// brush is taken off again so that later shapes are not filled with it.
void paintMark(QPainter& painter, const QPointF& centre, const ChartColours& colours) {
    painter.setPen(QPen(colours.balance, kChartLineWidth));
    painter.setBrush(colours.plotArea);
    painter.drawRect(markAt(centre, kMarkSize));
    painter.setBrush(Qt::NoBrush);
}

void paintGrid(QPainter& painter, const SplitLayout& layout, const ChartColours& colours) {
    std::vector<double> lines;
    for (int i = 1; i <= layout.payments.steps; ++i) {
        lines.push_back(layout.paymentY(layout.payments.line(i)));
    }
    paintPlotGround(painter, layout.plot, lines, colours);
    // The balances' axis.
    painter.drawLine(layout.plot.bottomRight(), layout.plot.topRight());
}

void paintLegend(QPainter& painter, const SplitLayout& layout, const ChartColours& colours) {
    const QStringList texts = splitLegendTexts();
    const QFontMetricsF metrics(layout.labelFont);
    double width = 0;
    for (const QString& text : texts) width += kSwatch + 4 + metrics.horizontalAdvance(text);
    width += kLegendGap * (texts.size() - 1);
    // Text widths of 40, 50 and 120 give 3 * 16 + 210 + 2 * 18 = 294, so in a legend centred on
    // 300 the first swatch starts at 153 and the second at 227.
    double x = layout.legend.center().x() - width / 2;
    const double middle = layout.legend.center().y();
    for (int i = 0; i < texts.size(); ++i) {
        const QRectF swatch(x, middle - kSwatch / 2, kSwatch, kSwatch);
        // The index picks the sample, so these tests must follow the order of splitLegendTexts().
        // Colours and hatching match those of the bars.
        if (i == 0)
            paintFace(painter, QPolygonF(swatch), colours.interest, colours, Hatching::Falling);
        if (i == 1) paintFace(painter, QPolygonF(swatch), colours.bar, colours, Hatching::Rising);
        if (i == 2) {
            painter.setPen(QPen(colours.balance, kBalanceWidth));
            painter.drawLine(QPointF(swatch.left(), middle), QPointF(swatch.right(), middle));
            paintMark(painter, swatch.center(), colours);
        }
        painter.setPen(colours.text);
        const double textWidth = metrics.horizontalAdvance(texts[i]);
        painter.drawText(
            QRectF(swatch.right() + 4, layout.legend.top(), textWidth + 1, layout.legend.height()),
            Qt::AlignLeft | Qt::AlignVCenter, texts[i]);
        x = swatch.right() + 4 + textWidth + kLegendGap;
    }
}

}  // namespace

void paintSplitChart(QPainter& painter, const ChartPoints& points, bool colour,
                     const QSizeF& size) {
    paintSplitChart(painter, layOutSplitChart(points, size), points, colour);
}

void paintSplitChart(QPainter& painter, const SplitLayout& layout, const ChartPoints& points,
                     bool colour) {
    const ChartColours colours = chartColours(colour);
    painter.save();
    painter.fillRect(layout.area, colours.background);
    paintTitle(painter, layout, layout.title, points.splitTitle, colours);
    painter.setFont(layout.labelFont);
    paintGrid(painter, layout, colours);
    for (size_t i = 0; i < layout.principal.size(); ++i) {
        if (layout.principal[i].height() > 0) {
            paintFace(painter, QPolygonF(layout.principal[i]), colours.bar, colours,
                      Hatching::Rising);
        }
        if (layout.interest[i].height() > 0) {
            paintFace(painter, QPolygonF(layout.interest[i]), colours.interest, colours,
                      Hatching::Falling);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(
        QPen(colours.balance, kBalanceWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Before the marks, which cover it. With a single year it draws nothing, and the mark alone
    // shows the balance.
    painter.drawPolyline(layout.balance.data(), static_cast<int>(layout.balance.size()));
    for (const QPointF& mark : layout.balance) paintMark(painter, mark, colours);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintLegend(painter, layout, colours);
    paintValueAxis(painter, layout, layout.plot, layout.payments, true, colours);
    paintValueAxis(painter, layout, layout.plot, layout.balances, false, colours);
    // The centre of the principal's rectangle serves even for a year without principal: its height
    // is 0, but its x and width stand.
    paintBarLabels(
        painter, layout, layout.plot, layout.shownLabels,
        [&](int i) { return layout.principal[static_cast<size_t>(i)].center().x(); },
        [](int i) { return QString::number(i + 1); }, colours);
    painter.restore();
}
