/*
 * Shows a planner's chart points as flat bars, solid bars or a split of the payments, and prints
 * the chart on request. Each chart button records its kind in mChartKind and calls the matching
 * Draw method, which sets the buttons and hands the points and colour flag to the chart widget.
 * Printing uses the recorded kind to draw the chart again before it goes to paper. Leaving is
 * passed to the host.
 */
#include "graphsall.h"

#include <QKeyEvent>
#include <QPushButton>

#include "barchart.h"
#include "chartprintout.h"
#include "messagebox.h"
#include "messages.h"
#include "palette.h"
#include "placement.h"
#include "printjob.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

constexpr int kChart2D = 3;
constexpr int kChart3D = 5;
constexpr int kChartSplit = 7;

}  // namespace

GraphsAll::GraphsAll(PlannerHost& host, ChartPoints points, QWidget* parent)
    : QWidget(parent), mHost(host), mPoints(std::move(points)) {
    setObjectName(QStringLiteral("GraphsAll"));
    useWindowFont(this);
    setTwipsFixedSize(this, 9510, 6825);
    QPalette background = palette();
    background.setColor(QPalette::Window, Palette::kBlueGraph);
    setPalette(background);
    setAutoFillBackground(true);

    WindowControls c(this);
    mChart = new BarChart(this);
    mChart->setObjectName(QStringLiteral("Graph1"));
    setTwipsGeometry(mChart, 0, 0, 9510, 6360);
    c.strip("Label1", 0, 6345, 9505, 480);
    mExit = c.button(QStringLiteral("E&xit to Menu"), "ExitBut", 135, 6390, 1455, 375);
    mPrinter = c.button(QStringLiteral("&To Printer"), "Ptr", 1800, 6390, 1230, 375);
    mTwoD = c.button(QStringLiteral("Show Graph in &2D"), "Sav2D", 4950, 6390, 2220, 375);
    mThreeD = c.button(QStringLiteral("Show Graph in &3D"), "ThreeDee", 7245, 6390, 2130, 375);
    setTabOrder(mThreeD, mTwoD);
    setTabOrder(mTwoD, mPrinter);
    // Only points with years get the split button, so mSplit may stay null. The two calls below
    // put it between 2D and the printer in the tab order.
    if (!mPoints.years.empty()) {
        mSplit = c.button(QStringLiteral("Show &Split"), "SplitBut", 3180, 6390, 1695, 375);
        setTabOrder(mTwoD, mSplit);
        setTabOrder(mSplit, mPrinter);
        connect(mSplit, &QPushButton::clicked, this, &GraphsAll::showSplit);
    }
    setTabOrder(mPrinter, mExit);

    connect(mTwoD, &QPushButton::clicked, this, &GraphsAll::show2D);
    connect(mThreeD, &QPushButton::clicked, this, &GraphsAll::show3D);
    connect(mPrinter, &QPushButton::clicked, this, &GraphsAll::print);
    connect(mExit, &QPushButton::clicked, this, &GraphsAll::exit);

    // Load() finds this button already enabled and so leaves the focus alone; the first focus has
    // to be set here.
    mThreeD->setFocus();
    Load();
}

void GraphsAll::Load() {
    mChartKind = kChart2D;
    DrawBars2D();
}

void GraphsAll::DrawBars2D() {
    // Focus goes to the button of the kind being left. It must be enabled first, since a disabled
    // widget cannot take focus, and this comes before mTwoD is disabled and gives up its own.
    if (!mThreeD->isEnabled()) {
        mThreeD->setEnabled(true);
        mThreeD->setFocus();
    }
    if (mSplit != nullptr && !mSplit->isEnabled()) {
        mSplit->setEnabled(true);
        mSplit->setFocus();
    }
    mTwoD->show();
    mTwoD->setEnabled(false);
    mChart->drawBars2D(mPoints, mColorPrint == 1);
}

void GraphsAll::DrawBars3D() {
    mTwoD->setEnabled(true);
    mTwoD->setFocus();
    mThreeD->setEnabled(false);
    if (mSplit != nullptr) mSplit->setEnabled(true);
    mChart->drawBars3D(mPoints, mColorPrint == 1);
}

// Needs mSplit, so it may be called only when the points have years.
void GraphsAll::DrawSplit() {
    mTwoD->setEnabled(true);
    mThreeD->setEnabled(true);
    mTwoD->setFocus();
    mSplit->setEnabled(false);
    mChart->drawSplit(mPoints, mColorPrint == 1);
}

void GraphsAll::show2D() {
    mChartKind = kChart2D;
    DrawBars2D();
}

void GraphsAll::show3D() {
    mChartKind = kChart3D;
    DrawBars3D();
}

void GraphsAll::showSplit() {
    mChartKind = kChartSplit;
    DrawSplit();
}

void GraphsAll::print() {
    if (!askQuestion(kAskContinuePrintout)) return;
    // The answer outlasts this printout: later draws on screen use it too, even if the print
    // dialog is then cancelled.
    mColorPrint = askQuestion(kAskPrintInColour) ? 1 : 0;
    // Drawn again before printChart() reads the chart's look, so that the look follows the colour
    // answer.
    if (mChartKind == kChart3D) {
        DrawBars3D();
    } else if (mChartKind == kChartSplit) {
        DrawSplit();
    } else {
        DrawBars2D();
    }
    WaitCursor wait;
    const std::unique_ptr<Printer> printer =
        startPrintJob(mChartKind == kChartSplit ? mPoints.splitTitle : mPoints.title);
    if (!printer) return;  // the print dialog was cancelled
    printChart(*printer, mChart->points(), mChart->look());
}

void GraphsAll::keyPressEvent(QKeyEvent* event) {
    // The buttons pass these keys on: Escape leaves as "E&xit to Menu" does, Ctrl+C
    // copies the chart.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        exit();
    } else if (event->matches(QKeySequence::Copy)) {
        mChart->copy();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void GraphsAll::exit() { mHost.closeGraph(); }

QWidget* createGraphsWindow(PlannerHost& host, const ChartPoints& points) {
    // The window keeps its own copy of the points and has no parent, so the caller must see to its
    // lifetime.
    return new GraphsAll(host, points);
}
