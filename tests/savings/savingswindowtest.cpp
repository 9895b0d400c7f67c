/*
 * Drives a real savings window through its boxes, buttons and grid, and checks both the text it
 * shows and the plan it stores. The fixture opens a new window for each test; a typical test types
 * into a box, moves the focus on so that the entry is stored, presses Calculate and then reads the
 * grid. Storing and calculating are separate steps, so resultYears() stays 0 until a calculation
 * succeeds and returns to 0 after an edit. A script that answers a message or dialog must be
 * queued before the click that opens it.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "grid.h"
#include "localefigures.h"
#include "placement.h"
#include "printjob.h"
#include "quickhelppanel.h"
#include "rightalign.h"
#include "savingsdisplay.h"
#include "savingshelp.h"
#include "savingstestsupport.h"
#include "savingswindow.h"
#include "textfit.h"
#include "textprinter.h"
#include "yearsavecalc.h"

namespace {

// Holds the settings and the recording host ahead of the window, so that they are built first and
// outlive it; the window is constructed from both.
class SavingsWindowTest : public ::testing::Test {
protected:
    // The currency symbol is set before the window is built, because the start texts are already
    // formatted with it.
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        // Taken as a baseline: TearDown compares against this count, so an unexpected dialog in an
        // earlier test does not fail this one.
        unexpected = ModalScripts::unexpected();
        window = std::make_unique<SavingsWindow>(settings, host);
        window->show();
        window->activateWindow();
        // Focus changes and QApplication::focusWidget() depend on an active window, so a test must
        // not start before activation is done.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        // A script still pending means that a dialog the test counted on never opened.
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), unexpected);
        // Destroys the window while the host and the settings it was built from still exist.
        window.reset();
    }

    QComboBox* combo(const char* name) { return child<QComboBox>(*window, name); }
    // Returns the text with its leading spaces, which are part of the display format; tests that
    // don't care about them trim the result.
    QString text(const char* name) { return combo(name)->lineEdit()->text(); }
    QPushButton* button(const char* name) { return child<QPushButton>(*window, name); }
    Grid* grid() { return child<Grid>(*window, "SGrid"); }
    // Gives the box the focus as the Tab key would, and types into it.
    void type(const char* name, const QString& keys) {
        // The reason matters: focus by Tab selects the box's whole text, so the first key typed
        // replaces the old entry instead of being added to it.
        combo(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(combo(name), keys);
    }
    // Moves the focus on to another control of the window.
    void leave() { button("YearSavings")->setFocus(Qt::TabFocusReason); }
    void calculate() { QTest::mouseClick(button("SCalc"), Qt::LeftButton); }
    // Types the time and leaves the box, so the entry is already stored when a test goes on to
    // calculate.
    void setYears(const char* years) {
        type("InTerm", QString::fromLatin1(years));
        leave();
    }
    // Collects the four cells of one grid row. Row 0 holds the headings, so row(1) is the first
    // year.
    QStringList row(int r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << grid()->text(r, c);
        return cells;
    }

    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<SavingsWindow> window;
    int unexpected = 0;
};

}  // namespace

// The growth figures below are the help's first example (1,000.00 a year at 20 % for 25
// years); growthenginetest.cpp says how they were worked out.

TEST_F(SavingsWindowTest, OpensWithTheStartValues) {
    EXPECT_EQ(host.title, QStringLiteral("Investment Growth Calculations"));
    EXPECT_EQ(text("InLumpInv"), rightAlign(QStringLiteral("$.00"), 16));
    EXPECT_EQ(text("InInvest"), QStringLiteral("    $1,000.00"));
    // The rate boxes pad to 15 characters: 11 spaces and ".00%", or 9 spaces and "20.00%". The
    // years box pads to 17: 15 spaces and "25".
    EXPECT_EQ(text("InIncrRate"), QString(11, u' ') + QStringLiteral(".00%"));
    EXPECT_EQ(text("InRate"), QString(9, u' ') + QStringLiteral("20.00%"));
    EXPECT_EQ(text("inInflatRate"), QString(11, u' ') + QStringLiteral(".00%"));
    EXPECT_EQ(text("InTerm"), QString(15, u' ') + QStringLiteral("25"));
    const GrowthInputs& in = window->plan().inputs;
    // Listed in the same order as the expected values below; a failure prints the index, so 2
    // means the rate and 3 the years.
    const Money entries[] = {in.lumpSum, in.annual,           in.ratePercent,
                             in.years,   in.inflationPercent, in.increasePercent};
    const int expected[] = {0, 1000, 20, 25, 0, 0};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(entries[i], Money::fromInt(expected[i])) << i;
    EXPECT_EQ(window->plan().table.rows(), 102);
    EXPECT_EQ(window->plan().table.columns(), 6);

    QStringList rates;
    for (int i = 0; i < combo("InRate")->count(); ++i) rates << combo("InRate")->itemText(i);
    EXPECT_EQ(rates, QStringList({"10", "12.5", "15", "17.5", "20"}));
    EXPECT_EQ(combo("InLumpInv")->itemText(5), QStringLiteral("35000"));
    EXPECT_EQ(combo("InTerm")->count(), 6);

    EXPECT_EQ(grid()->rowCount(), 26);
    EXPECT_EQ(grid()->columnCount(), 4);
    EXPECT_EQ(grid()->text(0, 0), QStringLiteral("  Year    Number"));
    EXPECT_EQ(grid()->text(0, 1), QStringLiteral("       Annual        Investment"));
    EXPECT_EQ(grid()->text(0, 2), QStringLiteral("Interest/Growth Compounded"));
    EXPECT_EQ(grid()->text(0, 3), QStringLiteral("           Current              Value"));
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_FALSE(child<QWidget>(*window, "STextBox")->isVisible());
    // The time box already says 25, but nothing counts as a result before Calculate is pressed.
    EXPECT_EQ(window->resultYears(), 0);
}

// SGrid and STextBox are given the same rectangle on purpose: the help text takes the grid's
// place, and just one of them is visible at a time.
TEST_F(SavingsWindowTest, ControlsSitAtTheirPlaces) {
    expectPlaces(*window,
                 {
                     {"Label5", 45, 180, 2175, 825},      {"InLumpInv", 270, 640, 1695, 315},
                     {"Label1", 45, 1035, 2175, 825},     {"InInvest", 270, 1485, 1700, 315},
                     {"Label8", 45, 1890, 2175, 825},     {"InIncrRate", 270, 2340, 1700, 315},
                     {"Label2", 45, 2745, 2175, 825},     {"InRate", 270, 3195, 1700, 315},
                     {"Label4", 45, 3600, 2175, 825},     {"inInflatRate", 270, 4050, 1700, 315},
                     {"Label3", 45, 4470, 2175, 795},     {"InTerm", 270, 4890, 1700, 315},
                     {"Label6", 45, 5310, 2175, 1005},    {"YearSavings", 585, 5850, 1005, 375},
                     {"SGrid", 2295, 0, 7170, 6360},      {"STextBox", 2295, 0, 7170, 6360},
                     {"Label7", 0, 6345, 9510, 480},      {"SExit", 315, 6390, 1500, 375},
                     {"SPrinter", 2340, 6390, 1320, 375}, {"SGraphs", 4050, 6390, 1500, 375},
                     {"SHelp", 6030, 6390, 1410, 375},    {"SCalc", 7920, 6390, 1320, 375},
                 });
    // The size follows from the places above: Label7 spans the full width of 9510 and ends at 6345
    // + 480 = 6825.
    EXPECT_EQ(window->size(), twipsRect(0, 0, 9510, 6825).size());
    EXPECT_EQ(child<QLabel>(*window, "Label8")->text(),
              QStringLiteral(" Increase the annual                 Investment rate(%) by"));
    EXPECT_EQ(combo("InLumpInv")->accessibleName(),
              QStringLiteral("Amount of Lump Sum Invested at Start."));
    // The accessible name leaves out the "&" that marks the shortcut letter in the button's text.
    EXPECT_EQ(button("SExit")->accessibleName(), QStringLiteral("Exit to Menu"));
    EXPECT_EQ(button("SExit")->text(), QStringLiteral("E&xit to Menu"));
}

// The yearly amount is added before growth. Year 1 gives 1,000 x 1.2 = 1,200; year 2 gives (1,200
// + 1,000) x 1.2 = 2,640; year 3 gives (2,640 + 1,000) x 1.2 = 4,368, of which 728 is that year's
// growth.
TEST_F(SavingsWindowTest, CalculateAtOnceShowsTheFirstHelpExample) {
    calculate();
    // One heading row, 25 years, a blank row, the totals and a closing blank row make 29.
    EXPECT_EQ(grid()->rowCount(), 29);
    EXPECT_EQ(row(1), QStringList({"1", "1,000.00", "200.00", "1,200.00"}));
    EXPECT_EQ(row(3), QStringList({"3", "1,000.00", "728.00", "4,368.00"}));
    EXPECT_EQ(row(25)[0], QStringLiteral("25"));
    EXPECT_EQ(row(25)[3], QStringLiteral("566,377.32"));
    EXPECT_EQ(row(26), QStringList({"", "", "", ""}));
    // The totals must agree with each other and with the last year: 25,000.00 + 541,377.32 =
    // 566,377.32, the value in row 25. Only this row carries the currency symbol.
    EXPECT_EQ(row(27), QStringList({"Total:", "$25,000.00", "$541,377.32", "$566,377.32"}));
    EXPECT_EQ(row(28), QStringList({"", "", "", ""}));
    EXPECT_EQ(window->resultYears(), 25);
    EXPECT_EQ(savingsChartPoints(window->plan()).title,
              QStringLiteral("Investment value at end of each Year"));
    EXPECT_EQ(grid()->currentRow(), 1);
    EXPECT_EQ(grid()->currentColumn(), 0);
}

// The grid needs the years plus four rows but never has fewer than 26. Ten years would need 14 and
// so get 26, while 30 years get 34. The totals stand two rows below the last year, at row 12 for
// ten years.
TEST_F(SavingsWindowTest, GridRowsFollowTheTime) {
    struct Case {
        const char* years;
        int rows;
        int totalsRow;
    } const cases[] = {{"10", 26, 12}, {"50", 54, 52}, {"1", 26, 3}, {"30", 34, 32}};
    // The cases run in one window, so going from 50 years to 1 also checks that the grid shrinks
    // from 54 rows back to 26 and that the row after the new totals is blank.
    for (const Case& c : cases) {
        setYears(c.years);
        calculate();
        EXPECT_EQ(grid()->rowCount(), c.rows) << c.years;
        EXPECT_EQ(grid()->text(c.totalsRow, 0), QStringLiteral("Total:")) << c.years;
        EXPECT_EQ(grid()->text(c.totalsRow - 1, 0), QString()) << c.years;
        EXPECT_EQ(grid()->text(c.totalsRow - 2, 0), QString::fromLatin1(c.years));
        EXPECT_EQ(grid()->text(c.totalsRow + 1, 0), QString());
    }
}

// A time of 0 fills the grid as one year would, yet resultYears() stays 0. Printing and graphing
// go by that count and not by the visible rows, so both answer with a message.
TEST_F(SavingsWindowTest, TimeZeroShowsYearOneButHasNoResults) {
    setYears("0");
    EXPECT_EQ(text("InTerm"), QString(17, u' '));  // "###" shows nothing for 0
    calculate();
    EXPECT_EQ(row(1), QStringList({"1", "1,000.00", "200.00", "1,200.00"}));
    EXPECT_EQ(row(3), QStringList({"Total:", "$1,000.00", "$200.00", "$1,200.00"}));
    EXPECT_EQ(window->resultYears(), 0);
    QStringList shown;
    // Queued first because the message is modal: it has been answered and closed by the time the
    // click returns. Both answers append to the same list, which therefore also proves the order
    // of the messages.
    answerMessage(shown);
    QTest::mouseClick(button("SPrinter"), Qt::LeftButton);
    answerMessage(shown);
    QTest::mouseClick(button("SGraphs"), Qt::LeftButton);
    EXPECT_EQ(shown, QStringList({"No data to print. Calculate.", "No data to graph. Calculate."}));
    EXPECT_EQ(host.graphs, 0);
}

TEST_F(SavingsWindowTest, FirstKeyReplacesAndLeavingReformats) {
    type("InRate", "7");
    EXPECT_EQ(text("InRate"), QStringLiteral("7"));
    leave();
    EXPECT_EQ(text("InRate"), QString(10, u' ') + QStringLiteral("7.00%"));
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromInt(7));
    // Leaving the box ends its edit session, so the next key typed in a box begins a new one.
    EXPECT_FALSE(window->editSession().started());

    // The after-edit formats of the two amount boxes.
    type("InLumpInv", "1234.5");
    leave();
    EXPECT_EQ(text("InLumpInv"), QStringLiteral("    $1,234.50"));
    type("InInvest", "0");
    leave();
    // Zero is shown without a digit before the point, padded to the same 13 characters as "
    // $1,234.50".
    EXPECT_EQ(text("InInvest"), QStringLiteral("         $.00"));
    EXPECT_EQ(window->plan().inputs.annual, Money());
}

// The separator typed follows the locale, but the displayed format does not change with it: each
// way of entering the figure must end as "$1,234.56".
TEST_F(SavingsWindowTest, AmountsAndRatesTakeTheLocalesDecimalSeparator) {
    forEachLocaleFigure({FigureWay::Keys, FigureWay::Keypad, FigureWay::Paste},
                        [this](const std::function<void(QWidget*)>& enter) {
                            combo("InInvest")->setFocus(Qt::TabFocusReason);
                            enter(combo("InInvest")->lineEdit());
                            leave();
                            EXPECT_EQ(text("InInvest"), QStringLiteral("    $1,234.56"));
                            // Money counts in ten-thousandths, so 1,234.56 is 12345600 units.
                            EXPECT_EQ(window->plan().inputs.annual, Money::fromUnits(12345600));
                        });
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // German uses the comma as its decimal separator, so "7,25" is stored as 7.25, which is 72500
    // units.
    type("InRate", "7,25");
    leave();
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromUnits(72500));
}

// Tabbing through a box selects its formatted text, symbol and padding included. Leaving it again
// must not read that text as a new entry or alter the stored amount.
TEST_F(SavingsWindowTest, FocusWithoutTypingChangesNothing) {
    const QString before = text("InInvest");
    combo("InInvest")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(combo("InInvest")->lineEdit()->selectedText(), before);
    leave();
    EXPECT_EQ(text("InInvest"), before);
    EXPECT_EQ(window->plan().inputs.annual, Money::fromInt(1000));
}

TEST_F(SavingsWindowTest, PickFromTheList) {
    calculate();
    QComboBox* rate = combo("InRate");
    rate->setFocus(Qt::TabFocusReason);
    rate->showPopup();
    QAbstractItemView* view = rate->view();
    // The list's geometry can't be relied on until its popup is on screen, and the click position
    // is taken from that geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    // Index 1 is the second entry, "12.5"; the list starts with "10".
    const QRect item = view->visualRect(rate->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    // The picked text stays as the list has it until the box is left, when it is stored and
    // formatted like a typed entry.
    EXPECT_EQ(text("InRate"), QStringLiteral("12.5"));
    EXPECT_EQ(window->resultYears(), 0);  // a pick clears the results
    EXPECT_EQ(grid()->text(1, 1), QString());
    leave();
    EXPECT_EQ(text("InRate"), QString(9, u' ') + QStringLiteral("12.50%"));
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromUnits(125000));
}

// Inflation and the yearly increase may be negative, so their boxes take a minus. The rate box
// drops it: typing "-5" leaves "5", and a rate of 5 is stored.
TEST_F(SavingsWindowTest, MinusSigns) {
    type("inInflatRate", "-3");
    leave();
    EXPECT_EQ(text("inInflatRate"), QString(9, u' ') + QStringLiteral("-3.00%"));
    EXPECT_EQ(window->plan().inputs.inflationPercent, Money::fromInt(-3));

    // A minus typed after digits starts the entry afresh.
    type("InIncrRate", "5-2");
    // The minus discards the 5 before it, and the 2 then follows the minus.
    EXPECT_EQ(text("InIncrRate"), QStringLiteral("-2"));
    leave();
    EXPECT_EQ(window->plan().inputs.increasePercent, Money::fromInt(-2));

    type("InRate", "-5");
    EXPECT_EQ(text("InRate"), QStringLiteral("5"));
    leave();
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromInt(5));
}

TEST_F(SavingsWindowTest, YearsOverFiftyBecomeFifty) {
    QStringList shown;
    answerMessage(shown);
    type("InTerm", "75");
    // Return both stores the entry and moves on. The limit message comes up within this key press;
    // once it is closed the box holds 50 and the focus is on Calculate.
    QTest::keyClick(combo("InTerm"), Qt::Key_Return);
    EXPECT_EQ(shown, QStringList{"Wrong entry, 50 Years limit."});
    EXPECT_EQ(text("InTerm").trimmed(), QStringLiteral("50"));
    EXPECT_EQ(window->plan().inputs.years, Money::fromInt(50));
    EXPECT_EQ(QApplication::focusWidget(), button("SCalc"));
    // Letters never reach the years box, not even as the first key.
    type("InTerm", "x");
    EXPECT_EQ(text("InTerm").trimmed(), QStringLiteral("50"));
}

// The order is that of the boxes on the window from top to bottom, which is not the order of the
// inputs in the start-value test. Return passes through them without changing an entry, so the
// final calculation still covers the starting 25 years.
TEST_F(SavingsWindowTest, EnterMovesThroughTheBoxesToCalculate) {
    const char* order[] = {"InLumpInv", "InInvest",     "InIncrRate",
                           "InRate",    "inInflatRate", "InTerm"};
    combo(order[0])->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), combo(order[i])) << order[i];
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button("SCalc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // presses "&Calculate"
    EXPECT_EQ(window->resultYears(), 25);
}

// The box is deliberately not left: the old results must go at the first key, before the new
// amount is stored, so that the grid never shows figures beside an entry they don't belong to.
TEST_F(SavingsWindowTest, AnEditEmptiesTheGridAtTheFirstKey) {
    calculate();
    ASSERT_EQ(window->resultYears(), 25);
    type("InInvest", "2");
    EXPECT_EQ(window->resultYears(), 0);
    // Starts at row 1 because the headings in row 0 stay.
    for (int r = 1; r < grid()->rowCount(); ++r) EXPECT_EQ(row(r), QStringList({"", "", "", ""}));
    EXPECT_EQ(grid()->currentRow(), 1);
}

// Delete inserts no character, so it needs a check apart from the typed keys: it too must count as
// an edit.
TEST_F(SavingsWindowTest, DeleteKeyClearsTheResults) {
    calculate();
    combo("InLumpInv")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo("InLumpInv"), Qt::Key_Delete);
    EXPECT_EQ(window->resultYears(), 0);
    EXPECT_EQ(grid()->text(1, 0), QString());
}

// Typing over the selected text and reformatting it on leaving must not pass through the
// clipboard, which the user shares with other programs.
TEST_F(SavingsWindowTest, LeavingABoxKeepsWhatTheUserCopied) {
    QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
    combo("InInvest")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    leave();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
}

TEST_F(SavingsWindowTest, QuickHelp) {
    calculate();
    QPushButton* help = button("SHelp");
    // The same control is looked up under two types: as a text edit for its contents and, below,
    // as the help panel for isShown().
    auto* panel = child<QPlainTextEdit>(*window, "STextBox");
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(help->text(), QStringLiteral("Close &Help"));
    EXPECT_TRUE(child<QuickHelpPanel>(*window, "STextBox")->isShown());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(grid()->isVisible());
    EXPECT_FALSE(button("SPrinter")->isEnabled());
    EXPECT_FALSE(button("SGraphs")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), panel);
    QString expected = savingsHelpText(QStringLiteral("$"));
    // The help text is written with CR LF line ends, while toPlainText() returns a bare LF, so
    // they are made equal before comparing.
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(panel->toPlainText(), expected);
    EXPECT_TRUE(panel->toPlainText().startsWith(QStringLiteral("Click yellow box to change")));

    // Keys cannot change the text; Enter goes to the first box.
    QTest::keyClicks(panel, "abc");
    QTest::keyClick(panel, Qt::Key_Backspace);
    EXPECT_EQ(panel->toPlainText(), expected);
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), combo("InLumpInv"));

    // An edit while the help is shown is stored but clears nothing.
    type("InRate", "9");
    leave();
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromInt(9));
    EXPECT_TRUE(panel->isVisible());

    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_EQ(help->text(), QStringLiteral("Quick &Help"));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_TRUE(button("SPrinter")->isEnabled());
    EXPECT_FALSE(child<QuickHelpPanel>(*window, "STextBox")->isShown());
    // The table calculated before the help was opened does not come back with the grid. After
    // closing the help the user must calculate again, and Print says so.
    EXPECT_EQ(grid()->text(1, 1), QString());
    QStringList shown;
    answerMessage(shown);
    QTest::mouseClick(button("SPrinter"), Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{"No data to print. Calculate."});
}

// Calculate needs no separate step to close the help: the caption changes back, the grid returns
// and it already holds the new table, with the totals at row 25 + 2 = 27.
TEST_F(SavingsWindowTest, CalculateClosesTheHelp) {
    QTest::mouseClick(button("SHelp"), Qt::LeftButton);
    calculate();
    EXPECT_EQ(button("SHelp")->text(), QStringLiteral("Quick &Help"));
    EXPECT_TRUE(grid()->isVisible());
    EXPECT_EQ(window->resultYears(), 25);
    EXPECT_EQ(grid()->text(27, 0), QStringLiteral("Total:"));
}

TEST_F(SavingsWindowTest, ShowGraphWithResults) {
    calculate();
    QTest::mouseClick(button("SGraphs"), Qt::LeftButton);
    EXPECT_EQ(host.graphs, 1);
    // The graph window is handed the calculation's chart: a bar a year, labelled by year.
    EXPECT_EQ(host.graphPoints.title, QStringLiteral("Investment value at end of each Year"));
    EXPECT_EQ(host.graphPoints.count, window->resultYears());
    // Asserted rather than expected, because back() below would be undefined on an empty list.
    ASSERT_EQ(host.graphPoints.values.size(), static_cast<size_t>(window->resultYears()));
    EXPECT_EQ(host.graphPoints.labels.front(), QStringLiteral("1"));
    // The table is indexed by year, and column 4 holds the value at the end of that year, so the
    // last bar must equal row 25.
    EXPECT_DOUBLE_EQ(host.graphPoints.values.back(),
                     window->plan().table.at(window->resultYears(), 4).toDouble());
}

// A rate of 999% multiplies the value by 10.99 each year, which carries twelve digits far out of
// the money range within 50 years. The calculation must then leave no results and a blank grid,
// not the years that still fitted.
TEST_F(SavingsWindowTest, ResultOutOfRange) {
    type("InLumpInv", "999999999999");
    type("InRate", "999");
    setYears("50");
    QStringList shown;
    // Queued after the entries are made, so the message has to come from Calculate; one raised by
    // a box would count as unexpected.
    answerMessage(shown);
    calculate();
    EXPECT_EQ(shown, QStringList{"Wrong or missing entry, try again."});
    EXPECT_EQ(window->resultYears(), 0);
    EXPECT_EQ(grid()->text(1, 0), QString());
}

TEST_F(SavingsWindowTest, PrintsTheTable) {
    calculate();
    QString printed;
    // Keeps the printout for the test. The printer object is handed over to the printing code, so
    // its text has to be copied out while the object still exists.
    class KeptText : public TextPrinter {
    public:
        explicit KeptText(QString& out) : mOut(out) {}
        // The text is taken before the base class ends the document, and only a printout that gets
        // as far as endDoc() leaves any.
        bool endDoc() override {
            mOut = text();
            return TextPrinter::endDoc();
        }

    private:
        // Refers to a string of the test, which must outlive the printer.
        QString& mOut;
    };
    setPrinterMaker([&printed](const QString&) { return std::make_unique<KeptText>(printed); });
    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("PrinterHeaderInput"));
        activate(dialog);
        QTest::keyClicks(child<QWidget>(dialog, "InFName"), "Retirement");
        QTest::mouseClick(child<QPushButton>(dialog, "Acept"), Qt::LeftButton);
    });
    QTest::mouseClick(button("SPrinter"), Qt::LeftButton);
    // The maker captures a local string by reference, so it is removed again before that string
    // goes out of scope.
    setPrinterMaker({});
    EXPECT_TRUE(printed.startsWith(QStringLiteral("\n Retirement\n")));
    EXPECT_TRUE(printed.contains(QStringLiteral("$566,377.32")));

    // A cancelled header prints nothing.
    printed.clear();
    // The maker is in place for the cancelled run too; otherwise an empty string would prove
    // nothing about cancelling.
    setPrinterMaker([&printed](const QString&) { return std::make_unique<KeptText>(printed); });
    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "NAcept"), Qt::LeftButton);
    });
    QTest::mouseClick(button("SPrinter"), Qt::LeftButton);
    setPrinterMaker({});
    EXPECT_TRUE(printed.isEmpty());

    // "1" is a header like any other: the printout goes on with it.
    setPrinterMaker([&printed](const QString&) { return std::make_unique<KeptText>(printed); });
    ModalScripts::push([](QDialog& dialog) {
        QTest::keyClicks(child<QWidget>(dialog, "InFName"), "1");
        // Return in the name field accepts the header just as the button does in the first run.
        QTest::keyClick(child<QWidget>(dialog, "InFName"), Qt::Key_Return);
    });
    QTest::mouseClick(button("SPrinter"), Qt::LeftButton);
    setPrinterMaker({});
    EXPECT_TRUE(printed.startsWith(QStringLiteral("\n 1\n"))) << printed.left(40).toStdString();
}

// The window object still exists after the exit, so its plan can be read: the table has no rows
// left and the years are back to 0, while the host has been told exactly once.
TEST_F(SavingsWindowTest, ExitToMenuReleasesTheTables) {
    calculate();
    QTest::mouseClick(button("SExit"), Qt::LeftButton);
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(window->plan().table.rows(), 0);
    EXPECT_EQ(window->plan().years, 0);
    EXPECT_EQ(window->resultYears(), 0);
}

TEST_F(SavingsWindowTest, TheGrowthTableCopiesWholeOrInPart) {
    calculate();
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    // Cleared so that text left from an earlier copy can't make the checks pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    // The text ends with a line break, so split() gives an empty 29th entry after the 28 copied
    // rows.
    ASSERT_EQ(lines.size(), 29);  // headings, 25 years, a blank line, the totals, the end
    EXPECT_EQ(lines[0].split(u'\t').size(), 4);
    // The headings are copied with their runs of spaces reduced to one: "  Year    Number" becomes
    // "Year Number".
    EXPECT_EQ(lines[0], QStringLiteral("Year Number\tAnnual Investment\t"
                                       "Interest/Growth Compounded\tCurrent Value"));
    EXPECT_EQ(lines[1], QStringLiteral("1\t1,000.00\t200.00\t1,200.00"));
    EXPECT_EQ(lines[25].split(u'\t')[3], QStringLiteral("566,377.32"));
    // The blank row keeps its three tabs, so a paste elsewhere still has four columns in every
    // row.
    EXPECT_EQ(lines[26], QStringLiteral("\t\t\t"));
    EXPECT_EQ(lines[27], QStringLiteral("Total:\t$25,000.00\t$541,377.32\t$566,377.32"));
    EXPECT_EQ(lines[28], QString());

    // A single cell is copied with its column's heading above it; row 3, column 3 is the third
    // year's value.
    grid()->selectCell(3, 3);
    QTest::keyClick(grid(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Current Value\n4,368.00\n"));
}

// Every caption of the savings window and of the investments-during-the-year dialog
// fits its box in the interface font, and no control covers another.
TEST_F(SavingsWindowTest, EveryTextFitsItsControl) {
    textfit::expectTextsFitAndNothingOverlaps(*window);
    YearSaveCalc dialog(settings, [](Money) {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    textfit::expectTextsFitAndNothingOverlaps(dialog);
}

// A lump sum of twelve digits shows whole, symbol included.
TEST_F(SavingsWindowTest, TheLargestLumpSumShowsWhole) {
    type("InLumpInv", QStringLiteral("999999999999"));
    leave();
    QLineEdit* lump = combo("InLumpInv")->lineEdit();
    EXPECT_EQ(lump->text().trimmed(), QStringLiteral("$999,999,999,999.00"));
    // The padding is trimmed off, so only the visible figure is measured, and it must leave at
    // least four pixels of the field's width free.
    EXPECT_LE(lump->fontMetrics().horizontalAdvance(lump->text().trimmed()),
              lump->contentsRect().width() - 4);
}

// The widest table the window can show (a twelve-digit lump sum growing for fifty years)
// fits its columns and fields.
TEST_F(SavingsWindowTest, TheWidestTableFitsItsColumns) {
    type("InLumpInv", QStringLiteral("999999999999"));
    // At 14% the sum grows about 700 times in fifty years, which makes the figures wide but still
    // keeps them in the money range.
    type("InRate", QStringLiteral("14"));
    type("inInflatRate", QStringLiteral("3"));
    setYears("50");
    calculate();
    // Without results the grid would be blank, and the fit check would pass without measuring a
    // figure.
    ASSERT_GT(window->resultYears(), 0);
    textfit::expectTextsFitAndNothingOverlaps(*window);
}

// Each stored entry is a change of its own; undone, the entry before it is back and the
// results are blanked as after an edit.
TEST_F(SavingsWindowTest, AStoredEntryIsUndoneAndRedone) {
    QUndoStack& history = window->undoStack();
    type("InRate", "7");
    leave();
    type("InTerm", "10");
    leave();
    // Calculating is not a step in the history: the first undo below takes back the time, not the
    // calculation.
    calculate();
    ASSERT_FALSE(grid()->text(1, 1).isEmpty());
    EXPECT_EQ(history.undoText(), QStringLiteral("Entry"));

    history.undo();
    // Only the latest entry is undone: the time returns to its start value while the rate typed
    // before it stays at 7.
    EXPECT_EQ(window->plan().inputs.years, savingsStartValue(SavingsBox::Term));
    EXPECT_EQ(window->plan().inputs.ratePercent, Money::fromInt(7));
    EXPECT_EQ(grid()->text(1, 1), QString());
    EXPECT_EQ(window->resultYears(), 0);
    history.undo();
    EXPECT_EQ(window->plan().inputs.ratePercent, savingsStartValue(SavingsBox::Rate));
    // The start values themselves are not entries, so after two undos nothing is left to take
    // back.
    EXPECT_FALSE(history.canUndo());

    // Redo goes forward in the order of typing, the rate first and then the time, and the box text
    // is formatted again along with the stored value.
    history.redo();
    EXPECT_EQ(text("InRate"), QString(10, u' ') + QStringLiteral("7.00%"));
    history.redo();
    EXPECT_EQ(window->plan().inputs.years, Money::fromInt(10));
    calculate();
    EXPECT_EQ(grid()->text(10, 0), QStringLiteral("10"));
}
