#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "bars3dpicture.h"
#include "chartpoints.h"

class Q3DBars;
class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLabel;
class QStackedLayout;
class QValueAxis;
class PicturePane;

// The chart component of the graph window: one data set of labelled values drawn as
// two-dimensional bars (Qt Charts) or three-dimensional bars (Qt Data Visualization),
// with a title, in colour or in black and white. No axis titles.
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);
    ~BarChart() override;

    // Draws `points` as two-dimensional vertical bars.
    void drawBars2D(const ChartPoints& points, bool colour);
    // Draws `points` as three-dimensional vertical bars. False when this display offers no
    // OpenGL: the chart then says so instead of drawing.
    bool drawBars3D(const ChartPoints& points, bool colour);
    bool threeD() const { return mThreeD; }

    // The chart as shown, `scale` times its size in pixels (sharper for paper). Null when
    // the three-dimensional bars cannot be drawn.
    QImage image(qreal scale = 1.0);

    // The two charts, for tests; the three-dimensional one exists once it was drawn.
    QChart* chart2D() const { return mChart; }
    Q3DBars* bars3D() const;

    // Whether this display can draw three-dimensional bars (it needs OpenGL).
    static bool openGLAvailable();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPoints(const ChartPoints& points);
    // Sets the value axis for `points` (from 0 to a round figure above the highest bar)
    // and gives it for the three-dimensional bars too.
    ValueScale scaleFor(const ChartPoints& points);
    // The title and the three-dimensional bars, `scale` times the chart's size.
    QImage picture3D(qreal scale);
    // The title and the axes' labels in their sizes at zoom 1 times the zoom.
    void applyZoom();

    QStackedLayout* mStack;
    QChartView* mView;
    QChart* mChart;
    QBarSet* mSet;  // the one data set, owned by the chart's series
    QBarCategoryAxis* mLabels;
    QValueAxis* mValues;
    double mValuePoints = 0;  // the value labels' point size at zoom 1
    PicturePane* mPage3D;
    QLabel* mNoOpenGL = nullptr;
    std::unique_ptr<Bars3DPicture> mBars3D;
    ChartPoints mPoints;  // of the three-dimensional bars
    QString mTitle;
    bool mThreeD = false;
    bool mColour = false;
};
