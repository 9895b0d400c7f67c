#pragma once

#include <QImage>
#include <QWidget>

#include "chartlayout.h"
#include "chartpoints.h"
#include "splitlayout.h"

// The chart component of the graph window: one data set of labelled values drawn as
// two- or three-dimensional bars, with a title, in colour or in black and white, by the
// chart drawing of graphs/core scaled to the window. No axis titles. The mouse over a bar
// shows its label and value. The same points can instead be drawn as the split of each
// year's payments, with the balance.
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    void drawBars2D(const ChartPoints& points, bool colour);
    void drawBars3D(const ChartPoints& points, bool colour);
    // Where the payments go (ChartPoints::years), always flat.
    void drawSplit(const ChartPoints& points, bool colour);

    const ChartPoints& points() const { return mPoints; }
    const ChartLook& look() const { return mLook; }

    // The chart as shown, in the window's pixels.
    QImage image() const;
    // Where everything lies, in the units of chartSize(); `scale()` of them a pixel.
    const ChartLayout& layout() const { return mLayout; }
    double scale() const;
    // What the mouse shows at `point` of the window: the bar's label and value (a year's
    // split and balance), or empty.
    QString barText(const QPoint& point) const;
    // Puts the chart on the clipboard, as a picture and, for pasting into text, its title
    // and its bars' labels and values.
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void draw(const ChartPoints& points, const ChartLook& look);
    // Lays the chart out again for the points, the look and the size of the window; the
    // mouse and the painting use the layout made here.
    void layOut();
    // The text of every bar, `separator` between them.
    QString texts(const QString& separator) const;

    ChartPoints mPoints;
    ChartLook mLook;
    ChartLayout mLayout;
    SplitLayout mSplit;  // of the split look only
};
