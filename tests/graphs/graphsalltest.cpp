/*
 * Drives the graph window by clicking its buttons and checks the chart, the shared state and the
 * printout that result. The fixture's tests fill SharedState with a calculation before they open
 * the window, which draws from that state. Printing is intercepted: the maker set by printTo hands
 * out printers that copy their images into a PrintedChart, and the questions are answered by
 * scripts queued before the click. The last test runs the real container in place of the counting
 * host.
 */
#include <gtest/gtest.h>

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtDataVisualization/Q3DBars>
#include <QtDataVisualization/QBar3DSeries>
#include <QtDataVisualization/QBarDataProxy>
#include <memory>

#include "accessibility.h"
#include "barchart.h"
#include "chartcolours.h"
#include "charttesting.h"
#include "findchild.h"
#include "graphsall.h"
#include "mdicontainer.h"
#include "modal.h"
#include "mortgageprintout.h"
#include "placement.h"
#include "printjob.h"
#include "recordinghost.h"
#include "savingsprintout.h"
#include "savingswindow.h"
#include "settingsfile.h"
#include "textprinter.h"
#include "windowtesting.h"
#include "zoomcheck.h"

namespace {

// A container stand-in that also counts the returns to the planner.
class GraphHost : public RecordingHost {
public:
    // Only counts the call. The window object stays alive, so a test can go on looking at it and
    // at the state after ExitBut.
    void closeGraph() override { ++closes; }
    int closes = 0;
};

// Keeps the images a printout prints and whether its job ended.
struct PrintedChart {
    // In the order they were printed, still at full size; the text of TextPrinter shows no more
    // than their dimensions.
    std::vector<QImage> images;
    int jobs = 0;
    bool ended = false;
};

// The code that prints owns the printer and may destroy it before the test looks. What it records
// therefore goes into a PrintedChart of the test, which must outlive the printer.
class ChartPrinter : public TextPrinter {
public:
    // Making a printer already counts as a job, so jobs stays 0 only if the window never asked for
    // one.
    explicit ChartPrinter(PrintedChart& printed) : mPrinted(printed) { ++mPrinted.jobs; }
    void printImage(const QImage& image) override {
        mPrinted.images.push_back(image);
        TextPrinter::printImage(image);
    }
    bool endDoc() override {
        mPrinted.ended = true;
        return TextPrinter::endDoc();
    }

private:
    PrintedChart& mPrinted;
};

// Answers the next yes/no question, checking that it is the one expected.
void answer(const char* question, bool yes) {
    // The lambda keeps the bare pointer and runs later, during the click, so `question` has to be
    // a string that lives that long, such as a literal.
    ModalScripts::push([question, yes](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("AllYesNo"));
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), QString::fromLatin1(question));
        QTest::mouseClick(child<QPushButton>(dialog, yes ? "AllYes" : "AllNo"), Qt::LeftButton);
    });
}

// Number of distinct colours in `image`: a blank picture has one.
int colourCount(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    // Every second pixel of every second row is enough to tell a drawing from a flat picture, and
    // reads about a quarter of the image.
    for (int y = 0; y < rgb.height(); y += 2) {
        for (int x = 0; x < rgb.width(); x += 2) colours.insert(rgb.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

class GraphsAllTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The window goes first, while the state and the host it was built on still exist.
        window.reset();
        // The maker holds a reference to a PrintedChart on the stack of the test that has just
        // ended. Clearing it keeps a later test from printing into that dead object.
        setPrinterMaker({});
        EXPECT_EQ(ModalScripts::pending(), 0) << "a question the test expected was not asked";
        EXPECT_EQ(ModalScripts::unexpected(), 0) << "a question the test did not expect";
    }

    void open() {
        window = std::make_unique<GraphsAll>(state, host);
        showActive(window.get());
    }
    QPushButton* button(const char* name) { return child<QPushButton>(*window, name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Gives null unless the chart holds exactly one series and that is a bar series, so a redraw
    // that left the old series beside the new one shows up as null. Ask again after a redraw
    // instead of keeping the pointer.
    QBarSeries* series2D() {
        const QList<QAbstractSeries*> series = window->chart()->chart2D()->series();
        return series.size() == 1 ? qobject_cast<QBarSeries*>(series.front()) : nullptr;
    }
    void printTo(PrintedChart& printed) {
        // `printed` is captured by reference and must live through the click that prints. A later
        // call replaces the maker, so each pass of a loop can record into a fresh PrintedChart.
        setPrinterMaker(
            [&printed](const QString&) { return std::make_unique<ChartPrinter>(printed); });
    }
    static void needOpenGL() {
        if (!BarChart::openGLAvailable()) GTEST_SKIP() << "no OpenGL context on this display";
    }

    SharedState state;
    GraphHost host;
    // Declared after state and host, so that it would also be destroyed before them without the
    // reset in TearDown.
    std::unique_ptr<GraphsAll> window;
};

TEST_F(GraphsAllTest, LayoutCaptionsAndTabOrder) {
    calculateSavings(state, 25);
    open();
    EXPECT_EQ(window->size(), QSize(twipsToPixels(9510), twipsToPixels(6825)));
    // Places and sizes are in twips and converted when compared. A null caption marks a control
    // that is not a button and has no text to check.
    const struct {
        const char* name;
        int left, top, width, height;
        const char* caption;
    } controls[] = {
        {"Graph1", 0, 0, 9510, 6360, nullptr},
        {"Label1", 0, 6345, 9505, 480, nullptr},
        {"ExitBut", 135, 6390, 1455, 375, "E&xit to Menu"},
        {"Ptr", 1800, 6390, 1230, 375, "&To Printer"},
        {"Sav2D", 4950, 6390, 2220, 375, "Show Graph in &2D"},
        {"ThreeDee", 7245, 6390, 2130, 375, "Show Graph in &3D"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        QWidget* control = child<QWidget>(*window, c.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), twipsRect(c.left, c.top, c.width, c.height));
        if (c.caption != nullptr) {
            // text() keeps the ampersand in front of the shortcut letter, so the shortcuts are
            // checked along with the words.
            EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), QString::fromLatin1(c.caption));
        }
    }
    // Tab order: 3D, 2D, printer, exit (panes taking no focus lie between some of them).
    const auto nextTabStop = [](QWidget* widget) {
        // Steps at least once, then stops at the first widget that accepts Tab. Only the focus
        // policy is asked, so Sav2D is found although it is disabled while the chart is in two
        // dimensions.
        do {
            widget = widget->nextInFocusChain();
        } while ((widget->focusPolicy() & Qt::TabFocus) == 0);
        return widget;
    };
    EXPECT_EQ(nextTabStop(button("ThreeDee")), button("Sav2D"));
    EXPECT_EQ(nextTabStop(button("Sav2D")), button("Ptr"));
    EXPECT_EQ(nextTabStop(button("Ptr")), button("ExitBut"));
    accessibility::expectAccessible(*window, {});
    EXPECT_EQ(accessibility::readName(window->chart()),
              QStringLiteral("Investment value at end of each Year"));
    // Read as a chart, its figures as its description, not as a plain pane.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window->chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_TRUE(chart->text(QAccessible::Description).startsWith(u"1: "));
}

TEST_F(GraphsAllTest, OpensWithTwoDimensionalBarsOfTheSavingsTable) {
    calculateSavings(state, 25);
    open();
    // The kind is 3 for the flat chart and 5 for the three-dimensional one. The button of the kind
    // on show is disabled, and the focus goes to the other.
    EXPECT_EQ(window->chartKind(), 3);
    EXPECT_EQ(window->pointCount(), 25);
    EXPECT_EQ(window->colorPrint(), 0);
    EXPECT_FALSE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->isVisible());
    EXPECT_TRUE(button("ThreeDee")->isEnabled());
    EXPECT_TRUE(button("ThreeDee")->hasFocus());

    QChart* chart = window->chart()->chart2D();
    EXPECT_EQ(chart->title(), QStringLiteral("Investment value at end of each Year"));
    QBarSeries* series = series2D();
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(series->count(), 1);
    QBarSet* set = series->barSets().front();
    ASSERT_EQ(set->count(), 25);
    // Bars count from 0, so 24 is year 25. With 1,000 paid in at the start of each year, the
    // closed form 6,000 x (1.2^25 - 1) gives about 566,377.30; the table's figure is within a few
    // cents of it.
    EXPECT_DOUBLE_EQ(set->at(24), 566377.3224);
    const QList<QAbstractAxis*> axes = chart->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    const QStringList labels = qobject_cast<QBarCategoryAxis*>(axes.front())->categories();
    ASSERT_EQ(labels.size(), 25);
    EXPECT_EQ(labels.front(), QStringLiteral("1"));
    EXPECT_EQ(labels.back(), QStringLiteral("25"));
    for (QAbstractAxis* axis : chart->axes()) EXPECT_FALSE(axis->isTitleVisible());
    // Greys are the starting state, matching colorPrint 0 above. hasColour lets channels differ by
    // up to 24 before it calls a pixel coloured.
    EXPECT_FALSE(hasColour(window->chart()->image()));
}

TEST_F(GraphsAllTest, OnePointChartShowsTwoBarsWithDistinctCategories) {
    calculateSavings(state, 1);
    open();
    EXPECT_EQ(window->pointCount(), 1);
    QBarSeries* series = series2D();
    ASSERT_NE(series, nullptr);
    QBarSet* set = series->barSets().front();
    // The single year is still one point, but the chart gets a second bar of height 0 beside it.
    // The first is 1,000 x 1.2 = 1,200.
    ASSERT_EQ(set->count(), 2);
    EXPECT_DOUBLE_EQ(set->at(0), 1200.0);
    EXPECT_DOUBLE_EQ(set->at(1), 0.0);
    // Both bars read "1" and still stand apart on the axis.
    const auto* axis =
        qobject_cast<QBarCategoryAxis*>(window->chart()->chart2D()->axes(Qt::Horizontal).front());
    ASSERT_EQ(axis->count(), 2);
    EXPECT_EQ(axis->at(0).trimmed(), QStringLiteral("1"));
    // QBarCategoryAxis does not take a category it already has, so a second plain "1" would leave
    // the count at 1. A zero-width space (U+200B) makes the text differ without being seen, and is
    // removed before comparing.
    EXPECT_EQ(axis->at(1).remove(QChar(0x200B)), QStringLiteral("1"));
}

TEST_F(GraphsAllTest, ThreeDimensionsAndBackMoveTheButtons) {
    calculateSavings(state, 25);
    open();
    click("ThreeDee");
    EXPECT_EQ(window->chartKind(), 5);
    EXPECT_FALSE(button("ThreeDee")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->hasFocus());

    // The table changes behind the window: two dimensions redraw from it again.
    state.ResultTable.at(3, 4) = Money::fromInt(77);
    click("Sav2D");
    EXPECT_EQ(window->chartKind(), 3);
    EXPECT_FALSE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("ThreeDee")->isEnabled());
    EXPECT_TRUE(button("ThreeDee")->hasFocus());
    EXPECT_EQ(window->chart()->chart2D()->title(),
              QStringLiteral("Investment value at end of each Year"));
    ASSERT_NE(series2D(), nullptr);
    EXPECT_DOUBLE_EQ(series2D()->barSets().front()->at(2), state.ResultTable.at(3, 5).toDouble());

    // The keyboard does the same: Enter on the focused button presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The focus was on ThreeDee after the return to two dimensions, so the key switches to three
    // again.
    EXPECT_EQ(window->chartKind(), 5);
}

TEST_F(GraphsAllTest, ThreeDimensionalBarsHoldTheSameLabelsAndValues) {
    needOpenGL();
    calculateSavings(state, 25);
    open();
    click("ThreeDee");
    Q3DBars* bars = window->chart()->bars3D();
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->seriesList().size(), 1);
    const QBarDataProxy* proxy = bars->seriesList().front()->dataProxy();
    // All points lie in one row with one column each, which is why the years are column labels and
    // there is no label per row.
    ASSERT_EQ(proxy->rowCount(), 1);
    const QBarDataRow* row = proxy->rowAt(0);
    ASSERT_EQ(row->size(), 25);
    // The items of the 3D chart hold their value as a float, so the figure is compared in single
    // precision.
    EXPECT_FLOAT_EQ(row->at(24).value(), 566377.3224F);
    EXPECT_EQ(proxy->columnLabels().size(), 25);
    EXPECT_EQ(proxy->columnLabels().back(), QStringLiteral("25"));

    // Rendered: the picture is drawn (not one flat colour), in greys until colour is asked.
    const QImage grey = window->chart()->image();
    ASSERT_FALSE(grey.isNull());
    // A picture that came out blank would count 1, so the limit of 20 rejects a valid but empty
    // image.
    EXPECT_GT(colourCount(grey), 20);
    EXPECT_FALSE(hasColour(grey));
}

TEST_F(GraphsAllTest, NoToContinueWithPrintoutPrintsNothing) {
    calculateSavings(state, 25);
    open();
    PrintedChart printed;
    printTo(printed);
    // Only the first question gets an answer. If the window went on to ask about colour after No,
    // TearDown would report an unexpected question.
    answer(" Continue with Printout.", false);
    click("Ptr");
    EXPECT_EQ(printed.jobs, 0);
    EXPECT_EQ(window->colorPrint(), 0);
    EXPECT_EQ(window->chartKind(), 3);
}

TEST_F(GraphsAllTest, PrintsTheChartInColourOrInGreys) {
    calculateSavings(state, 25);
    open();
    // Colour comes first and greys second in the same window, so the second pass also shows that
    // an earlier choice of colour is undone.
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "black and white");
        PrintedChart printed;
        printTo(printed);
        // Both answers are queued before the click, in the order the questions come, because the
        // click runs the whole printout including its questions.
        answer(" Continue with Printout.", true);
        answer(" Print in Color.", colour);
        click("Ptr");
        EXPECT_EQ(window->colorPrint(), colour ? 1 : 0);
        EXPECT_EQ(printed.jobs, 1);
        EXPECT_TRUE(printed.ended);
        ASSERT_EQ(printed.images.size(), 1U);
        const QImage& image = printed.images.front();
        // The chart alone, without the row of buttons, in its proportions, turned to run
        // along the sheet.
        const QSize chartSize = twipsRect(0, 0, 9510, 6360).size();
        // The sides are crossed on purpose: after the turn the image's height over width equals
        // the chart's width over height, about 9510 / 6360 = 1.495. The tolerance takes up the
        // rounding to whole pixels.
        EXPECT_NEAR(double(image.height()) / image.width(),
                    double(chartSize.width()) / chartSize.height(), 0.01);
        // The long side has more pixels than the chart on screen, so the print is not a plain copy
        // of the window's picture.
        EXPECT_GT(image.height(), chartSize.width());
        EXPECT_EQ(hasColour(image), colour);
        // The redrawn chart keeps the choice.
        const QBrush bar = series2D()->barSets().front()->brush();
        EXPECT_EQ(bar.color(), chartColours(colour).bar);
    }
    // The window is as it was: its size and its buttons.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(9510), twipsToPixels(6825)));
    EXPECT_TRUE(button("ExitBut")->isVisible());
}

TEST_F(GraphsAllTest, TheZoomDoesNotChangeThePrintout) {
    calculateSavings(state, 25);
    open();
    std::vector<QImage> images;
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        ScopedZoom zoomed(zoom);
        // Lets the window handle whatever events the zoom change has posted, so that the printout
        // starts from a settled window.
        QCoreApplication::processEvents();
        PrintedChart printed;
        printTo(printed);
        answer(" Continue with Printout.", true);
        answer(" Print in Color.", true);
        click("Ptr");
        ASSERT_EQ(printed.images.size(), 1U);
        images.push_back(printed.images.front());
    }
    // Both entries exist here, since the ASSERT in the loop ends the test if a pass printed no
    // image. Only the sizes are compared, not the pixels.
    EXPECT_EQ(images[1].size(), images[0].size());
}

TEST_F(GraphsAllTest, PrintsTheThreeDimensionalChart) {
    needOpenGL();
    calculateSavings(state, 25);
    open();
    click("ThreeDee");
    PrintedChart printed;
    printTo(printed);
    answer(" Continue with Printout.", true);
    answer(" Print in Color.", true);
    click("Ptr");
    // Printing redraws in the chosen colours but must not fall back to two dimensions.
    EXPECT_EQ(window->chartKind(), 5);
    EXPECT_FALSE(button("ThreeDee")->isEnabled());
    ASSERT_EQ(printed.images.size(), 1U);
    EXPECT_TRUE(hasColour(printed.images.front()));
}

TEST_F(GraphsAllTest, ExitReturnsToThePlanner) {
    calculateSavings(state, 25);
    open();
    click("ExitBut");
    EXPECT_EQ(host.closes, 1);
    // calculateSavings had set this to 1. Leaving clears the source but keeps the planner's row
    // count.
    EXPECT_EQ(state.GraphSource, 0);
    EXPECT_EQ(state.GraphPoints, 25);
}

TEST_F(GraphsAllTest, MortgageChartShowsTheBalances) {
    MortgageFixture f;
    calculateMortgage(f);
    // Copied before open(), so the window shows the mortgage figures through the fixture's own
    // state and host.
    state = f.state;
    open();
    // The schedule has 300 monthly rows, of which the chart takes one balance for each of the 25
    // years.
    EXPECT_EQ(window->pointCount(), 25);
    EXPECT_EQ(window->chart()->chart2D()->title(),
              QStringLiteral("Mortgage balance at start of each Year"));
    QBarSet* set = series2D()->barSets().front();
    ASSERT_EQ(set->count(), 25);
    EXPECT_DOUBLE_EQ(set->at(0), 100000.0);
    // Bar 2 is the start of year 3, which is the balance (column 4) left after payment 2 x 12 =
    // 24. Bar 0 is the full principal, before any payment.
    EXPECT_DOUBLE_EQ(set->at(2), f.cell(24, 4).toDouble());
}

// The planners' own printouts and row counts are the same after their chart.
TEST_F(GraphsAllTest, PlannerPrintoutsAreUnchangedByTheChart) {
    const auto savingsPrintout = [this] {
        TextPrinter printer;
        // Set again on each call, so both printouts get the same heading and a difference can only
        // come from the rest.
        state.HeaderText = QStringLiteral("Plan");
        PrintSavingsTable(state, printer);
        return printer.text();
    };
    calculateSavings(state, 25);
    const QString before = savingsPrintout();
    open();
    click("ThreeDee");
    click("Sav2D");
    click("ExitBut");
    EXPECT_EQ(state.GraphPoints, 25);
    EXPECT_EQ(savingsPrintout(), before);

    MortgageFixture f;
    calculateMortgage(f);
    const auto mortgagePrintout = [&f] {
        TextPrinter printer;
        f.state.HeaderText = QStringLiteral("Plan");
        PrintSchedule(f.state, f.mortgage, kCompMonthly, kFreqMonthly, printer);
        return printer.text();
    };
    const QString schedule = mortgagePrintout();
    const int rows = f.state.GraphPoints;
    {
        // Built directly on the fixture's state, not on a copy, so anything the window changed
        // there would show in the second mortgage printout.
        GraphsAll graph(f.state, host);
        showActive(&graph);
        QTest::mouseClick(child<QPushButton>(graph, "ThreeDee"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(graph, "ExitBut"), Qt::LeftButton);
    }
    EXPECT_EQ(f.state.GraphPoints, rows);
    EXPECT_EQ(mortgagePrintout(), schedule);
}

// Through the container: "&Show Graph" of the savings window opens the graph window on
// top of it, and "E&xit to Menu" brings the savings window back with its table.
TEST(GraphsAllInContainer, OpensFromTheSavingsWindowAndReturnsToIt) {
    QTemporaryDir dir;
    // The settings live in a temporary directory, which keeps the test away from a user's own.
    // `dir` is declared first because it must outlast the store.
    PersonalSettingsStore store(dir.path());
    SharedState state;
    PlannerFactories factories;
    factories.savings = createSavingsWindow;
    factories.graphs = createGraphsWindow;
    MDIContainer container(state, store, factories);
    showActive(&container);
    // An object given to deleteLater() stays until its delete event is delivered, and no event
    // loop runs here. Call this after a click that changes windows and before checking what the
    // container holds.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };

    QTest::mouseClick(container.menu()->findChild<QPushButton*>(QStringLiteral("Savings")),
                      Qt::LeftButton);
    settle();
    QWidget* savings = container.planner();
    ASSERT_NE(savings, nullptr);
    QTest::mouseClick(child<QPushButton>(*savings, "SCalc"), Qt::LeftButton);
    const int rows = state.GraphPoints;
    // Guards the later comparisons: with no rows calculated, equal counts would prove nothing.
    ASSERT_GT(rows, 0);
    QTest::mouseClick(child<QPushButton>(*savings, "SGraphs"), Qt::LeftButton);
    auto* graph = qobject_cast<GraphsAll*>(container.graph());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->pointCount(), rows);
    // The same pointer as before, so the savings window stays open beneath the graph instead of
    // being built again on return.
    EXPECT_EQ(container.planner(), savings);

    QTest::mouseClick(child<QPushButton>(*graph, "ExitBut"), Qt::LeftButton);
    settle();
    EXPECT_EQ(container.graph(), nullptr);
    EXPECT_EQ(container.planner(), savings);
    EXPECT_EQ(state.GraphSource, 0);
    EXPECT_EQ(state.GraphPoints, rows);
    EXPECT_EQ(container.area()->activeSubWindow()->widget(), savings);
}

}  // namespace
