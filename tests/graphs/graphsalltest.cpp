#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

#include "accessibility.h"
#include "barchart.h"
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
#include "splitlayout.h"
#include "textprinter.h"
#include "windowtesting.h"
#include "zoomcheck.h"

namespace {

// A container stand-in that also counts the returns to the planner.
class GraphHost : public RecordingHost {
public:
    // Counts and does nothing else: the window stays open and owned by the fixture, so a test can
    // still look at it after leaving.
    void closeGraph() override { ++closes; }
    int closes = 0;
};

// Keeps the images a printout prints and whether its job ended.
struct PrintedChart {
    std::vector<QImage> images;
    // Raised by the constructor of ChartPrinter, so 0 means that no printer was even made, not
    // just that nothing was drawn.
    int jobs = 0;
    bool ended = false;
};

// Writes its results into a PrintedChart held by the test, because the printer itself is handed
// away as a unique_ptr and can be gone by the time the test checks. The PrintedChart must outlive
// the printer, which keeps a reference to it.
class ChartPrinter : public TextPrinter {
public:
    explicit ChartPrinter(PrintedChart& printed) : mPrinted(printed) { ++mPrinted.jobs; }
    // Drawn as a picture, so that the test can look at its pixels.
    void printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) override {
        // The picture's size and the painter's scale use the same factor, so `paint` draws in the
        // units of `size` and exactly fills the picture.
        QImage picture((size * kDrawingPixels).toSize(), QImage::Format_RGB32);
        // A new QImage holds undefined pixels; without the white ground the colour checks would
        // read leftovers of memory.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.scale(kDrawingPixels, kDrawingPixels);
        paint(painter);
        // Painting has to be finished before the picture is copied into the record.
        painter.end();
        mPrinted.images.push_back(picture);
        // The base class gets the same drawing, so its own account of the printout goes on as for
        // a plain TextPrinter. `paint` may therefore run twice and must give the same result both
        // times.
        TextPrinter::printDrawing(size, paint);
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
    // The script runs later, when the dialog opens, and by then this function has returned. Hence
    // the captures by value; the text behind `question` must still exist, as a string literal
    // does. The comparison is exact, including the leading space of the questions.
    ModalScripts::push([question, yes](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("AllYesNo"));
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), QString::fromLatin1(question));
        QTest::mouseClick(child<QPushButton>(dialog, yes ? "AllYes" : "AllNo"), Qt::LeftButton);
    });
}

// Number of distinct colours in `image`: a blank picture has one.
int colourCount(const QImage& image) {
    // One common format makes the pixel values comparable, whatever format the picture came in.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    // Looks at one pixel in four, every second one of every second row: 60,000 of the 240,000 in a
    // picture of 600 by 400. The result is thus a lower bound, which is enough to tell a drawing
    // from a blank.
    for (int y = 0; y < rgb.height(); y += 2) {
        for (int x = 0; x < rgb.width(); x += 2) colours.insert(rgb.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

class GraphsAllTest : public ::testing::Test {
protected:
    // The order matters. The window goes first, while its host still exists. The printer maker is
    // then cleared because it refers to a PrintedChart local to the test body, which is already
    // gone. A reply left over would otherwise answer a question in a later test.
    void TearDown() override {
        window.reset();
        setPrinterMaker({});
        EXPECT_EQ(ModalScripts::pending(), 0) << "a question the test expected was not asked";
        EXPECT_EQ(ModalScripts::unexpected(), 0) << "a question the test did not expect";
    }

    // May be called again in one test: the new window is built first, then the old one is
    // destroyed. Pointers to the old window's buttons or chart are invalid from then on.
    void open() {
        window = std::make_unique<GraphsAll>(host, given);
        showActive(window.get());
    }
    QPushButton* button(const char* name) { return child<QPushButton>(*window, name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // A reference to the chart's own points, not a snapshot: take a copy to compare the state
    // before and after a redraw.
    const ChartPoints& bars() { return window->chart()->points(); }
    void printTo(PrintedChart& printed) {
        // Holds `printed` by reference, so it must live as long as a click can still print.
        // Calling printTo() again replaces the earlier record.
        setPrinterMaker(
            [&printed](const QString&) { return std::make_unique<ChartPrinter>(printed); });
    }

    ChartPoints given;  // what the planner hands the window when it opens
    GraphHost host;
    // Declared after `host`, so that it is destroyed before it even without the teardown.
    std::unique_ptr<GraphsAll> window;
};

TEST_F(GraphsAllTest, LayoutCaptionsAndTabOrder) {
    given = chartOf(calculatedSavings(25));
    open();
    EXPECT_EQ(window->size(), QSize(twipsToPixels(9510), twipsToPixels(6825)));
    // Positions and sizes are in twips. The label is the ground of the button row: it begins at
    // 6345, just above the chart's lower edge at 6360, and ends at 6345 + 480 = 6825, the height
    // of the window. The buttons, from 6390 to 6765, lie inside it.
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
        // A null caption marks the controls that are not push buttons, for which the cast below
        // would give a null pointer.
        if (c.caption != nullptr) {
            EXPECT_EQ(qobject_cast<QPushButton*>(control)->text(), QString::fromLatin1(c.caption));
        }
    }
    // Tab order: 3D, 2D, printer, exit (panes taking no focus lie between some of them).
    const auto nextTabStop = [](QWidget* widget) {
        // Judges by the focus policy alone, so Sav2D counts as a stop although it is disabled when
        // the window opens. The focus chain is a ring, so a search that starts from a button with
        // tab focus ends there at the latest.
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
    given = chartOf(calculatedSavings(25));
    open();
    // Kind 3 goes with flat bars, 5 with bars in depth and 7 with the split of the payments.
    EXPECT_EQ(window->chartKind(), 3);
    EXPECT_EQ(window->pointCount(), 25);
    EXPECT_EQ(window->colorPrint(), 0);
    EXPECT_FALSE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->isVisible());
    EXPECT_TRUE(button("ThreeDee")->isEnabled());
    // The button of the view on show is disabled and cannot hold the focus, so it rests on the one
    // that leads to the other view.
    EXPECT_TRUE(button("ThreeDee")->hasFocus());

    EXPECT_FALSE(window->chart()->look().threeD);
    EXPECT_EQ(bars().title, QStringLiteral("Investment value at end of each Year"));
    ASSERT_EQ(bars().values.size(), 25U);
    EXPECT_DOUBLE_EQ(bars().values[24], 566377.3224);
    ASSERT_EQ(bars().labels.size(), 25);
    EXPECT_EQ(bars().labels.front(), QStringLiteral("1"));
    EXPECT_EQ(bars().labels.back(), QStringLiteral("25"));
    // The chart is grey until a printout in colour is chosen.
    EXPECT_FALSE(hasColour(window->chart()->image()));
}

TEST_F(GraphsAllTest, OnePointChartShowsTwoBarsAndOneLabel) {
    given = chartOf(calculatedSavings(1));
    open();
    // The count stays at 1 although the chart holds two values: the second is a filler without a
    // label, and the description leaves it out.
    EXPECT_EQ(window->pointCount(), 1);
    ASSERT_EQ(bars().values.size(), 2U);
    EXPECT_DOUBLE_EQ(bars().values[0], 1200.0);
    EXPECT_DOUBLE_EQ(bars().values[1], 0.0);
    // The second bar is no year 1 of its own.
    EXPECT_EQ(bars().labels, QStringList({QStringLiteral("1"), QString()}));
    EXPECT_EQ(window->chart()->accessibleDescription(), QStringLiteral("1: 1,200.00"));
}

TEST_F(GraphsAllTest, ThreeDimensionsAndBackMoveTheButtons) {
    given = chartOf(calculatedSavings(25));
    open();
    click("ThreeDee");
    EXPECT_EQ(window->chartKind(), 5);
    EXPECT_FALSE(button("ThreeDee")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->hasFocus());

    // The table changes behind the window: two dimensions redraw what the window was
    // handed when it opened.
    const double handed = given.values[2];
    // This is year 3, worth 4,368: 1,000 grows to 1,200, then 2,200 to 2,640 and 3,640 to 4,368.
    // The 77 is far from that, so a redraw from `given` would show at once.
    given.values[2] = 77;
    click("Sav2D");
    EXPECT_EQ(window->chartKind(), 3);
    EXPECT_FALSE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("ThreeDee")->isEnabled());
    EXPECT_TRUE(button("ThreeDee")->hasFocus());
    EXPECT_FALSE(window->chart()->look().threeD);
    EXPECT_DOUBLE_EQ(bars().values[2], handed);

    // The keyboard does the same: Enter on the focused button presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window->chartKind(), 5);
}

// Three-dimensional bars on any display: the same points, drawn with depth.
TEST_F(GraphsAllTest, ThreeDimensionalBarsHoldTheSameLabelsAndValues) {
    given = chartOf(calculatedSavings(25));
    open();
    const QImage flat = window->chart()->image();
    // A copy, because the click below redraws the chart that bars() refers to.
    const ChartPoints points = bars();
    click("ThreeDee");
    EXPECT_TRUE(window->chart()->look().threeD);
    EXPECT_EQ(bars().labels, points.labels);
    EXPECT_EQ(bars().values, points.values);
    const QImage deep = window->chart()->image();
    ASSERT_FALSE(deep.isNull());
    EXPECT_NE(deep, flat);
    // More than a handful of shades rules out an empty or plainly filled picture.
    EXPECT_GT(colourCount(deep), 20);
    EXPECT_FALSE(hasColour(deep));
    // What the window shows is the chart's picture.
    EXPECT_EQ(window->chart()->grab().toImage().convertToFormat(QImage::Format_RGB32), deep);
}

// The mouse over a bar shows its label and value; off the bars nothing.
TEST_F(GraphsAllTest, TheMouseOverABarShowsItsValue) {
    given = chartOf(calculatedSavings(25));
    open();
    BarChart* chart = window->chart();
    // Moves sent to the chart itself: another window under the same display cannot take
    // them.
    const auto moveTo = [chart](const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(chart, &move);
    };
    for (const bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3D" : "2D");
        // In the first round the window already shows two dimensions and Sav2D is disabled, so
        // that click changes nothing.
        click(threeD ? "ThreeDee" : "Sav2D");
        // Read again after each change of view, since depth can move the bars. The layout is in
        // the chart's own units; multiplying by scale() gives the widget's pixels, which barText()
        // and the mouse events use.
        const ChartLayout layout = chart->layout();
        const QPoint last = (layout.bars.back().center() * chart->scale()).toPoint();
        const QPoint title = (layout.title.center() * chart->scale()).toPoint();
        EXPECT_EQ(chart->barText(last), QStringLiteral("25: 566,377.32"));
        EXPECT_EQ(chart->barText(title), QString());
        moveTo(last);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("25: 566,377.32"));
        moveTo(title);
        // Qt hides a tooltip after a short delay, so the test waits for it to go instead of
        // checking at once.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }
    // At zoom 2 the bars are twice as far in: the same bar under the same point of it.
    ScopedZoom zoomed(2.0);
    // Lets the window take its new size before the layout and the scale are read.
    QCoreApplication::processEvents();
    const ChartLayout layout = chart->layout();
    // Index 9 is the bar of year 10.
    EXPECT_EQ(chart->barText((layout.bars[9].center() * chart->scale()).toPoint()),
              pointText(bars(), 9));
}

TEST_F(GraphsAllTest, CtrlCCopiesTheChart) {
    given = chartOf(calculatedSavings(25));
    open();
    click("ThreeDee");
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    // To the button with the focus (another test's window may be the active one). The
    // display's clipboard is shared with the tests running beside this one: the keys
    // are pressed again when one of them took it in between.
    const QMimeData* copied = nullptr;
    for (int attempt = 0; attempt < 5 && copied == nullptr; ++attempt) {
        QTest::keyClick(button("Sav2D"), Qt::Key_C, Qt::ControlModifier);
        // Data that another process put on the clipboard is not accepted as the copy; in that case
        // the loop presses the keys again.
        if (clipboard->ownsClipboard()) copied = clipboard->mimeData();
    }
    ASSERT_NE(copied, nullptr);
    ASSERT_TRUE(copied->hasImage());
    const QImage image = qvariant_cast<QImage>(copied->imageData());
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), window->chart()->image());
    // Pasted into text, the figures.
    const QStringList lines = copied->text().split(u'\n', Qt::SkipEmptyParts);
    // The title and one line for each of the 25 years.
    ASSERT_EQ(lines.size(), 26);
    EXPECT_EQ(lines.front(), QStringLiteral("Investment value at end of each Year"));
    EXPECT_EQ(lines.back(), QStringLiteral("25: 566,377.32"));
}

TEST_F(GraphsAllTest, EscapeLeavesAsExitToMenuDoes) {
    given = chartOf(calculatedSavings(25));
    open();
    click("ThreeDee");
    // Sent to a button and not to the window, so the key has to work from where the focus is.
    QTest::keyClick(button("Sav2D"), Qt::Key_Escape);
    EXPECT_EQ(host.closes, 1);
}

TEST_F(GraphsAllTest, NoToContinueWithPrintoutPrintsNothing) {
    given = chartOf(calculatedSavings(25));
    open();
    PrintedChart printed;
    printTo(printed);
    // Just one reply is queued: if the colour question came up after a "no", the teardown would
    // report it as unexpected.
    answer(" Continue with Printout.", false);
    click("Ptr");
    EXPECT_EQ(printed.jobs, 0);
    EXPECT_EQ(window->colorPrint(), 0);
    EXPECT_EQ(window->chartKind(), 3);
}

TEST_F(GraphsAllTest, PrintsTheChartInColourOrInGreys) {
    given = chartOf(calculatedSavings(25));
    open();
    // Both rounds use the same window, colour first, so the second also shows that grey replaces
    // an earlier choice of colour.
    for (const bool colour : {true, false}) {
        SCOPED_TRACE(colour ? "colour" : "black and white");
        PrintedChart printed;
        printTo(printed);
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
        // The turned picture's height stands for the chart's width, so both quotients are about
        // 9510 / 6360 = 1.495. The margin allows for rounding to whole pixels.
        EXPECT_NEAR(double(image.height()) / image.width(),
                    double(chartSize.width()) / chartSize.height(), 0.01);
        // The printout has more pixels along its length than the chart is wide on the screen, so
        // it is drawn afresh and not a copy of the screen.
        EXPECT_GT(image.height(), chartSize.width());
        EXPECT_EQ(hasColour(image), colour);
        // The redrawn chart keeps the choice.
        EXPECT_EQ(window->chart()->look().colour, colour);
        EXPECT_EQ(hasColour(window->chart()->image()), colour);
    }
    // The window is as it was: its size and its buttons.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(9510), twipsToPixels(6825)));
    EXPECT_TRUE(button("ExitBut")->isVisible());
}

TEST_F(GraphsAllTest, TheZoomDoesNotChangeThePrintout) {
    given = chartOf(calculatedSavings(25));
    open();
    std::vector<QImage> images;
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        // Ends with the round, after the printout has been taken, and the picture is kept outside
        // the loop for the comparison.
        ScopedZoom zoomed(zoom);
        QCoreApplication::processEvents();
        PrintedChart printed;
        printTo(printed);
        answer(" Continue with Printout.", true);
        answer(" Print in Color.", true);
        click("Ptr");
        ASSERT_EQ(printed.images.size(), 1U);
        images.push_back(printed.images.front());
    }
    EXPECT_EQ(images[1].size(), images[0].size());
}

TEST_F(GraphsAllTest, PrintsTheThreeDimensionalChart) {
    given = chartOf(calculatedSavings(25));
    open();
    click("ThreeDee");
    PrintedChart printed;
    printTo(printed);
    answer(" Continue with Printout.", true);
    answer(" Print in Color.", true);
    click("Ptr");
    // Printing redraws the chart in colour but must not fall back to two dimensions.
    EXPECT_EQ(window->chartKind(), 5);
    EXPECT_FALSE(button("ThreeDee")->isEnabled());
    ASSERT_EQ(printed.images.size(), 1U);
    EXPECT_TRUE(hasColour(printed.images.front()));
}

TEST_F(GraphsAllTest, ExitReturnsToThePlanner) {
    given = chartOf(calculatedSavings(25));
    open();
    click("ExitBut");
    EXPECT_EQ(host.closes, 1);
}

TEST_F(GraphsAllTest, MortgageChartShowsTheBalances) {
    MortgageFixture f;
    calculateMortgage(f);
    given = chartOf(f);
    open();
    EXPECT_EQ(window->pointCount(), 25);
    EXPECT_EQ(bars().title, QStringLiteral("Mortgage balance at start of each Year"));
    ASSERT_EQ(bars().values.size(), 25U);
    EXPECT_DOUBLE_EQ(bars().values[0], 100000.0);
    // `values` counts years from 0 while the table counts payments: index 2 is year 3, which
    // begins after 24 monthly payments.
    EXPECT_DOUBLE_EQ(bars().values[2], f.cell(24, 4).toDouble());
}

// The mortgage chart offers a third choice, where the payments go, by mouse and by Alt+S;
// the savings chart does not.
TEST_F(GraphsAllTest, TheMortgageChartShowsWhereThePaymentsGo) {
    given = chartOf(calculatedSavings(25));
    open();
    EXPECT_EQ(window->findChild<QPushButton*>(QStringLiteral("SplitBut")), nullptr);

    MortgageFixture f;
    calculateMortgage(f);
    given = chartOf(f);
    // Replaces the savings window, so the buttons are looked up afresh below.
    open();
    QPushButton* split = button("SplitBut");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->text(), QStringLiteral("Show &Split"));
    EXPECT_FALSE(split->geometry().intersects(button("Ptr")->geometry()));
    EXPECT_FALSE(split->geometry().intersects(button("Sav2D")->geometry()));
    // Checked as direct neighbours: not even a pane without focus may lie between the split button
    // and the buttons before and after it.
    EXPECT_EQ(split->nextInFocusChain(), button("Ptr"));
    EXPECT_EQ(button("Sav2D")->nextInFocusChain(), split);
    accessibility::expectAccessible(*window, {});
    const QImage balances = window->chart()->image();

    // Sent to the window, since Alt+S is the shortcut that the "&S" in the caption gives the
    // button, whichever widget has the focus.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(window->chartKind(), 7);
    EXPECT_FALSE(split->isEnabled());
    EXPECT_TRUE(button("Sav2D")->isEnabled());
    EXPECT_TRUE(button("ThreeDee")->isEnabled());
    EXPECT_TRUE(button("Sav2D")->hasFocus());
    BarChart* chart = window->chart();
    EXPECT_TRUE(chart->look().split);
    EXPECT_EQ(accessibility::readName(chart),
              QStringLiteral("Where the Mortgage payments go each Year"));
    const YearSplit& first = bars().years.front();
    const QString year1 = yearSplitText(bars(), 0);
    EXPECT_TRUE(chart->accessibleDescription().startsWith(year1 + QStringLiteral(", 2: ")));
    // How a payment divides into interest and principal shifts with time, but the two together
    // make up the twelve payments of the year. Half a cent is allowed for rounding.
    EXPECT_NEAR(first.interest + first.principal, 12 * f.result().payment, 0.005);
    // Laid out at chartSize(), the unscaled size, so that scale() turns its points into widget
    // pixels as it does for the bars.
    const SplitLayout layout = layOutSplitChart(bars(), chartSize());
    EXPECT_EQ(chart->barText((layout.interest[0].center() * chart->scale()).toPoint()), year1);
    EXPECT_NE(chart->image(), balances);

    PrintedChart printed;
    printTo(printed);
    answer(" Continue with Printout.", true);
    answer(" Print in Color.", true);
    click("Ptr");
    EXPECT_EQ(window->chartKind(), 7);
    ASSERT_EQ(printed.images.size(), 1U);
    EXPECT_TRUE(hasColour(printed.images.front()));

    // Back to the balances: the split is offered again, with the focus on it.
    click("Sav2D");
    EXPECT_EQ(window->chartKind(), 3);
    EXPECT_TRUE(split->isEnabled());
    // Coming back from three dimensions the focus goes to ThreeDee; coming back from the split it
    // goes to the split button, that is, to the view just left.
    EXPECT_TRUE(split->hasFocus());
    EXPECT_FALSE(chart->look().split);
    // From the split straight to three dimensions, without passing through the flat bars.
    click("SplitBut");
    click("ThreeDee");
    EXPECT_EQ(window->chartKind(), 5);
    EXPECT_TRUE(split->isEnabled());
    EXPECT_TRUE(chart->look().threeD);
}

// The planners' own printouts and row counts are the same after their chart.
TEST_F(GraphsAllTest, PlannerPrintoutsAreUnchangedByTheChart) {
    // Calculates the plan anew on each call, so the comparison covers the calculation as well as
    // the printing.
    const auto savingsPrintout = [this] {
        TextPrinter printer;
        const SavingsPlan plan = calculatedSavings(25);
        printSavingsTable(plan, {QStringLiteral("Plan"), 0, QStringLiteral("$")}, printer);
        return printer.text();
    };
    given = chartOf(calculatedSavings(25));
    const QString before = savingsPrintout();
    open();
    click("ThreeDee");
    click("Sav2D");
    click("ExitBut");
    EXPECT_EQ(savingsPrintout(), before);

    MortgageFixture f;
    calculateMortgage(f);
    // Prints the same `f.plan` before and after the chart, so a change that the chart made to the
    // planner's data would show in the text.
    const auto mortgagePrintout = [&f] {
        TextPrinter printer;
        printSchedule(f.plan, {QStringLiteral("Plan"), 0, QStringLiteral("$")}, printer);
        return printer.text();
    };
    const QString schedule = mortgagePrintout();
    const int rows = f.result().graphPoints;
    {
        // Built in a scope of its own, so that the window is also destroyed before the planner's
        // data are compared.
        GraphsAll graph(host, chartOf(f));
        showActive(&graph);
        QTest::mouseClick(child<QPushButton>(graph, "ThreeDee"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(graph, "ExitBut"), Qt::LeftButton);
    }
    EXPECT_EQ(f.result().graphPoints, rows);
    EXPECT_EQ(mortgagePrintout(), schedule);
}

// Through the container: "&Show Graph" of the savings window opens the graph window on
// top of it, and "E&xit to Menu" brings the savings window back with its table.
TEST(GraphsAllInContainer, OpensFromTheSavingsWindowAndReturnsToIt) {
    // Keeps the settings in a temporary folder that is removed at the end, apart from the user's
    // own.
    QTemporaryDir dir;
    PersonalSettingsStore store(dir.path());
    PersonalSettings settings;
    PlannerFactories factories;
    factories.savings = createSavingsWindow;
    factories.graphs = createGraphsWindow;
    MDIContainer container(settings, store, factories);
    showActive(&container);
    // Objects given to deleteLater() are freed by an event loop, and none runs here. Sending those
    // events by hand completes the closing of a window before the container is asked what it
    // holds.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };

    QTest::mouseClick(container.menu()->findChild<QPushButton*>(QStringLiteral("Savings")),
                      Qt::LeftButton);
    settle();
    auto* savings = qobject_cast<SavingsWindow*>(container.planner());
    ASSERT_NE(savings, nullptr);
    QTest::mouseClick(child<QPushButton>(*savings, "SCalc"), Qt::LeftButton);
    const int rows = savings->resultYears();
    // Without results the comparisons of row counts below would prove nothing.
    ASSERT_GT(rows, 0);
    QTest::mouseClick(child<QPushButton>(*savings, "SGraphs"), Qt::LeftButton);
    auto* graph = qobject_cast<GraphsAll*>(container.graph());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->pointCount(), rows);
    EXPECT_EQ(container.planner(), savings);

    QTest::mouseClick(child<QPushButton>(*graph, "ExitBut"), Qt::LeftButton);
    settle();
    EXPECT_EQ(container.graph(), nullptr);
    // The same object as before, not a new window, which is why its table is still there.
    EXPECT_EQ(container.planner(), savings);
    EXPECT_EQ(savings->resultYears(), rows);
    EXPECT_EQ(container.area()->activeSubWindow()->widget(), savings);
}

}  // namespace
