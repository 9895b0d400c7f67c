/*
 * Drives the net worth window with simulated clicks and keys, then compares the texts on screen
 * with the statement behind them. Typing goes straight into the statement and brings up the
 * reminder to calculate; Calculate closes gaps between rows, works out the sums and takes the
 * reminder away. A dialog holds up the click or key that opens it, so its answer is queued before
 * that step. Most tests use the fixture's window, while one opens the window from the menu of the
 * main container. Grid rows count from 1, with the heading in row 0.
 */
#include <QPlainTextEdit>

#include "accessibility.h"
#include "filekinds.h"
#include "localefigures.h"
#include "mdicontainer.h"
#include "networthwindowfixture.h"
#include "quickhelppanel.h"
#include "settingsfile.h"
#include "showncontainer.h"
#include "textfit.h"
#include "worthhelp.h"

namespace {

TEST_F(NetWorthWindowTest, OpensWithEmptySheetsAndZeroTotals) {
    EXPECT_EQ(host.title, "Net Worth Statement");
    EXPECT_EQ(window->objectName(), "NetWorthCalc");
    for (Grid* grid : {assets(), liabilities()}) {
        EXPECT_EQ(grid->rowCount(), 35);
        EXPECT_EQ(grid->columnCount(), 2);
        // The total line stands three rows below the last counted row, so an empty sheet has it in
        // row 3.
        EXPECT_EQ(grid->text(3, 1), "$0.00");
        EXPECT_EQ(grid->text(1, 0), "");
    }
    EXPECT_EQ(assets()->text(0, 0), " Assets");
    EXPECT_EQ(assets()->text(3, 0), "Total Assets");
    EXPECT_EQ(liabilities()->text(0, 0), " Liabilities");
    EXPECT_EQ(liabilities()->text(3, 0), "Total Liabilities");
    EXPECT_EQ(label("Label3"), " Net Worth  =");
    // The net worth drops the zero before the decimal point, while a sheet's total shows $0.00.
    EXPECT_EQ(label("Net"), "$.00");
    EXPECT_EQ(label("NetInfo"), "Changes made, Calculate");
    EXPECT_FALSE(shown("NetInfo"));
    EXPECT_FALSE(shown("NTextBox"));
    const std::pair<const char*, const char*> captions[] = {
        {"InsertAss", "&Insert blank line"},
        {"InsertLiab", "Insert &blank line"},
        {"NExit", "E&xit to Menu"},
        {"NPrinter", "To &Printer"},
        {"NHelp", "Quick &Help"},
        {"Loadnet", "&Open File"},
        {"SaveNet", "&Save File"},
        {"NCalc", "&Calculate"},
    };
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(find<QPushButton>(name)->text(), caption) << name;
    }
}

// Reading the cell after each key pins the text while a value is still incomplete. The point alone
// leaves 123.00, the 4 gives 123.40, the 5 gives 123.45, and the 6 is ignored because two decimals
// are already there.
TEST_F(NetWorthWindowTest, TypingAValueShowsTwoDecimalsAndEnterMovesDown) {
    clickCell(assets(), 1, 1);
    QStringList seen;
    for (const QChar key : QStringLiteral("123.456")) {
        QTest::keyClicks(assets(), QString(key));
        seen << assets()->text(1, 1);
    }
    EXPECT_EQ(seen,
              QStringList({"1.00", "12.00", "123.00", "123.00", "123.40", "123.45", "123.45"}));
    EXPECT_TRUE(shown("NetInfo"));
    QTest::keyClick(assets(), Qt::Key_Return);
    EXPECT_EQ(assets()->currentRow(), 2);
    EXPECT_EQ(assets()->currentColumn(), 1);
    QTest::keyClicks(assets(), QStringLiteral("7a\""));  // the letter beeps, the quote is dropped
    EXPECT_EQ(assets()->text(2, 1), "7.00");
    EXPECT_EQ(window->statement().assets.row(2).value, Money::fromInt(7));
    EXPECT_EQ(window->statement().assets.row(1).value, Money::fromDouble(123.45));
}

// Each way of entering the figure gets a row of its own, so a figure left by the run before cannot
// pass for the new one. All must end as 1,234.56 on screen and as 12345600 units, which makes a
// unit one ten-thousandth.
TEST_F(NetWorthWindowTest, ValuesTakeTheLocalesDecimalSeparator) {
    int row = 0;
    forEachLocaleFigure(
        {FigureWay::Keys, FigureWay::Keypad}, [&](const std::function<void(QWidget*)>& enter) {
            ++row;
            clickCell(assets(), row, 1);
            enter(assets());
            EXPECT_EQ(assets()->text(row, 1), "1,234.56");
            EXPECT_EQ(window->statement().assets.row(row).value, Money::fromUnits(12345600));
        });
    // A name keeps its comma.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // In German the comma is the decimal separator, so this shows that the handling of separators
    // stays out of the name column.
    typeAt(assets(), 1, 0, QStringLiteral("Car, old"));
    EXPECT_EQ(assets()->text(1, 0), "Car, old");
}

// A Sub Total covers the rows since the one before it: 100 + 250 = 350, then 4,000 for the car
// alone. The total adds the ordinary rows and not the sub totals, 4,350, and less the loan of
// 5,000 that leaves -650.
TEST_F(NetWorthWindowTest, CalculateShowsSubTotalsTotalsAndTheNetWorth) {
    typeRows(
        assets(),
        {{"Cash", "100"}, {"Bank", "250"}, {"Sub Total", ""}, {"Car", "4000"}, {"sub total", ""}});
    typeRows(liabilities(), {{"Loan", "5000"}});
    calculate();
    // Five counted rows put the total in row 8, with rows 6 and 7 left blank above it.
    EXPECT_EQ(column(assets(), 1, 1, 8), QStringList({"100.00", "250.00", "350.00", "4,000.00",
                                                      "4,000.00", "", "", "$4,350.00"}));
    EXPECT_EQ(assets()->text(8, 0), "Total Assets");
    EXPECT_EQ(liabilities()->text(4, 0), "Total Liabilities");
    EXPECT_EQ(liabilities()->text(4, 1), "$5,000.00");
    // The minus sign goes between the currency symbol and the figure.
    EXPECT_EQ(label("Net"), "$-650.00");
    EXPECT_EQ(netChanged(), 1);
    EXPECT_FALSE(shown("NetInfo"));
}

// Names in rows 1, 3 and 5 end up in rows 1, 2 and 3 in their old order. The 44 in row 4 has no
// name, so it goes with its row and the total is 5, not 49.
TEST_F(NetWorthWindowTest, CalculateMovesRowsUpOverEmptyOnes) {
    typeAt(assets(), 1, 0, QStringLiteral("One"));
    typeAt(assets(), 3, 0, QStringLiteral("Three"));
    typeAt(assets(), 4, 1, QStringLiteral("44"));  // a value without a name is dropped
    typeAt(assets(), 5, 0, QStringLiteral("Five"));
    typeAt(assets(), 5, 1, QStringLiteral("5"));
    calculate();
    EXPECT_EQ(column(assets(), 0, 1, 6),
              QStringList({"One", "Three", "Five", "", "", "Total Assets"}));
    EXPECT_EQ(assets()->text(6, 1), "$5.00");
    EXPECT_EQ(window->statement().assets.count, 3);
}

// Backspace takes one character off a name but empties a value at once, since 40.00 is a formatted
// figure and not the keys typed. Delete empties the whole cell. With both cells empty the row no
// longer counts, so the last calculation finds no rows.
TEST_F(NetWorthWindowTest, BackspaceAndDeleteEditTheCell) {
    typeAt(assets(), 1, 0, QStringLiteral("Boat"));
    typeAt(assets(), 1, 1, QStringLiteral("40"));
    calculate();
    clickCell(assets(), 1, 0);
    QTest::keyClick(assets(), Qt::Key_Backspace);
    EXPECT_EQ(assets()->text(1, 0), "Boa");
    QTest::keyClicks(assets(), QStringLiteral("rd"));
    EXPECT_EQ(assets()->text(1, 0), "Board");
    EXPECT_TRUE(shown("NetInfo"));
    clickCell(assets(), 1, 1);
    QTest::keyClick(assets(), Qt::Key_Backspace);
    EXPECT_EQ(assets()->text(1, 1), "");
    // An emptied value is absent rather than zero, and the same holds for the name further down.
    EXPECT_FALSE(window->statement().assets.row(1).value);
    clickCell(assets(), 1, 0);
    QTest::keyClick(assets(), Qt::Key_Delete);
    EXPECT_EQ(assets()->text(1, 0), "");
    EXPECT_FALSE(window->statement().assets.row(1).name);
    calculate();
    EXPECT_EQ(window->statement().assets.count, 0);
}

// The grid shows rows below 30 because the total line needs them, but they take no typing. The
// message must be expected before the key is sent, as that key opens it.
TEST_F(NetWorthWindowTest, RowsBelowThirtyAreRefusedWithMessage22) {
    typeAt(liabilities(), 30, 0, QStringLiteral("Last"));
    expectMessage();
    typeAt(liabilities(), 31, 0, QStringLiteral("x"));
    EXPECT_EQ(messages, std::vector<int>{22});
    EXPECT_EQ(messageTexts, std::vector<QString>{"30 Row limit."});
    EXPECT_EQ(liabilities()->text(31, 0), "");
    EXPECT_EQ(window->statement().liabilities.row(30).name, "Last");
    // The refused key must leave no trace in the statement either, not just on screen.
    EXPECT_TRUE(window->statement().liabilities.row(31).isEmpty());
}

// The new row carries the name BlankLine, which is what keeps the calculation from closing the gap
// again. Among the assets it has no value and its cell is blank.
TEST_F(NetWorthWindowTest, InsertBlankLineMovesTheRowsDown) {
    typeRows(assets(), {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    calculate();
    clickCell(assets(), 2, 0);
    answerLineNumber("2");
    click("InsertAss");
    EXPECT_EQ(offered, "2");  // the row clicked last
    EXPECT_EQ(column(assets(), 0, 1, 5), QStringList({"A", "BlankLine", "B", "C", "D"}));
    EXPECT_EQ(assets()->text(2, 1), "");

    typeRows(liabilities(), {{"L1", "1"}, {"L2", "2"}, {"L3", "3"}});
    answerLineNumber("10");
    click("InsertLiab");
    EXPECT_EQ(column(liabilities(), 0, 1, 4), QStringList({"L1", "L2", "L3", "BlankLine"}));
    EXPECT_EQ(window->statement().liabilities.row(4).value, Money());
}

TEST_F(NetWorthWindowTest, InsertBlankLineRefusals) {
    typeRows(assets(), {{"A", "1"}, {"B", "2"}});
    calculate();
    const NetWorthStatement before = window->statement();
    // The cast is needed because a bare nullptr has a type of its own, and the list would then
    // have no single element type.
    for (const char* line : {"0", "29", "30", static_cast<const char*>(nullptr)}) {
        answerLineNumber(line);
        click("InsertAss");
        EXPECT_EQ(window->statement(), before) << (line != nullptr ? line : "cancelled");
    }
}

// Leaving the panel closes it, and a click on the help button is itself a way of leaving. The
// window therefore notes that the panel has just closed itself, and the next click on the button
// uses up that note instead of opening the panel. Without it, a click on Close Help would close
// the panel and open it again at once.
TEST_F(NetWorthWindowTest, QuickHelpClosesWhenLeftAndTheNextClickOnlyNotesIt) {
    auto* panel = find<QuickHelpPanel>("NTextBox");
    click("NHelp");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(find<QPushButton>("NHelp")->text(), "Close &Help");
    // The help text has CRLF line ends, while the text control returns plain line feeds, so they
    // are matched before comparing.
    EXPECT_EQ(panel->toPlainText(), worthHelpText().replace("\r\n", "\n"));
    EXPECT_TRUE(panel->hasFocus());
    // The panel has the focus here, so these keys reach it and must leave its text alone.
    QTest::keyClicks(panel, QStringLiteral("typed"));
    QTest::keyClick(panel, Qt::Key_Return);
    EXPECT_EQ(panel->toPlainText(), worthHelpText().replace("\r\n", "\n"));

    clickCell(assets(), 2, 0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(find<QPushButton>("NHelp")->text(), "Quick &Help");
    EXPECT_TRUE(panel->toPlainText().isEmpty());
    click("NHelp");  // only clears the note that the panel closed itself
    EXPECT_FALSE(panel->isVisible());
    click("NHelp");
    EXPECT_TRUE(panel->isVisible());
    click("NHelp");  // the click takes the focus from the panel, which closes it
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(find<QPushButton>("NHelp")->text(), "Quick &Help");
    // The sheets stay as they were.
    EXPECT_EQ(assets()->text(3, 0), "Total Assets");
}

TEST_F(NetWorthWindowTest, ExitAsksOnlyWhenSomethingWouldBeLost) {
    click("NExit");
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(questions, 0);
}

// Typing is enough to bring the question up, even before Calculate. Cancel and closing the dialog
// both keep the window and the statement; Don't Save leaves and resets everything.
TEST_F(NetWorthWindowTest, ExitAsksQuestion3ForATypedStatementAndGoesOnlyOnDontSave) {
    // A file name is put in beforehand so that its removal on leaving can be seen at the end.
    host.lastFileNames().of(kFileKindNetWorth) = QStringLiteral("home.NWS");
    typeAt(assets(), 1, 0, QStringLiteral("Cash"));  // typed, not calculated
    for (SaveReply answer : {SaveReply::Cancel, SaveReply::Close}) {
        answerQuestion3(answer);
        click("NExit");
        EXPECT_EQ(host.exits, 0);
        EXPECT_EQ(window->statement().assets.row(1).name, "Cash");
    }
    calculate();
    answerQuestion3(SaveReply::DontSave);
    click("NExit");
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(netChanged(), 0);
    EXPECT_TRUE(host.lastFileNames().of(kFileKindNetWorth).isEmpty());
    // A default statement has no rows, totals or net worth, so this one comparison covers both
    // sheets.
    EXPECT_EQ(window->statement(), NetWorthStatement());
    EXPECT_EQ(assets()->text(1, 0), "");
}

TEST_F(NetWorthWindowTest, ClosingTheWindowAsksTheSameQuestion) {
    typeRows(assets(), {{"Cash", "5"}});
    calculate();
    answerQuestion3(SaveReply::Cancel);
    // close() returns false when the window refuses to close, which is how Cancel shows here.
    EXPECT_FALSE(window->close());
    answerQuestion3(SaveReply::DontSave);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(netChanged(), 0);
}

TEST_F(NetWorthWindowTest, EveryControlIsNamedAndReachedByTheKeyboard) {
    accessibility::expectAccessible(*window, {{"Net", "Label3"}});
    // The help panel is opened before the second check, so that one runs with the panel visible.
    click("NHelp");
    accessibility::expectNamedControls(*window);
}

}  // namespace

namespace {

// Through the container: the menu's "&Net Worth" opens the window; leaving it with an
// unsaved statement asks question 3 there too.
TEST(NetWorthInContainer, OpensFromTheMenuAndGoesBackToIt) {
    // There is no fixture here to prepare scripted dialogs, so the test turns them on before
    // anything can open one.
    ModalScripts::setEnabled(true);
    PlannerFactories factories;
    factories.netWorth = createNetWorthWindow;
    ShownContainer shown(factories);
    MDIContainer& container = shown.container;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&container));

    QWidget* window = shown.openFromMenu("Networth");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "NetWorthCalc");
    EXPECT_EQ(container.windowTitle(), "Net Worth Statement");
    auto* assets = child<Grid>(*window, "NGrid1");
    // The model counts rows from 0, so this is the first row below the heading, row 1 in the
    // grid's own numbering.
    const QModelIndex cell = assets->model()->index(0, 0);
    QTest::mouseClick(assets->viewport(), Qt::LeftButton, {}, assets->visualRect(cell).center());
    QTest::keyClicks(assets, QStringLiteral("Cash"));

    ModalScripts::push([](QDialog& dialog) { answerSaveChanges(dialog, SaveReply::Cancel); });
    EXPECT_FALSE(container.close());  // Cancel: the statement stays
    ModalScripts::push([](QDialog& dialog) { answerSaveChanges(dialog, SaveReply::DontSave); });
    QTest::mouseClick(child<QPushButton>(*window, "NExit"), Qt::LeftButton);
    shown.settle();
    EXPECT_NE(container.menu(), nullptr);
    EXPECT_EQ(container.planner(), nullptr);
    // Two answers were queued for two attempts to leave. Both must have been used, and no other
    // dialog may have come up.
    EXPECT_EQ(ModalScripts::pending(), 0);
    EXPECT_EQ(ModalScripts::unexpected(), 0);
}

}  // namespace

namespace {

// The widest statement (twelve-digit values, a thirteen-digit total, a long name) shows
// every figure whole, the net worth in its field included, and nothing overlaps.
TEST_F(NetWorthWindowTest, TheWidestStatementFits) {
    typeRows(assets(), {{"Houses by the lake and in the city", "999999999999.99"},
                        {"Land", "999999999999.99"},
                        {"Sub Total", ""}});
    typeRows(liabilities(), {{"Mortgage", "1"}});
    calculate();
    // Twice 999,999,999,999.99 is 1,999,999,999,999.98, and the mortgage takes off 1. This is
    // asserted first because the check of the layout means little unless the widest figure is
    // really on screen.
    ASSERT_EQ(label("Net"), "$1,999,999,999,998.98");
    textfit::expectTextsFitAndNothingOverlaps(*window);
    // The net worth shows in the window's own size: its field grows with it.
    EXPECT_EQ(find<QLabel>("Net")->font().pointSizeF(), window->font().pointSizeF());
}

}  // namespace
