#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// The colours of a chart, in colour (ColorPrint 1) or in black and white (ColorPrint 0).
// Black and white uses greys only, so that a black-and-white printer prints it as shown.
struct ChartColours {
    QColor background;  // behind the whole chart
    QColor plotArea;    // behind the bars
    QColor text;        // title and axis labels
    QColor grid;        // axis and grid lines
    QColor bar;         // fill of the two-dimensional bars
    QColor bar3D;       // colour of the lit three-dimensional bars
    QColor barOutline;
    Qt::BrushStyle barPattern = Qt::SolidPattern;  // of the fill, in two dimensions
};

ChartColours chartColours(bool colour);

// The font of the chart title, in both kinds of chart.
QFont chartTitleFont();
// Height in pixels of the title strip above the three-dimensional bars.
int chartTitleHeight();

// Paints the title strip: the background and the title centred in `area`.
void paintChartTitle(QPainter& painter, const QRectF& area, const QString& title,
                     const ChartColours& colours);
