#pragma once

#include <QWidget>

#include "chartpoints.h"
#include "plannerhost.h"

class BarChart;
class QPushButton;

// The graph window: the chart points a planner handed it (the last calculation of the
// savings or the mortgage and loan window, or the budget's expenses by line) as a bar chart in two
// or three dimensions, or, for the mortgage and loan window, as where each year's payments go;
// printed on request; "E&xit to Menu" returns to the planner that opened it.
class GraphsAll : public QWidget {
    Q_OBJECT
public:
    GraphsAll(PlannerHost& host, ChartPoints points, QWidget* parent = nullptr);

    // ChartKind: 3 two-dimensional bars, 5 three-dimensional bars, 7 where the payments go
    // (offered only for points with the split of their years).
    int chartKind() const { return mChartKind; }
    // ColorPrint: 1 colour, 0 black and white (until the colour question is answered).
    int colorPrint() const { return mColorPrint; }
    // Number of chart points n the planner's calculation gave.
    int pointCount() const { return mPoints.count; }
    BarChart* chart() const { return mChart; }

    void DrawBars2D();
    void DrawBars3D();
    void DrawSplit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Load();
    void show2D();
    void show3D();
    void showSplit();
    void print();
    void exit();

    PlannerHost& mHost;
    BarChart* mChart = nullptr;
    QPushButton* mExit = nullptr;
    QPushButton* mPrinter = nullptr;
    QPushButton* mTwoD = nullptr;
    QPushButton* mThreeD = nullptr;
    QPushButton* mSplit = nullptr;  // none without the split of the years
    ChartPoints mPoints;
    int mChartKind = 3;
    int mColorPrint = 0;
};

// The graph window for the container (PlannerFactories::graphs).
QWidget* createGraphsWindow(PlannerHost& host, const ChartPoints& points);
