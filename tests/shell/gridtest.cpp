/*
 * Drives a Grid in a shown window with simulated mouse and key events and checks its texts,
 * selection, signals, clipboard output and screen reader answers. The fixture builds the same
 * small table afresh for each test, with texts that name their own row and column. Two row counts
 * run side by side: Grid's own calls and signals count the heading as row 0, while model indexes
 * start at the first body row, so grid row r is model row r - 1. Moving the cell with selectCell
 * or fillRange is expected to be silent, while clicks and arrow keys emit currentCellChanged.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "grid.h"
#include "gridmodel.h"
#include "placement.h"

namespace {

// A shown window with an entry line and a 6-row (heading included) by 3-column grid.
class GridTest : public ::testing::Test {
protected:
    // The window is the parent of the layout, the line and the grid and deletes them, so the plain
    // pointers need no clean-up. The line is created before the grid, which puts it first in the
    // Tab order; the focus test relies on that.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        line = new QLineEdit(&window);
        grid = new Grid(&window);
        grid->setObjectName(QStringLiteral("TestGrid"));
        grid->setAccessibleName(QStringLiteral("Test table"));
        layout->addWidget(line);
        layout->addWidget(grid);
        grid->setRowCount(6);
        grid->setColumnCount(3);
        for (int c = 0; c < 3; ++c) {
            grid->setText(0, c, QStringLiteral("Head %1").arg(c));
            for (int r = 1; r < 6; ++r) grid->setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
        }
        window.resize(500, 400);
        window.show();
        // A fatal failure here keeps the test body from running, so no test clicks into a window
        // that has no geometry on screen yet.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Takes a grid row, so the first body row is 1. The click goes to the viewport because
    // visualRect answers in viewport coordinates, and the cell must be scrolled into view for its
    // centre to be hit.
    void click(int row, int column) {
        const QModelIndex index = grid->model()->index(row - 1, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    QWidget window;
    QLineEdit* line = nullptr;
    Grid* grid = nullptr;
};

}  // namespace

TEST_F(GridTest, HeadingRowIsTheCentredHeaderAndBodyRowsFollow) {
    EXPECT_EQ(grid->rowCount(), 6);
    EXPECT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->model()->rowCount(), 5);
    QAbstractItemModel* model = grid->model();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Head 1"));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignCenter);
    EXPECT_EQ(model->index(0, 2).data().toString(), QStringLiteral("r1c2"));
    EXPECT_EQ(grid->text(5, 1), QStringLiteral("r5c1"));
    EXPECT_EQ(grid->text(0, 0), QStringLiteral("Head 0"));
    EXPECT_EQ(grid->text(6, 0), QString());    // out of range reads empty
    grid->setText(9, 9, QStringLiteral("x"));  // and writes nothing
    EXPECT_TRUE(grid->verticalHeader()->isHidden());
}

TEST_F(GridTest, AlignmentsAreKeptPerColumn) {
    grid->setColumnAlignment(0, Qt::AlignLeft);
    grid->setColumnAlignment(1, Qt::AlignHCenter);
    grid->setColumnAlignment(2, Qt::AlignRight);
    // Only the horizontal part is compared, since the model may add a vertical flag to the same
    // value. The headings stay centred whatever their column's alignment is.
    const Qt::Alignment expected[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int c = 0; c < 3; ++c) {
        const auto alignment =
            grid->model()->index(3, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, expected[c]) << c;
        EXPECT_EQ(grid->model()
                      ->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole)
                      .value<Qt::Alignment>(),
                  Qt::AlignCenter);
    }
}

TEST_F(GridTest, WidthsAreTheStandardWidthPlusTwips) {
    // Read before any width is set, as the figure that the twips are added to. A negative value
    // narrows the column: -300 gives the standard width less twipsToPixels(300).
    const int standard = grid->horizontalHeader()->defaultSectionSize();
    grid->setColumnWidthTwips(0, 0);
    grid->setColumnWidthTwips(1, 720);
    grid->setColumnWidthTwips(2, -300);
    EXPECT_EQ(grid->columnWidth(0), standard);
    EXPECT_EQ(grid->columnWidth(1), standard + twipsToPixels(720));
    EXPECT_EQ(grid->columnWidth(2), standard - twipsToPixels(300));
    // Widths survive a change of the column count.
    grid->setColumnCount(4);
    EXPECT_EQ(grid->columnWidth(1), standard + twipsToPixels(720));
    EXPECT_EQ(grid->columnWidth(3), standard);
}

// A window's grid table sets every column at once; an empty heading keeps the one shown.
TEST_F(GridTest, ColumnsComeFromTheWindowsTable) {
    const int standard = grid->horizontalHeader()->defaultSectionSize();
    // The table has four entries for a grid of three columns, so the call must also raise the
    // column count. The first entry names no heading and so leaves "Head 0" in place.
    grid->setColumns({{0, Qt::AlignLeft},
                      {720, Qt::AlignHCenter, QStringLiteral("Amount")},
                      {-300, Qt::AlignRight, QStringLiteral("Value")},
                      {150, Qt::AlignRight, QStringLiteral("Added")}});
    ASSERT_EQ(grid->columnCount(), 4);
    const int widths[] = {standard, standard + twipsToPixels(720), standard - twipsToPixels(300),
                          standard + twipsToPixels(150)};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight,
                                        Qt::AlignRight};
    const char* headings[] = {"Head 0", "Amount", "Value", "Added"};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(grid->columnWidth(c), widths[c]) << c;
        const auto alignment =
            grid->model()->index(3, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
        EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, alignments[c]) << c;
        EXPECT_EQ(grid->text(0, c), QString::fromLatin1(headings[c])) << c;
    }
    EXPECT_EQ(grid->text(2, 1), QStringLiteral("r2c1"));  // the body stays
}

TEST_F(GridTest, HeadingHeightFollowsTwips) {
    grid->setHeadingHeightTwips(600);
    // The header takes its new height when the pending layout events are handled, so they are run
    // before it is measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->horizontalHeader()->height(), twipsToPixels(600));
}

TEST_F(GridTest, RowCountsChangeAnyTimeAndKeepTexts) {
    // Three rows with the heading leave grid rows 0 to 2, so row 2 keeps its text and row 3 is out
    // of range and reads empty.
    grid->setRowCount(3);
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->text(2, 2), QStringLiteral("r2c2"));
    EXPECT_EQ(grid->text(3, 0), QString());
    // 2201 rows less the heading make 2200 model rows, and the last of them is grid row 2200.
    grid->setRowCount(2201);
    EXPECT_EQ(grid->model()->rowCount(), 2200);
    EXPECT_EQ(grid->text(2200, 1), QString());
    grid->setText(2200, 1, QStringLiteral("last"));
    EXPECT_EQ(grid->text(2200, 1), QStringLiteral("last"));
    EXPECT_EQ(grid->text(1, 0), QStringLiteral("r1c0"));
    // Dropping to two columns leaves columns 0 and 1 with their texts, while column 2 now reads
    // empty, as a row out of range does.
    grid->setColumnCount(2);
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("r1c1"));
    EXPECT_EQ(grid->text(0, 1), QStringLiteral("Head 1"));
    EXPECT_EQ(grid->text(1, 2), QString());
}

TEST_F(GridTest, FillingTheBodyWithBlanksLeavesTheHeadings) {
    grid->fillRange(1, 0, 5, 2, QString());
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(grid->text(0, c), QStringLiteral("Head %1").arg(c));
        for (int r = 1; r < 6; ++r) EXPECT_EQ(grid->text(r, c), QString()) << r << c;
    }
    // Filling also selects the range: 5 body rows by 3 columns are 15 cells.
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 15);
}

TEST_F(GridTest, FillRangeSelectsAndFillsOnlyTheRange) {
    grid->fillRange(4, 2, 2, 1, QStringLiteral("-"));  // bounds in either order
    for (int r = 1; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            // The corners (4, 2) and (2, 1) are put in order as rows 2 to 4 and columns 1 to 2,
            // which makes six cells. The same six must be both filled and selected.
            const bool inside = r >= 2 && r <= 4 && c >= 1;
            EXPECT_EQ(grid->text(r, c) == QStringLiteral("-"), inside) << r << c;
            EXPECT_EQ(grid->selectionModel()->isSelected(grid->model()->index(r - 1, c)), inside);
        }
    }
    // The current cell is the top left corner of the ordered range, not the first corner passed
    // in.
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);

    grid->clearBody();
    EXPECT_EQ(grid->text(3, 1), QString());
    EXPECT_EQ(grid->text(1, 0), QString());
    EXPECT_EQ(grid->text(0, 2), QStringLiteral("Head 2"));
}

TEST_F(GridTest, SelectCellReducesTheSelectionQuietly) {
    QSignalSpy changed(grid, &Grid::currentCellChanged);
    EXPECT_FALSE(grid->hasSelection());
    grid->fillRange(1, 0, 5, 2, QString());
    // The 15 cells selected by the fill shrink to this one, which also becomes the current cell.
    grid->selectCell(1, 0);
    EXPECT_TRUE(grid->hasSelection());
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 0);
    grid->selectCell(4, 2);
    EXPECT_EQ(grid->currentRow(), 4);
    EXPECT_EQ(grid->currentColumn(), 2);
    // Neither the fill nor the two selectCell calls may emit, so a handler of currentCellChanged
    // hears of the user's moves and not of the program's own.
    EXPECT_EQ(changed.count(), 0);
    grid->selectCell(0, 0);  // the heading row is not a cell
    EXPECT_FALSE(grid->hasSelection());
}

TEST_F(GridTest, ClicksReportTheCellAndMoveTheCurrentCell) {
    QSignalSpy clicked(grid, &Grid::cellClicked);
    QSignalSpy changed(grid, &Grid::currentCellChanged);
    click(3, 1);
    // The count is asserted before the arguments are read, because indexing an empty spy would
    // crash the test instead of failing it.
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), 3);
    EXPECT_EQ(clicked[0][1].toInt(), 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toInt(), 3);
    EXPECT_EQ(changed[0][1].toInt(), 1);
    EXPECT_EQ(grid->currentRow(), 3);
    click(3, 1);  // the same cell again: a click, no change of cell
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(GridTest, ArrowKeysAndSentDownArrowMoveTheCurrentCell) {
    grid->setFocus();
    grid->selectCell(2, 1);
    QSignalSpy changed(grid, &Grid::currentCellChanged);
    QSignalSpy keys(grid, &Grid::keyPressed);
    struct Step {
        Qt::Key key;
        int row;
        int column;
    };
    // The steps walk a square from (2, 1) and end where they began. Each one changes the cell, so
    // four keys give four changes.
    const Step steps[] = {
        {Qt::Key_Down, 3, 1}, {Qt::Key_Right, 3, 2}, {Qt::Key_Up, 2, 2}, {Qt::Key_Left, 2, 1}};
    for (const Step& step : steps) {
        QTest::keyClick(grid, step.key);
        EXPECT_EQ(grid->currentRow(), step.row);
        EXPECT_EQ(grid->currentColumn(), step.column);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last()[0].toInt(), step.row);
        EXPECT_EQ(changed.last()[1].toInt(), step.column);
    }
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(keys.count(), 4);

    // Moves from (2, 1) to (3, 1) as a pressed key would: it adds a fifth change of cell and is
    // reported through keyPressed as well.
    grid->sendDownArrow();
    EXPECT_EQ(grid->currentRow(), 3);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(keys.last()[0].toInt(), int(Qt::Key_Down));
}

TEST_F(GridTest, TypedCharactersAndKeysAreReportedNotEdited) {
    grid->setFocus();
    grid->selectCell(2, 0);
    QSignalSpy typed(grid, &Grid::characterTyped);
    QSignalSpy keys(grid, &Grid::keyPressed);
    QSignalSpy changed(grid, &Grid::currentCellChanged);
    QTest::keyClicks(grid, "7.r");  // an "r" must not jump to a row starting with r
    ASSERT_EQ(typed.count(), 3);
    EXPECT_EQ(typed[0][0].value<QChar>(), QChar(u'7'));
    EXPECT_EQ(typed[1][0].value<QChar>(), QChar(u'.'));
    EXPECT_EQ(typed[2][0].value<QChar>(), QChar(u'r'));
    QTest::keyClick(grid, Qt::Key_Delete);
    QTest::keyClick(grid, Qt::Key_Backspace);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(typed.count(), 3);
    // The three typed characters are reported as key presses too, so the counts are 3 + 3 and
    // Delete, Backspace and Return sit at places 3 to 5. Those three keys add nothing to
    // characterTyped.
    ASSERT_EQ(keys.count(), 6);
    EXPECT_EQ(keys[3][0].toInt(), int(Qt::Key_Delete));
    EXPECT_EQ(keys[4][0].toInt(), int(Qt::Key_Backspace));
    EXPECT_EQ(keys[5][0].toInt(), int(Qt::Key_Return));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(grid->text(2, 0), QStringLiteral("r2c0"));
    EXPECT_EQ(grid->currentRow(), 2);
}

TEST_F(GridTest, GettingTheFocusIsReported) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The focus has to start outside the grid, so that the Tab key below is what brings it in and
    // the reason reported is TabFocusReason.
    line->setFocus();
    QSignalSpy gained(grid, &Grid::focusGained);
    QSignalSpy changed(grid, &Grid::currentCellChanged);
    QTest::keyClick(line, Qt::Key_Tab);
    EXPECT_TRUE(grid->hasFocus());
    ASSERT_EQ(gained.count(), 1);
    EXPECT_EQ(gained.at(0).at(0).value<Qt::FocusReason>(), Qt::TabFocusReason);
    EXPECT_EQ(changed.count(), 0);  // the first cell made current on entry is no user move
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), 0);
    // Tab leaves the grid again instead of moving between cells.
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_FALSE(grid->hasFocus());
}

TEST_F(GridTest, CellsAndHeadingsAreReadableByScreenReaders) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Test table"));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 5);
    EXPECT_EQ(cells->columnCount(), 3);
    // The accessible table counts body rows from 0, as the model does, so its row 1 is grid row 2.
    QAccessibleInterface* cell = cells->cellAt(1, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("r2c2"));
    EXPECT_EQ(cells->columnDescription(1), QStringLiteral("Head 1"));
    EXPECT_EQ(grid->model()->index(1, 2).data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("r2c2"));
    // A cell is read with its column's heading: a blank heading reads the one set for
    // screen readers, a shown heading its own text.
    grid->setText(0, 2, QString());
    // Column 2 was blanked just before, so its cells are announced under "Value". Column 1 still
    // shows "Head 1", and the spoken heading set for it must not be used.
    grid->setSpokenHeading(2, QStringLiteral("Value"));
    grid->setSpokenHeading(1, QStringLiteral("Unused"));
    for (const auto& [column, heading] : {std::pair{2, "Value"}, std::pair{1, "Head 1"}}) {
        QAccessibleInterface* read = cells->cellAt(1, column);
        ASSERT_NE(read, nullptr);
        const QList<QAccessibleInterface*> headers =
            read->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1) << column;
        EXPECT_EQ(headers.front()->text(QAccessible::Name).toStdString(), heading) << column;
        // Qt makes the heading cells afresh for each question and leaves them to the asker.
        for (QAccessibleInterface* header : headers) {
            // Deleting goes by id, and registering an interface is what yields its id.
            QAccessible::deleteAccessibleInterface(
                QAccessible::registerAccessibleInterface(header));
        }
    }
}

TEST_F(GridTest, FixedFirstColumnIsDrawnLikeTheHeadings) {
    // A background answered by the model marks a cell as drawn like a heading. No cell has one
    // until the column is fixed, and afterwards column 0 has it and column 1 does not.
    EXPECT_FALSE(grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    grid->setFixedFirstColumn(true);
    EXPECT_TRUE(grid->model()->index(0, 0).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(grid->model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    // It stays a cell the keyboard reaches.
    grid->setFocus();
    grid->selectCell(1, 1);
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(grid->currentColumn(), 0);
}

TEST_F(GridTest, CtrlCCopiesTheSelectionUnderItsHeadingsAsTabSeparatedLines) {
    grid->setText(0, 1, QStringLiteral("  Head   one "));
    grid->setText(3, 2, QStringLiteral("      1,234.50"));
    grid->setFocus();
    // This leaves rows 2 to 3 of columns 1 to 2 selected. The texts written next replace each "x"
    // and do not disturb the selection, so the copy takes exactly these four cells.
    grid->fillRange(2, 1, 3, 2, QStringLiteral("x"));
    grid->setText(2, 1, QStringLiteral("  .50"));
    grid->setText(3, 1, QStringLiteral("r3c1"));
    grid->setText(2, 2, QStringLiteral("r2c2"));
    grid->setText(3, 2, QStringLiteral("      1,234.50"));
    QGuiApplication::clipboard()->clear();
    // Headings of the selected columns come first, then one line per row, with tabs between cells
    // and a line break after each row. Blanks are trimmed at the ends and runs inside are reduced
    // to one: "  Head   one " becomes "Head one" and "  .50" becomes ".50".
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // The aligning blanks go, so a spreadsheet reads one figure per cell.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Head one\tHead 2\n.50\tr2c2\nr3c1\t1,234.50\n"));
    // Copying changes neither the cells nor the selection.
    EXPECT_EQ(grid->text(3, 2), QStringLiteral("      1,234.50"));
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 4);
}

TEST_F(GridTest, CtrlASelectsTheWholeTableAndBlankRowsAtTheEndAreLeftOut) {
    grid->setRowCount(9);  // rows 6 to 8 stay blank
    grid->setText(4, 1, QString());
    grid->setFocus();
    grid->selectCell(2, 1);
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    // Nine rows less the heading are 8 body rows, blank ones included, by 3 columns. The selection
    // covers them all; only the copied text leaves the blank rows out.
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 8 * 3);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    // The blank cell in row 4 keeps its place as two tabs in a row, so the figures after it stay
    // in their column. Rows 6 to 8 are blank to the end of the table and give no lines.
    const QString expected = QStringLiteral(
        "Head 0\tHead 1\tHead 2\n"
        "r1c0\tr1c1\tr1c2\nr2c0\tr2c1\tr2c2\nr3c0\tr3c1\tr3c2\n"
        "r4c0\t\tr4c2\nr5c0\tr5c1\tr5c2\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(grid->tableText(), expected);
}

TEST_F(GridTest, ContextMenuOffersCopyAndCopyTable) {
    grid->selectCell(5, 0);
    // The test owns the menu and deletes it before the window goes; a QObject destroyed ahead of a
    // parent removes itself from that parent, so it is not deleted twice.
    std::unique_ptr<QMenu> menu(grid->createContextMenu(&window));
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Copy"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("Copy Table"));
    EXPECT_TRUE(actions[0]->isEnabled());
    actions[0]->trigger();
    // Even a single cell is copied under its own column's heading.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Head 0\nr5c0\n"));
    actions[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), grid->tableText());
    EXPECT_TRUE(grid->tableText().startsWith(QStringLiteral("Head 0\tHead 1\tHead 2\nr1c0\t")));

    // With nothing selected only the whole table can be copied.
    grid->selectionModel()->clearSelection();
    menu.reset(grid->createContextMenu(&window));
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
}

TEST_F(GridTest, TheMenuKeyOpensTheContextMenuAtTheCurrentCell) {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->selectCell(2, 1);
    // What the menu key (or Shift+F10) sends to the focused control.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), grid->mapToGlobal(QPoint()));
    // The grid has to return from this event with its menu still open. A handler that waited for
    // the menu to close would hold the test here, before it could look for the popup.
    QApplication::sendEvent(grid, &event);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu != nullptr;
    }));
    EXPECT_EQ(menu->objectName(), QStringLiteral("GridMenu"));
    const QRect cell = grid->visualRect(grid->currentIndex());
    // The event carries the grid's top left corner as its position, yet the menu is expected at
    // the middle of the current cell. That centre is in viewport coordinates, so the viewport does
    // the mapping.
    EXPECT_EQ(menu->pos(), grid->viewport()->mapToGlobal(cell.center()));
    // An open popup would keep grabbing input, so it is closed before the fixture goes.
    menu->close();
}
