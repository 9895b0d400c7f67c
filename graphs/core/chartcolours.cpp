/*
 * Supplies the two palettes of a chart, one in colour and one in greys, and paints its title
 * strip. The strip's height is measured from the same font the title is drawn in, so a change to
 * that font carries through to both.
 */
#include "chartcolours.h"

#include <QFontMetrics>
#include <QPainter>

ChartColours chartColours(bool colour) {
    ChartColours c;
    if (colour) {
        c.background = QColor(214, 228, 255);
        c.plotArea = QColor(255, 255, 255);
        c.text = QColor(0, 0, 96);
        c.grid = QColor(150, 168, 210);
        c.bar = QColor(0, 96, 208);
        // Copies the bar colour, so it has to follow the line that sets it.
        c.bar3D = c.bar;
        c.barOutline = QColor(0, 40, 112);
        c.barPattern = Qt::SolidPattern;
    } else {
        c.background = QColor(255, 255, 255);
        c.plotArea = QColor(255, 255, 255);
        c.text = QColor(0, 0, 0);
        c.grid = QColor(160, 160, 160);
        c.bar = QColor(0, 0, 0);
        c.bar3D = QColor(128, 128, 128);  // black bars would show no shading
        c.barOutline = QColor(0, 0, 0);
        // Hatched bars, as a black-and-white chart prints them.
        c.barPattern = Qt::BDiagPattern;
    }
    return c;
}

QFont chartTitleFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(12);
    font.setBold(true);
    return font;
}

// Two line heights: a font 18 pixels high gives a strip of 36.
int chartTitleHeight() { return QFontMetrics(chartTitleFont()).height() * 2; }

void paintChartTitle(QPainter& painter, const QRectF& area, const QString& title,
                     const ChartColours& colours) {
    // Saving and restoring gives the caller back its own pen and font.
    painter.save();
    painter.fillRect(area, colours.background);
    painter.setPen(colours.text);
    painter.setFont(chartTitleFont());
    painter.drawText(area, Qt::AlignCenter, title);
    painter.restore();
}
