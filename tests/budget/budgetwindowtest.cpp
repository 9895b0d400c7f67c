/*
 * Drives a shown budget window with key presses, mouse clicks and scripted dialog answers, then
 * compares captions, grid rows, totals, focus and stored figures with what they should be. A
 * figure goes from its box into the panel's entry when the focus leaves the box, and from the
 * entry into the budget when Add or Add Changed Record is pressed; the grids and totals then show
 * amount times payments, scaled to the chosen period. Dialogs are modal, so each answer is queued
 * before the click or close that opens the dialog, in the order the dialogs appear. The last test
 * does without the fixture and runs the window inside the real container, from menu to exit.
 */
#include <QGroupBox>
#include <QHeaderView>
#include <QPointer>

#include "budgethelp.h"
#include "budgetlists.h"
#include "budgetwindowfixture.h"
#include "filekinds.h"
#include "localefigures.h"
#include "mdicontainer.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "rightalign.h"
#include "settingsfile.h"
#include "showncontainer.h"

namespace {

// Expected text of a padded figure. The tests use width 10 for amounts in boxes and grid cells, 8
// for payments and 12 for totals and net balances, so a comparison fails on wrong padding as well
// as on wrong digits.
QString r(const char* text, int width) { return rightAlign(QString::fromLatin1(text), width); }

}  // namespace

// Pins the state before any input. Leading spaces and ampersands in the texts are part of the
// check: the spaces are compared literally, and the ampersand sets the button's Alt shortcut.
TEST_F(BudgetWindowTest, OpensWithItsControlsCaptionsAndEmptyLists) {
    EXPECT_EQ(host.title, QStringLiteral("Budget"));
    EXPECT_EQ(window->objectName(), QStringLiteral("Budget"));
    struct Caption {
        const char* name;
        const char* text;
    } const labels[] = {
        {"Label1", " Description of the source of income"},
        {"Label9", "Amount of income"},
        {"Label10", "# paymts per year"},
        {"Label6", "Amount budgeted"},
        {"Label3", " Total annual income"},
        {"Label2", "Description of the purpose of expense"},
        {"Label11", " Amount of expense"},
        {"Label12", "# paymts per year"},
        {"Label8", "Amount budgeted"},
        {"Label4", " Total annual expenses"},
        {"Label13", " Show for period"},
        {"Label7", " Annual Net Balance"},
        {"Label16", "Current"},
        {"Label15", "Budgeted"},
        {"Label5", " Sorted by"},
    };
    // The control name is streamed into the failure text, since a loop over many labels would
    // otherwise not tell which one differs.
    for (const Caption& c : labels) EXPECT_EQ(label(c.name), QString::fromUtf8(c.text)) << c.name;
    const Caption buttons[] = {
        {"AddIncome1", "&Add"},          {"CorrectRec1", "&What If?"},
        {"DelRecord1", "D&elete"},       {"AddCorRec1", "Add &Changed Record"},
        {"AddExpense2", "Ad&d"},         {"CorrectRec2", "What &If?"},
        {"DelRecord2", "De&lete"},       {"AddCorRec2", "Add &Changed Record"},
        {"ExitBudget", "E&xit to Menu"}, {"Ptr2", "To &Printer"},
        {"Help2", "Quick &Help"},        {"FilOpen", "&Open File"},
        {"FilSave", "&Save File"},
    };
    for (const Caption& c : buttons) {
        EXPECT_EQ(button(c.name)->text(), QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_EQ(find<QGroupBox>("Frame1")->title(), QStringLiteral(" Annual Income "));
    EXPECT_EQ(find<QGroupBox>("Frame2")->title(), QStringLiteral(" Annual Expenses "));
    // Add Changed Record appears while a record is being changed, and the help text while Quick
    // Help is open, so all three start hidden.
    for (const char* hidden : {"AddCorRec1", "AddCorRec2", "HelpTxt"}) {
        EXPECT_FALSE(find<QWidget>(hidden)->isVisible()) << hidden;
    }
    // The results are blank, not zero, until a first record is added; after that even an empty
    // list shows .00 as its total.
    for (const char* empty :
         {"TotInc", "TotIncBgt", "TotExp", "TotExpBgt", "NetBalance", "NetBalanceBgt"}) {
        EXPECT_EQ(label(empty), QString()) << empty;
    }
    EXPECT_EQ(box("InIncDesc")->maxLength(), 20);
    EXPECT_EQ(box("InExpDesc")->maxLength(), 20);
    EXPECT_EQ(box("InIncAmt")->maxLength(), 10);

    // The choices are gathered into one list so that a single comparison covers their number,
    // order and padding. Other tests choose a period by this exact padded text.
    QStringList periods;
    for (int i = 0; i < find<QComboBox>("FreqPeriod")->count(); ++i)
        periods << find<QComboBox>("FreqPeriod")->itemText(i);
    EXPECT_EQ(periods, (QStringList{"      Weekly", "     2 Weeks", " Semi-monthly", "     Monthly",
                                    "   Quarterly", " Semi-annual", "      Annual"}));
    EXPECT_EQ(find<QComboBox>("FreqPeriod")->currentText(), QStringLiteral("      Annual"));
    QStringList sorts;
    for (int i = 0; i < find<QComboBox>("SortBy")->count(); ++i)
        sorts << find<QComboBox>("SortBy")->itemText(i);
    EXPECT_EQ(sorts,
              (QStringList{"   Names A - Z", "   Names Z - A", "Amounts Hi-Lo", "Amounts Lo-Hi"}));
    EXPECT_EQ(find<QComboBox>("SortBy")->currentText(), QStringLiteral("   Names A - Z"));

    const char* const headings[2][4] = {{"No.", "Description", "Income", "Budgeted"},
                                        {"No.", "Description", "Expense", "Budgeted"}};
    const char* const grids[] = {"BGrid1", "BGrid2"};
    for (int g = 0; g < 2; ++g) {
        // A freshly opened grid has 12 rows, heading included. Once the grids have been refilled
        // the count is 11 plus the number of records, so an empty list then gives 11.
        EXPECT_EQ(grid(grids[g])->rowCount(), 12);
        EXPECT_EQ(grid(grids[g])->columnCount(), 4);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid(grids[g])->text(0, c), QString::fromLatin1(headings[g][c]));
    }
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(figure(i), Money()) << i;
    EXPECT_EQ(incomes() + expenses(), 0);
    EXPECT_EQ(focusedName(), QStringLiteral("InIncDesc"));
}

// Each grid gets a record first, so that row 0 of the model is a real record whose alignment can
// be read.
TEST_F(BudgetWindowTest, GridColumnsHaveTheirWidthsAndAlignments) {
    addIncome({"Salary", "1500", "26", "1500"});
    addExpense({"Rent", "1000", "12", "950"});
    // Number column 100 twips narrower than the standard width, the description 1330
    // wider, each amount 470 wider; numbers centred, descriptions left, amounts right.
    const int deltas[4] = {-100, 1330, 470, 470};
    const Qt::Alignment aligned[4] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                                      Qt::AlignRight};
    for (const char* name : {"BGrid1", "BGrid2"}) {
        Grid* g = grid(name);
        // Widths are checked as offsets from the header's own default section size, because that
        // default depends on the platform style and font.
        const int standard = g->horizontalHeader()->defaultSectionSize();
        EXPECT_EQ(g->horizontalHeader()->height(), twipsToPixels(300)) << name;
        for (int c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << name << " column " << c);
            EXPECT_EQ(g->columnWidth(c), standard + twipsToPixels(deltas[c]));
            // The record cells follow their column's alignment, while the headings, read through
            // headerData further down, are centred in every column. The mask drops the vertical
            // part of the flags, which is not under test.
            const auto alignment = g->model()->data(g->model()->index(0, c), Qt::TextAlignmentRole);
            EXPECT_EQ(Qt::Alignment(alignment.toInt()) & Qt::AlignHorizontal_Mask, aligned[c]);
            EXPECT_EQ(
                Qt::Alignment(
                    g->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                    Qt::AlignHorizontal_Mask,
                Qt::AlignHCenter);
        }
    }
}

// The palette role matters: boxes and grids paint their background with Base, labels and frames
// with Window. Reading the other role would return a colour that is not the one seen.
TEST_F(BudgetWindowTest, ColoursOfBoxesResultsHeadingsAndFrames) {
    const auto colour = [&](const char* name, QPalette::ColorRole role) {
        return find<QWidget>(name)->palette().color(role);
    };
    EXPECT_EQ(colour("InIncAmt", QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(colour("InExpDesc", QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(colour("TotInc", QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(colour("NetBalanceBgt", QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(colour("Label9", QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(colour("Label7", QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(colour("Frame2", QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(colour("BGrid1", QPalette::Base), QColor(255, 255, 255));
}

// Follows one record by keyboard alone. Enter leaves a box, which formats and stores its figure
// and moves on to the next control, so the checks between the steps catch a broken focus chain
// where it breaks.
TEST_F(BudgetWindowTest, EnterLeadsThroughTheBoxesAndAddShowsTheRecord) {
    box("InIncDesc")->setFocus(Qt::TabFocusReason);
    typeAndEnter(QStringLiteral("Salary"));
    EXPECT_EQ(focusedName(), QStringLiteral("InIncAmt"));
    typeAndEnter(QStringLiteral("1500"));
    EXPECT_EQ(focusedName(), QStringLiteral("InIncFreq"));
    // The text is formatted on leaving the box: 1500 becomes 1,500.00 padded to 10 characters.
    // Payments are a plain count and get no decimals.
    EXPECT_EQ(boxText("InIncAmt"), r("1,500.00", 10));
    typeAndEnter(QStringLiteral("26"));
    EXPECT_EQ(focusedName(), QStringLiteral("InIncBgtAmt"));
    EXPECT_EQ(boxText("InIncFreq"), r("26", 8));
    typeAndEnter(QStringLiteral("1400"));
    EXPECT_EQ(focusedName(), QStringLiteral("AddIncome1"));
    EXPECT_EQ(entry(BudgetList::Income).amount, Money::fromInt(1500));
    EXPECT_EQ(entry(BudgetList::Income).payments, Money::fromInt(26));
    EXPECT_EQ(entry(BudgetList::Income).budgeted, Money::fromInt(1400));
    QTest::keyClick(focused(), Qt::Key_Return);

    // The period is Annual, so the row shows 1500 x 26 = 39,000 and 1400 x 26 = 36,400.
    EXPECT_EQ(row("BGrid1", 1),
              (QStringList{"1", "Salary", r("39,000.00", 10), r("36,400.00", 10)}));
    EXPECT_EQ(grid("BGrid1")->rowCount(), 12);  // the heading, one record, ten blank rows
    EXPECT_EQ(grid("BGrid2")->rowCount(), 11);
    EXPECT_EQ(label("Label3"), QStringLiteral(" Annual income"));
    EXPECT_EQ(label("TotInc"), r("39,000.00", 12));
    EXPECT_EQ(label("TotIncBgt"), r("36,400.00", 12));
    // There are no expenses yet, but the total is written as soon as either list has a record.
    // Zero prints as .00 without a leading digit, and the net balance equals the income.
    EXPECT_EQ(label("TotExp"), r(".00", 12));
    EXPECT_EQ(label("Label7"), QStringLiteral("Annual Net Balance"));
    EXPECT_EQ(label("NetBalance"), r("$39,000.00", 12));
    EXPECT_EQ(label("NetBalanceBgt"), r("$36,400.00", 12));
    for (const char* name : {"InIncDesc", "InIncAmt", "InIncFreq", "InIncBgtAmt"}) {
        EXPECT_EQ(boxText(name), QString()) << name;
    }
    // The focus returns to the first box and the boxes are empty, so a user can go on typing the
    // next record at once.
    EXPECT_EQ(focusedName(), QStringLiteral("InIncDesc"));
    EXPECT_EQ(budgetChanged(), 1);
}

// Whatever separator the locale uses for input, the box must show the figure with a comma for
// thousands and a point for decimals, and store the same value.
TEST_F(BudgetWindowTest, AmountsTakeTheLocalesDecimalSeparator) {
    forEachLocaleFigure({FigureWay::Keys, FigureWay::Keypad, FigureWay::Paste},
                        [this](const std::function<void(QWidget*)>& enter) {
                            // One box from each panel is tried. The number beside the name is the
                            // index for figure(): 1 is the income amount, 6 the expense's budgeted
                            // amount. The callback parameter enter hides the fixture's method of
                            // that name here.
                            for (const auto& [name, cell] :
                                 {std::pair{"InIncAmt", 1}, std::pair{"InExpBgtAmt", 6}}) {
                                box(name)->setFocus(Qt::TabFocusReason);
                                enter(box(name));
                                QTest::keyClick(box(name), Qt::Key_Return);
                                EXPECT_EQ(boxText(name), r("1,234.56", 10)) << name;
                                // Money counts in ten-thousandths, so 1,234.56 is 12,345,600
                                // units.
                                EXPECT_EQ(figure(cell), Money::fromUnits(12345600));
                            }
                        });
}

// Refused characters are dropped one by one while the rest of the typing goes on. The texts are
// read while the box still has the focus, so they are not yet padded or formatted.
TEST_F(BudgetWindowTest, BoxesRefuseWhatTheyCannotHold) {
    type("InExpDesc", QStringLiteral("The \"big\" one and twenty more"));
    EXPECT_EQ(boxText("InExpDesc"), QStringLiteral("The big one and twen"));  // 20, no quotes
    // The letter is dropped and so is the third decimal: 12a.345 leaves 12.34.
    type("InExpAmt", QStringLiteral("12a.345"));
    EXPECT_EQ(boxText("InExpAmt"), QStringLiteral("12.34"));
    // Payments take digits and no decimal point, so 1.2x turns into 12, not into 1.
    type("InExpFreq", QStringLiteral("1.2x"));
    EXPECT_EQ(boxText("InExpFreq"), QStringLiteral("12"));
}

// A record needs a description and a payments figure above zero. The last two cases show that the
// value counts and not the text: 00 is refused just as 0 and an empty box are.
TEST_F(BudgetWindowTest, AddNeedsADescriptionAndPayments) {
    struct Case {
        const char* description;
        const char* payments;
    } const cases[] = {{"", "12"}, {"Rent", ""}, {"Rent", "0"}, {"Rent", "00"}};
    for (const Case& c : cases) {
        type("InExpDesc", QString::fromLatin1(c.description));
        type("InExpAmt", QStringLiteral("950"));
        type("InExpFreq", QString::fromLatin1(c.payments));
        // The message box is modal, so its answer has to be waiting before the click.
        expectMessage();
        click("AddExpense2");
        EXPECT_EQ(expenses(), 0) << c.description << '/' << c.payments;
        // A refused Add leaves the boxes filled. Without clearing these two, the description of
        // one case would run on into the next.
        box("InExpDesc")->clear();
        box("InExpFreq")->clear();
    }
    // Every case must end in message 16 exactly once, hence one entry per case.
    EXPECT_EQ(messages, std::vector<int>(std::size(cases), 16));
    EXPECT_EQ(messageTexts.back(), QStringLiteral("Boxes 1 and 3 must have data."));
}

// Guards against a stored figure leaking from one record into the next: 1000 and 900 from Salary
// must not turn up in Gift.
TEST_F(BudgetWindowTest, AnEmptyBoxAfterAddCountsAsZero) {
    addIncome({"Salary", "1000", "12", "900"});
    // The next record leaves amount and budgeted untouched: they count as 0, not as before.
    box("InIncDesc")->setFocus(Qt::TabFocusReason);
    typeAndEnter(QStringLiteral("Gift"));
    QTest::keyClick(focused(), Qt::Key_Return);  // amount left empty
    typeAndEnter(QStringLiteral("1"));
    QTest::keyClick(focused(), Qt::Key_Return);  // budgeted left empty
    QTest::keyClick(focused(), Qt::Key_Return);  // Add
    ASSERT_EQ(incomes(), 2);
    // Gift sorts ahead of Salary under Names A - Z, so it is record 1 although it was added last.
    // Its one payment of an empty amount gives .00.
    EXPECT_EQ(row("BGrid1", 1), (QStringList{"1", "Gift", r(".00", 10), r(".00", 10)}));
    EXPECT_EQ(row("BGrid1", 2)[2], r("12,000.00", 10));
}

// Each panel keeps its own entry. A successful Add resets the entry of its own panel, while a
// refused one leaves it for another try.
TEST_F(BudgetWindowTest, AddUsesUpOnlyItsPanelsEntryAndARefusalKeepsIt) {
    // The 5 is stored when addIncome moves the focus away from this box; it then has to survive
    // the income panel's Add.
    type("InExpAmt", QStringLiteral("5"));
    addIncome({"Salary", "1000", "12", "900"});
    EXPECT_EQ(entry(BudgetList::Income), BudgetEntry());
    EXPECT_EQ(figure(4), Money::fromInt(5));  // the expense panel's figure stays
    // A 501st record, refused with message 19, leaves what the boxes stored.
    std::vector<BudgetRecord> full;
    // Filling the list directly is quick and skips the boxes; the Add below then meets a list that
    // is exactly full.
    for (int i = 1; i <= kBudgetCapacity; ++i) {
        full.push_back({i, QStringLiteral("Item"), Money::fromInt(1), Money::fromInt(1), {}});
    }
    // setLists replaces both lists, so the current incomes are passed back in to keep them.
    window->budget().setLists(window->budget().records(BudgetList::Income), full);
    expectMessage();
    addExpense({"One more", "7", "2", "3"});
    EXPECT_EQ(messages, std::vector<int>{19});
    EXPECT_EQ(messageTexts.back(), QStringLiteral("Wrong entry Item"));
    EXPECT_EQ(expenses(), kBudgetCapacity);
    // The 7 has replaced the 5 stored earlier, and all three figures are still there after the
    // refusal.
    EXPECT_EQ(entry(BudgetList::Expense),
              (BudgetEntry{Money::fromInt(7), Money::fromInt(2), Money::fromInt(3)}));
}

// A mouse click empties a filled amount box and starts an edit, so leaving it without typing
// stores zero. Reaching the box by Tab starts no edit, and leaving it then keeps the figure.
TEST_F(BudgetWindowTest, ClickingIntoAnAmountBoxStartsAFreshFigure) {
    type("InIncAmt", QStringLiteral("75"));
    box("InIncFreq")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxText("InIncAmt"), r("75.00", 10));
    EXPECT_EQ(entry(BudgetList::Income).amount, Money::fromInt(75));
    QTest::mouseClick(box("InIncAmt"), Qt::LeftButton);
    EXPECT_EQ(boxText("InIncAmt"), QString());
    EXPECT_TRUE(window->editSession().started());
    box("InIncFreq")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entry(BudgetList::Income).amount, Money());
    EXPECT_EQ(boxText("InIncAmt"), QString());
    // Leaving the box ends the edit; a session left running would make the next box look as if it
    // had been changed.
    EXPECT_FALSE(window->editSession().started());
    // Leaving a box without typing changes nothing.
    type("InIncBgtAmt", QStringLiteral("5"));
    box("InIncAmt")->setFocus(Qt::TabFocusReason);
    box("InIncBgtAmt")->setFocus(Qt::TabFocusReason);
    box("InIncAmt")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(boxText("InIncBgtAmt"), r("5.00", 10));
    EXPECT_EQ(entry(BudgetList::Income).budgeted, Money::fromInt(5));
}

// Covers three ways for What If? to end without a change: an empty list (message 20), a number
// past the last record (message 17) and Cancel, which gives no message. The panel must stay ready
// for adding each time.
TEST_F(BudgetWindowTest, WhatIfRefusalsAndCancel) {
    expectMessage();
    click("CorrectRec1");
    addIncome({"Salary", "1000", "12", "1000"});
    addIncome({"Bonus", "500", "1", "0"});
    // With two records, 3 is the first number out of range. The record-number window opens before
    // the message, so its answer is queued first.
    answerRecordNumber(QStringLiteral("3"));
    expectMessage();
    click("CorrectRec1");
    answerRecordNumber(QStringLiteral("1"), false);
    click("CorrectRec1");
    EXPECT_EQ(messages, (std::vector<int>{20, 17}));
    EXPECT_EQ(questions.front(), QStringLiteral(" Type in record number  to change "));
    EXPECT_TRUE(button("AddIncome1")->isVisible());
    EXPECT_FALSE(button("AddCorRec1")->isVisible());
    EXPECT_EQ(boxText("InIncDesc"), QString());
}

// Walks through a whole change: choose the record in the grid, load it into the boxes, alter one
// figure and store it. The rest of the record, the other income and the expense panel must come
// through untouched.
TEST_F(BudgetWindowTest, AChangeLoadsTheRecordAndStoresItBack) {
    addIncome({"Salary", "1500", "26", "1500"});
    addIncome({"Alimony", "100", "3", "100"});
    addExpense({"Rent", "1000", "12", "950"});
    // A grid click offers its row in the record-number window.
    const QRect cell = grid("BGrid1")->visualRect(grid("BGrid1")->model()->index(0, 1));
    // Model rows leave out the heading, so the cell at model row 0 is grid row 1, which is the row
    // offered afterwards.
    QTest::mouseClick(grid("BGrid1")->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(window->offeredRow(), 1);
    // The keys move the offered row as a click does.
    grid("BGrid1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid("BGrid1"), Qt::Key_Down);
    EXPECT_EQ(window->offeredRow(), 2);
    QTest::keyClick(grid("BGrid1"), Qt::Key_Up);
    EXPECT_EQ(window->offeredRow(), 1);
    answerRecordNumber(QString());  // the offered row, as it stands
    click("CorrectRec1");
    // The window offered row 1 and the empty answer accepted it. Names A - Z puts Alimony there,
    // ahead of Salary, although Salary was added first.
    EXPECT_EQ(presets.back(), QStringLiteral("1"));
    EXPECT_EQ(boxText("InIncDesc"), QStringLiteral("Alimony"));
    EXPECT_EQ(boxText("InIncAmt"), r("100.00", 10));
    EXPECT_EQ(boxText("InIncFreq"), r("3", 8));
    EXPECT_EQ(boxText("InIncBgtAmt"), r("100.00", 10));
    EXPECT_EQ(entry(BudgetList::Income).amount, Money::fromInt(100));
    // While a change is pending, Add, What If? and Delete give way to Add Changed Record, so the
    // loaded record cannot be added twice or deleted meanwhile.
    EXPECT_FALSE(button("AddIncome1")->isVisible());
    EXPECT_FALSE(button("CorrectRec1")->isVisible());
    EXPECT_FALSE(button("DelRecord1")->isVisible());
    EXPECT_TRUE(button("AddCorRec1")->isVisible());
    EXPECT_TRUE(button("AddExpense2")->isVisible());  // the other panel stays as it was

    // The first key replaces a loaded figure; Enter in box 4 goes to Add Changed Record.
    box("InIncAmt")->setFocus(Qt::TabFocusReason);
    typeAndEnter(QStringLiteral("120"));
    EXPECT_EQ(boxText("InIncAmt"), r("120.00", 10));
    QTest::keyClick(focused(), Qt::Key_Return);
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), QStringLiteral("AddCorRec1"));
    QTest::keyClick(focused(), Qt::Key_Return);

    // Just the amount was retyped: 120 x 3 = 360, while the budgeted figure stays at 100 x 3 =
    // 300.
    EXPECT_EQ(row("BGrid1", 1), (QStringList{"1", "Alimony", r("360.00", 10), r("300.00", 10)}));
    EXPECT_EQ(row("BGrid1", 2)[1], QStringLiteral("Salary"));
    EXPECT_EQ(incomes(), 2);
    EXPECT_TRUE(button("AddIncome1")->isVisible());
    EXPECT_FALSE(button("AddCorRec1")->isVisible());
    EXPECT_EQ(focusedName(), QStringLiteral("InIncDesc"));
    for (const char* name : {"InIncDesc", "InIncAmt", "InIncFreq", "InIncBgtAmt"}) {
        EXPECT_EQ(boxText(name), QString()) << name;
    }
    EXPECT_EQ(row("BGrid2", 1)[1], QStringLiteral("Rent"));
}

// A pending change must be tied to the record and not to its number. Alpha is loaded as record 1
// and the new sort makes it record 2; storing by the old number would overwrite Beta.
TEST_F(BudgetWindowTest, APendingChangeFollowsItsRecordThroughANewSort) {
    addExpense({"Alpha", "10", "12", "10"});
    addExpense({"Beta", "20", "12", "20"});
    answerRecordNumber(QStringLiteral("1"));
    click("CorrectRec2");
    pick("SortBy", QStringLiteral("   Names Z - A"));  // Alpha is record 2 now
    EXPECT_EQ(row("BGrid2", 2)[1], QStringLiteral("Alpha"));
    box("InExpDesc")->setFocus(Qt::TabFocusReason);
    // End puts the cursor behind the loaded text, so the x is appended and gives Alphax.
    QTest::keyClick(box("InExpDesc"), Qt::Key_End);
    QTest::keyClicks(box("InExpDesc"), "x");
    click("AddCorRec2");
    EXPECT_EQ(row("BGrid2", 1)[1], QStringLiteral("Beta"));
    EXPECT_EQ(row("BGrid2", 2)[1], QStringLiteral("Alphax"));
    EXPECT_EQ(expenses(), 2);
}

// A record with zero payments cannot be entered through the boxes, since Add refuses it, so it is
// planted in the budget directly. What If? then answers with message 8 and does not start a
// change.
TEST_F(BudgetWindowTest, WhatIfOnARecordWithoutPaymentsIsRefused) {
    addIncome({"Salary", "1000", "12", "1000"});
    // As a hand-edited file can have it.
    editRecord(BudgetList::Income, 1, [](BudgetRecord& r) { r.payments = Money(); });
    answerRecordNumber(QStringLiteral("1"));
    expectMessage();
    click("CorrectRec1");
    EXPECT_EQ(messages, std::vector<int>{8});
    EXPECT_FALSE(button("AddCorRec1")->isVisible());
}

// Each figure is accepted in its box; it is their product, the yearly amount, that outgrows the
// range. The record must keep its old 12,000.00 and not be left half changed.
TEST_F(BudgetWindowTest, AChangeOutsideTheMoneyRangeKeepsTheRecord) {
    addIncome({"Salary", "1000", "12", "1000"});
    answerRecordNumber(QStringLiteral("1"));
    click("CorrectRec1");
    type("InIncAmt", QStringLiteral("999999999999"));
    type("InIncFreq", QStringLiteral("999999999"));
    // Moving to the description makes the payments box store its figure before the button is
    // pressed.
    box("InIncDesc")->setFocus(Qt::TabFocusReason);
    expectMessage();
    click("AddCorRec1");
    EXPECT_EQ(messages, std::vector<int>{8});
    EXPECT_EQ(row("BGrid1", 1),
              (QStringList{"1", "Salary", r("12,000.00", 10), r("12,000.00", 10)}));
    // The refusal also ends the pending change: Add is back, and the user has to choose What If?
    // again to retry.
    EXPECT_TRUE(button("AddIncome1")->isVisible());
}

// The refusal of an Add names the first record of the list, here Rent, and not the entry that was
// refused. The blanks typed around Rent do not appear in the message.
TEST_F(BudgetWindowTest, AddOutsideTheMoneyRangeNamesRecordOne) {
    addExpense({"  Rent  ", "1000", "12", "950"});
    type("InExpDesc", QStringLiteral("Huge"));
    type("InExpAmt", QStringLiteral("999999999999"));
    type("InExpFreq", QStringLiteral("999999999"));
    box("InExpDesc")->setFocus(Qt::TabFocusReason);
    expectMessage();
    click("AddExpense2");
    EXPECT_EQ(messageTexts, std::vector<QString>{QStringLiteral("Wrong entry Rent")});
    EXPECT_EQ(expenses(), 1);
    EXPECT_EQ(boxText("InExpDesc"), QStringLiteral("Huge"));  // the boxes keep the entry
}

// Runs through the ways a delete can end: empty list, No, Enter on the default button, number out
// of range, and Yes. The list must shrink for the last one alone.
TEST_F(BudgetWindowTest, DeleteAsksAndRenumbers) {
    expectMessage();
    click("DelRecord2");
    EXPECT_EQ(messages, std::vector<int>{7});
    for (const char* name : {"Car", "Food", "Heat", "Rent"}) addExpense({name, "10", "12", "10"});

    // A delete opens two dialogs in turn, so two answers are queued: first the number, then the
    // confirmation.
    answerRecordNumber(QStringLiteral("2"));
    answerQuestion(Answer::No);
    click("DelRecord2");
    EXPECT_EQ(expenses(), 4);
    EXPECT_EQ(questions[0], QStringLiteral(" Type in record number  to delete "));
    EXPECT_EQ(questions[1],
              QStringLiteral("Are you sure you wish to delete the current record:  2"));

    // Enter alone keeps the record: the question opens with the focus on No.
    answerRecordNumber(QStringLiteral("2"));
    ModalScripts::push([](QDialog& dialog) {
        ASSERT_NE(dialog.focusWidget(), nullptr);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    click("DelRecord2");
    EXPECT_EQ(expenses(), 4);

    // Four records make 5 the first invalid number. Message 17 comes in place of the confirmation,
    // so no question is answered here.
    answerRecordNumber(QStringLiteral("5"));
    expectMessage();
    click("DelRecord2");
    EXPECT_EQ(messages, (std::vector<int>{7, 17}));

    answerRecordNumber(QStringLiteral("2"));
    answerQuestion(Answer::Yes);
    click("DelRecord2");
    ASSERT_EQ(expenses(), 3);
    EXPECT_EQ(row("BGrid2", 1)[1], QStringLiteral("Car"));
    // Food was record 2, and Heat moves up to take that number. Its 10 x 12 gives 120.00.
    EXPECT_EQ(row("BGrid2", 2), (QStringList{"2", "Heat", r("120.00", 10), r("120.00", 10)}));
    EXPECT_EQ(row("BGrid2", 3)[0], QStringLiteral("3"));
    // Eleven rows plus the three remaining records. The total follows as well: 3 x 120 = 360.
    EXPECT_EQ(grid("BGrid2")->rowCount(), 14);
    EXPECT_EQ(label("TotExp"), r("360.00", 12));
    EXPECT_EQ(focusedName(), QStringLiteral("InExpDesc"));
}

// Deletes the last record while its row is the selected one, the case in which a highlight could
// stay behind on a row that has become blank.
TEST_F(BudgetWindowTest, ARefilledGridHasOnlyItsFirstCellSelected) {
    for (const char* name : {"Car", "Food", "Heat"}) addExpense({name, "10", "12", "10"});
    // This local hides the fixture's expenses() method, which is why the count further down is
    // read from the budget itself.
    Grid* expenses = grid("BGrid2");
    const QRect cell = expenses->visualRect(expenses->model()->index(2, 1));
    QTest::mouseClick(expenses->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(window->offeredRow(), 3);
    answerRecordNumber(QString());
    answerQuestion(Answer::Yes);
    click("DelRecord2");
    ASSERT_EQ(window->budget().count(BudgetList::Expense), 2);
    // Row 3 is blank now; no highlight is left on it.
    const QModelIndexList selected = expenses->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].row(), 0);  // grid row 1
    EXPECT_EQ(selected[0].column(), 0);
    // The grid counts its heading as row 0, so model row 0 and current row 1 are the same row.
    EXPECT_EQ(expenses->currentRow(), 1);
}

// The same yearly sums are shown for different periods: Salary is 39,000, Rent 12,000 and Car
// 1,200 a year, divided by 12 for Monthly and by 52 for Weekly.
TEST_F(BudgetWindowTest, PeriodAndSortChoices) {
    // With both lists empty a new period changes no caption.
    pick("FreqPeriod", QStringLiteral("     Monthly"));
    EXPECT_EQ(label("Label3"), QStringLiteral(" Total annual income"));
    EXPECT_EQ(label("Label7"), QStringLiteral(" Annual Net Balance"));
    EXPECT_EQ(budgetChanged(), 0);

    addIncome({"Salary", "1500", "26", "1500"});
    addExpense({"Rent", "1000", "12", "950"});
    addExpense({"Car", "1200", "1", "0"});
    // 39,000 / 12 = 3,250. The period was chosen while the lists were empty, and it takes effect
    // with the first record.
    EXPECT_EQ(row("BGrid1", 1)[2], r("3,250.00", 10));
    EXPECT_EQ(label("Label3"), QStringLiteral(" Monthly income"));
    EXPECT_EQ(label("Label4"), QStringLiteral(" Monthly expenses"));
    EXPECT_EQ(label("Label7"), QStringLiteral("Monthly Net Balance"));
    EXPECT_EQ(label("TotExp"), r("1,100.00", 12));
    // Expenses are 1,000 + 100 = 1,100, which leaves 3,250 - 1,100 = 2,150. The budgeted balance
    // is 3,250 - 950 = 2,300, as Car has nothing budgeted.
    EXPECT_EQ(label("NetBalance"), r("$2,150.00", 12));
    EXPECT_EQ(label("NetBalanceBgt"), r("$2,300.00", 12));

    pick("FreqPeriod", QStringLiteral("      Weekly"));
    EXPECT_EQ(row("BGrid1", 1)[2], r("750.00", 10));
    // 1,200 / 52 = 23.0769, rounded to 23.08.
    EXPECT_EQ(row("BGrid2", 1), (QStringList{"1", "Car", r("23.08", 10), r(".00", 10)}));
    EXPECT_EQ(label("Label3"), QStringLiteral(" Weekly income"));
    EXPECT_EQ(label("Label4"), QStringLiteral(" Weekly expenses"));
    EXPECT_EQ(label("Label7"), QStringLiteral("Weekly Net Balance"));

    pick("SortBy", QStringLiteral("Amounts Hi-Lo"));
    EXPECT_EQ(row("BGrid2", 1)[1], QStringLiteral("Rent"));
    EXPECT_EQ(row("BGrid2", 2)[1], QStringLiteral("Car"));
    // Sort modes count from 1 in the order of the list, so Amounts Hi-Lo, the third choice, is 3.
    EXPECT_EQ(window->budget().sortMode(), 3);
    EXPECT_EQ(budgetChanged(), 1);

    // Characters typed into a list are refused; the choice stays.
    find<QComboBox>("SortBy")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(find<QComboBox>("SortBy"), "Names");
    EXPECT_EQ(find<QComboBox>("SortBy")->currentText(), QStringLiteral("Amounts Hi-Lo"));
}

// Cha&rt hands the graph window the expense lines as the grid shows them: in the list's
// order, each for the chosen period.
TEST_F(BudgetWindowTest, ChartShowsTheExpensesByLineForThePeriod) {
    addIncome({"Salary", "1500", "26", "1500"});
    addExpense({"Rent", "1000", "12", "950"});
    addExpense({"Car", "1200", "1", "0"});
    pick("FreqPeriod", QStringLiteral("      Weekly"));
    // Alt+R is the shortcut set by the ampersand in Cha&rt; the second chart below is opened with
    // a click, so both ways are covered.
    QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    ASSERT_EQ(host.graphs, 1);
    // This refers to the host's own points, which the next chart replaces, so everything about the
    // first chart is checked before the second is opened.
    const ChartPoints& points = host.graphPoints;
    EXPECT_EQ(points.title, QStringLiteral("Weekly expenses by line"));
    EXPECT_EQ(points.count, 2);
    EXPECT_EQ(points.labels, (QStringList{"Car", "Rent"}));
    // 1,200 and 12,000 a year over 52 weeks, to the cent.
    ASSERT_EQ(points.values.size(), 2U);
    EXPECT_DOUBLE_EQ(points.values[0], 23.08);
    EXPECT_DOUBLE_EQ(points.values[1], 230.77);
    EXPECT_TRUE(points.years.empty());

    pick("FreqPeriod", QStringLiteral("     Monthly"));
    pick("SortBy", QStringLiteral("Amounts Hi-Lo"));
    click("BudgetChart");
    ASSERT_EQ(host.graphs, 2);
    EXPECT_EQ(host.graphPoints.title, QStringLiteral("Monthly expenses by line"));
    EXPECT_EQ(host.graphPoints.labels, (QStringList{"Rent", "Car"}));
    // Now sorted by amount, Rent comes first: 12,000 / 12 = 1,000 and 1,200 / 12 = 100. The chart
    // takes the actual amounts, not the 950 budgeted for Rent.
    EXPECT_EQ(host.graphPoints.values, (std::vector<double>{1000, 100}));
}

// The two balances are coloured independently: 1,000 - 1,500 is negative and turns red, while the
// budgeted 2,000 - 1,500 is positive and stays black.
TEST_F(BudgetWindowTest, ANegativeNetBalanceIsRed) {
    addIncome({"Salary", "1000", "1", "2000"});
    addExpense({"Rent", "1500", "1", "1500"});
    // The minus sign stands between the currency symbol and the digits.
    EXPECT_EQ(label("NetBalance"), r("$-500.00", 12));
    EXPECT_EQ(label("Label7"), QStringLiteral("Annual Net Balance"));
    EXPECT_EQ(find<QLabel>("NetBalance")->palette().color(QPalette::WindowText), QColor(176, 0, 0));
    EXPECT_EQ(find<QLabel>("NetBalanceBgt")->palette().color(QPalette::WindowText),
              QColor(Qt::black));
}

TEST_F(BudgetWindowTest, QuickHelpOpensAndClosesOverTheGrids) {
    addIncome({"Salary", "1000", "12", "1000"});
    click("Help2");
    auto* help = find<QuickHelpPanel>("HelpTxt");
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(button("Help2")->text(), QStringLiteral("Close &Help"));
    EXPECT_EQ(focused(), help);
    // The help text uses CR LF line ends, while toPlainText gives plain LF. The replace in the
    // next statement changes this copy in place, and the later comparison after typing relies on
    // that.
    QString expected = budgetHelpText();
    EXPECT_EQ(help->toPlainText(), expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(help->toPlainText().startsWith(
        QStringLiteral("Background Color: Input boxes are yellow, records white and results "
                       "green.\n\n    Annual Income or Annual Expenses\n\n")));
    EXPECT_TRUE(
        help->toPlainText().endsWith(QStringLiteral("Press the F1 key for more information.\n\n") +
                                     QString(25, u' ') + QStringLiteral("End")));
    // The panel has the focus, so the keys do reach it; the text must not change.
    QTest::keyClicks(help, "abc");
    EXPECT_EQ(help->toPlainText(), expected);
    EXPECT_TRUE(button("Ptr2")->isEnabled());

    click("Help2");
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(button("Help2")->text(), QStringLiteral("Quick &Help"));
    EXPECT_EQ(row("BGrid1", 1)[1], QStringLiteral("Salary"));  // the records stay
}

// Cancel, Escape and closing the question all mean staying, with the records kept. Don't Save
// leaves, and it empties the budget and both entries.
TEST_F(BudgetWindowTest, ExitAsksAboutUnsavedRecords) {
    addIncome({"Salary", "1000", "12", "1000"});
    for (const SaveReply stay : {SaveReply::Cancel, SaveReply::Escape, SaveReply::Close}) {
        answerSaveQuestion(stay);
        click("ExitBudget");
    }
    EXPECT_EQ(host.exits, 0);
    EXPECT_EQ(questions[0], QStringLiteral("The budget has changes that are not saved. Save them "
                                           "before leaving?"));
    EXPECT_EQ(incomes(), 1);

    answerSaveQuestion(SaveReply::DontSave);
    click("ExitBudget");
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(incomes(), 0);
    EXPECT_EQ(budgetChanged(), 0);
    EXPECT_TRUE(host.lastFileNames().of(kFileKindBudget).isEmpty());
    EXPECT_FALSE(window->budget().hasRecords());
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(figure(i), Money()) << i;
    EXPECT_TRUE(window->close());  // left already: no second question
}

// No dialog answer is queued, so the exit has to go through without a question.
TEST_F(BudgetWindowTest, ExitWithoutRecordsOrChangesAsksNothing) {
    click("ExitBudget");
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(budgetChanged(), 0);
}

// Closing the window follows the same rule as the exit button: close() returns false when the user
// cancels, and true once the changes are given up or there are none.
TEST_F(BudgetWindowTest, ClosingTheWindowAsksOnlyAboutChangedRecords) {
    addIncome({"Salary", "1000", "12", "1000"});
    answerSaveQuestion(SaveReply::Cancel);
    EXPECT_FALSE(window->close());
    answerSaveQuestion(SaveReply::DontSave);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(incomes(), 0);

    openWindow();
    addIncome({"Salary", "1000", "12", "1000"});
    // Marks the budget as saved without writing a file, so the close that follows has records but
    // no changes.
    window->budget().setSavedAs(QString());  // as after a save: nothing to ask about
    EXPECT_TRUE(window->close());
    EXPECT_EQ(incomes(), 0);
    // Both questions came from the first window; closing the second one added none.
    EXPECT_EQ(questions.size(), 2U);
}

// Checks the hand-over between container and planner: the menu is gone while the budget is open, a
// cancelled close keeps the budget, and leaving it brings the menu back.
TEST(BudgetInContainer, TheMenuOpensItAndClosingTheProgramAsksAboutItsRecords) {
    ModalScripts::setEnabled(true);
    PlannerFactories factories;
    // The budget is the one planner this test opens, so it is the one factory filled in.
    factories.budget = createBudgetWindow;
    ShownContainer shown(factories);
    MDIContainer& container = shown.container;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&container));

    auto* budget = qobject_cast<BudgetWindow*>(shown.openFromMenu("ToBudget"));
    ASSERT_NE(budget, nullptr);
    EXPECT_EQ(container.windowTitle(), QStringLiteral("Budget"));
    EXPECT_EQ(container.menu(), nullptr);
    // The budgeted amount is left out on purpose of brevity: an empty box counts as zero and does
    // not stop the Add.
    const std::pair<const char*, const char*> typed[] = {
        {"InIncDesc", "Salary"}, {"InIncAmt", "100"}, {"InIncFreq", "12"}};
    for (const auto& [name, keys] : typed) {
        auto* box = child<EntryBox>(*budget, name);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, keys);
    }
    QTest::mouseClick(child<QPushButton>(*budget, "AddIncome1"), Qt::LeftButton);
    ASSERT_EQ(budget->budget().count(BudgetList::Income), 1);
    // A QPointer turns null when its object is destroyed. The plain pointer would dangle after the
    // exit, so the final check goes through this one.
    const QPointer<BudgetWindow> left = budget;

    int asked = 0;
    ModalScripts::push([&asked](QDialog& dialog) {
        ++asked;
        answerSaveChanges(dialog, SaveReply::Cancel);
    });
    // The container has to pass the planner's refusal on: Cancel in the budget's question stops
    // the whole program from closing.
    EXPECT_FALSE(container.close());  // Cancel: the budget stays
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(container.planner(), budget);

    ModalScripts::push([&asked](QDialog& dialog) {
        ++asked;
        answerSaveChanges(dialog, SaveReply::DontSave);
    });
    QTest::mouseClick(child<QPushButton>(*budget, "ExitBudget"), Qt::LeftButton);
    // The window is replaced by the menu after the click has been handled, so the checks wait
    // until the container has settled.
    shown.settle();
    EXPECT_EQ(asked, 2);
    EXPECT_NE(container.menu(), nullptr);
    EXPECT_EQ(container.planner(), nullptr);
    EXPECT_TRUE(left.isNull());  // the window and its budget are gone
    // Both queued answers were used up, so no expected question failed to appear.
    EXPECT_EQ(ModalScripts::pending(), 0);
}
