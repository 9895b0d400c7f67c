/*
 * Shows the net worth statement in two grids and turns keys, buttons and undo steps into changes
 * to one document. A key travels from a grid's signal to keyPressed or typeKey, which apply the
 * typing rules to the sheet, write the cell's new text back and record the statement before and
 * after the change. Typing does not refresh the totals on screen but shows a note, until calculate
 * refills both grids. Each sheet has its own cursor, which follows the grid's current cell and is
 * kept while the focus is elsewhere.
 */
#include "networthwindow.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>

#include "accessiblename.h"
#include "fundcurvalinput.h"
#include "grid.h"
#include "messagebox.h"
#include "messages.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "worthcalculation.h"
#include "worthgridtexts.h"
#include "worthhelp.h"
#include "worthprintout.h"
#include "zoom.h"

namespace {

// The grids' columns: the standard width plus these twips.
constexpr int kNameWidthTwips = 2400;
constexpr int kValueWidthTwips = 920;

// Focus that moved to another control of the program, not away with the window or a popup.
bool isEditEnd(const QFocusEvent* event) {
    // Switching to another program or opening a menu must not count as leaving, or the help panel
    // would close under a user who comes straight back to it.
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

bool isEnter(int qtKey) { return qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter; }

}  // namespace

// The order matters: load fills the grids and labels that buildControls creates, and their
// pointers are null until then.
NetWorthWindow::NetWorthWindow(PersonalSettings& settings, PlannerHost& host, QWidget* parent)
    : PlannerWindow(settings, host, "NetWorthCalc", parent) {
    useDocument(mDocument);
    buildControls();
    load();
}

void NetWorthWindow::buildControls() {
    setTwipsFixedSize(this, 9510, 6825);
    useWindowFont(this);
    // The label's size is set in pixels from its text, so it has to be worked out again when the
    // zoom changes.
    connect(&zoomNotifier(), &ZoomNotifier::zoomChanged, this, &NetWorthWindow::sizeNetLabel);
    WindowControls c(this);
    SheetView& assets = mSheets[0];
    SheetView& liabilities = mSheets[1];
    assets.grid = c.grid("NGrid1", 45, 60, 4680, 5160);
    assets.grid->setAccessibleName(QStringLiteral("Assets"));
    assets.insert =
        c.button(QStringLiteral("&Insert blank line"), "InsertAss", 45, 5280, 1875, 345);
    liabilities.grid = c.grid("NGrid2", 4785, 60, 4680, 5160);
    liabilities.grid->setAccessibleName(QStringLiteral("Liabilities"));
    liabilities.insert =
        c.button(QStringLiteral("Insert &blank line"), "InsertLiab", 4785, 5280, 1875, 345);

    mNetInfo = c.label(QStringLiteral("Changes made, Calculate"), 2085, 5325, 2550, 285, "NetInfo");
    mNetInfo->hide();
    QLabel* caption = c.resultField("Label3", 2085, 5760, 1275, 300);
    caption->setText(QStringLiteral(" Net Worth  ="));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setAccessibleName(spokenCaption(caption->text()));
    mNet = c.resultField("Net", 3360, 5760, 300, 300);
    nameResultField(mNet, spokenCaption(caption->text()));

    QuickHelpPanel* help = c.helpPanel("NTextBox", 0, 2400, 9510, 2820);
    c.strip("Label1", 0, 6300, 9510, 525);
    addButtons({
        {"NExit", QStringLiteral("E&xit to Menu"), 90, 6390, 1455, 375, Role::Exit},
        // A statement on paper adds up: it is calculated first, as Calculate does.
        {"NPrinter", QStringLiteral("To &Printer"), 1680, 6390, 1320, 375, Role::Own,
         [this] {
             calculate();
             print();
         },
         Command::Print},
        {"NHelp", QStringLiteral("Quick &Help"), 3135, 6390, 1455, 375, Role::QuickHelp},
        {"Loadnet", QStringLiteral("&Open File"), 4725, 6390, 1320, 375, Role::Open},
        {"SaveNet", QStringLiteral("&Save File"), 6180, 6390, 1320, 375, Role::Save},
        {"NCalc", QStringLiteral("&Calculate"), 7635, 6390, 1320, 375, Role::Calculate},
    });
    // The panel lies over the grids' lower part and leaves them as they are.
    useHelpPanel(help);

    // The slots below capture references to the elements of mSheets, a fixed array inside the
    // window, so they stay valid for as long as the window exists. Copying a view instead would
    // give each slot a cursor of its own, and typing would lose its place.
    for (SheetView& view : mSheets) {
        Grid* grid = view.grid;
        connect(grid, &Grid::currentCellChanged, this,
                [this, &view](int row, int column) { cellChanged(view, row, column); });
        // The remembered cell comes back with the focus; a click picks its own cell.
        connect(grid, &Grid::focusGained, this, [&view](Qt::FocusReason reason) {
            // With a mouse click the grid selects the clicked cell itself; going back to the
            // remembered cell here would override that choice.
            if (reason != Qt::MouseFocusReason) {
                view.grid->selectCell(view.cursor.row, view.cursor.column);
            }
        });
        connect(grid, &Grid::keyPressed, this, [this, &view](int key) { keyPressed(view, key); });
        connect(grid, &Grid::characterTyped, this,
                [this, &view](QChar key) { typeKey(view, key); });
        connect(view.insert, &QPushButton::clicked, this, [this, &view] { insertLine(view); });
        // Both sheets have the button: each is read with the name of its sheet.
        view.insert->setAccessibleDescription(grid->accessibleName());
    }
    setTabChain({assets.grid, assets.insert, liabilities.grid, liabilities.insert, help,
                 button(Role::Exit)});
}

// Call this after the edit, with a copy of the statement taken before it: the state after the
// change is read from the document here. Changes with the same run number are joined, so typing
// "125" into one cell is undone in one step, while the default of -1 stands apart from the typing
// runs, which count up from 0.
void NetWorthWindow::recordChange(const QString& text, NetWorthStatement before, int run) {
    undo().record<NetWorthStatement>(
        text, std::move(before), statement(),
        [this](const NetWorthStatement& earlier) { restore(earlier); }, run);
}

// Puts back a recorded statement, totals included, so it is shown without being calculated again.
// Refilling the grids also empties the typing buffers, which belonged to the replaced text.
void NetWorthWindow::restore(const NetWorthStatement& earlier) {
    mDocument.restore(earlier);
    showCalculated();
    mNetInfo->hide();
    ++mTypingRun;  // what is typed next is a change of its own
}

void NetWorthWindow::load() {
    setPlannerCaption(QStringLiteral("Net Worth Statement"));
    // Comes before showCalculated, which shows the figures it finds and adds up nothing itself.
    mDocument.recalculate();
    for (SheetView& view : mSheets) {
        Grid* grid = view.grid;
        grid->setColumns({{kNameWidthTwips, Qt::AlignLeft}, {kValueWidthTwips, Qt::AlignRight}});
        grid->setRowCount(2);
        // The value column shows no heading; a screen reader names it.
        grid->setSpokenHeading(1, QStringLiteral("Value"));
    }
    showCalculated();
    for (SheetView& view : mSheets) view.grid->selectCell(1, 0);
}

void NetWorthWindow::calculate() {
    mDocument.calculate();
    showCalculated();
    mNetInfo->hide();
}

// Refills both grids and the net worth from the statement as it stands. It changes no figures, so
// callers bring the statement into its final state first.
void NetWorthWindow::showCalculated() {
    WaitCursor busy;
    for (SheetView& view : mSheets) refill(view);
    mNet->setText(netWorthText(statement().netWorth, mSettings.currencySymbol));
    sizeNetLabel();
    refreshCaption();
}

void NetWorthWindow::sizeNetLabel() {
    // adjustSize sets the width and the height from the text, so the fixed height has to follow
    // it.
    mNet->adjustSize();
    mNet->setFixedHeight(twipsToPixels(300));
}

void NetWorthWindow::refill(SheetView& view) {
    const WorthGridTexts texts =
        worthGridTexts(statement().sheet(view.side), view.side, mSettings.currencySymbol);
    Grid* grid = view.grid;
    // Cells with no text are skipped in the loop below, so the old texts must be cleared first or
    // they would remain on screen.
    grid->clearBody();
    grid->setText(0, 0, texts.heading);
    grid->setRowCount(kWorthGridRows);
    for (int row = 1; row < kWorthGridRows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QString& text = texts.cells[static_cast<size_t>(row)][column];
            if (!text.isEmpty()) grid->setText(row, column, text);
        }
    }
    // The rows may have moved up: what is typed next starts the cell afresh.
    view.cursor.buffer.clear();
}

// Moves the cursor to the grid's new current cell and starts a new typing run, so that keys typed
// into different cells are undone separately.
void NetWorthWindow::cellChanged(SheetView& view, int row, int column) {
    ++mTypingRun;
    // Row 0 is the heading, which is not typed into; the cursor stays on the last cell below it.
    if (row < 1) return;
    view.cursor.moveTo(row, column);
}

// Passes on the keys that have a rule of their own; other keys are ignored here, and characters
// reach typeKey through characterTyped.
void NetWorthWindow::keyPressed(SheetView& view, int qtKey) {
    if (isEnter(qtKey)) {
        typeKey(view, QChar(kWorthKeyEnter));
    } else if (qtKey == Qt::Key_Backspace) {
        typeKey(view, QChar(kWorthKeyBackspace));
    } else if (qtKey == Qt::Key_Delete) {
        WorthCursor& cursor = view.cursor;
        // Copied before the call, which edits the sheet in place.
        NetWorthStatement before = statement();
        const bool changed = deleteWorthCell(mDocument.sheetToEdit(view.side), cursor);
        if (changed) recordChange(QStringLiteral("Blank Cell"), std::move(before));
        view.grid->setText(cursor.row, cursor.column, QString());
        // An empty cell, or a total's text, leaves the statement as it was: nothing to save.
        mNetInfo->show();
        if (changed) mDocument.edited();
        refreshCaption();
    }
}

// Runs one key through the typing rules and carries out the outcome. The grid and the undo list
// are touched only when a cell was written; the other outcomes beep, report, move down or do
// nothing.
void NetWorthWindow::typeKey(SheetView& view, QChar key) {
    WorthCursor& cursor = view.cursor;
    const QString shown = view.grid->text(cursor.row, cursor.column);
    // Whether the key changes anything is known only once it has been applied, so the copy is
    // taken for each key and discarded if nothing was written.
    NetWorthStatement before = statement();
    const WorthKeyResult result =
        typeWorthKey(mDocument.sheetToEdit(view.side), cursor, key, shown);
    switch (result.outcome) {
        case WorthKeyResult::Outcome::Dropped:
            return;
        case WorthKeyResult::Outcome::Refused:
            QApplication::beep();
            return;
        case WorthKeyResult::Outcome::RowLimit:
            report(kMsgRowLimit);
            return;
        case WorthKeyResult::Outcome::MoveDown:
            // The cursor is not moved here: cellChanged does that when the grid reports its new
            // current cell, which also empties the buffer.
            view.grid->sendDownArrow();
            return;
        case WorthKeyResult::Outcome::Written:
            view.grid->setText(cursor.row, cursor.column, result.cellText);
            edited();
            recordChange(QStringLiteral("Typing"), std::move(before), mTypingRun);
            return;
    }
}

void NetWorthWindow::edited() {
    mNetInfo->show();
    mDocument.edited();
    refreshCaption();
}

// Asks for a line, offering the cursor's row, and inserts a blank one there. A cancelled question
// or a refused insertion returns before anything is marked as edited or recorded.
void NetWorthWindow::insertLine(SheetView& view) {
    const std::optional<QString> answer = askLineNumber(view.cursor.row);
    if (!answer) return;
    const int line = insertLineNumber(*answer);
    NetWorthStatement before = statement();
    if (!insertBlankLine(mDocument.sheetToEdit(view.side), view.side, line)) return;
    mDocument.edited();
    mDocument.recalculate();
    // Recorded after the recalculation, because the statement holds its totals too; recorded
    // earlier, a redo would bring back the inserted line with the old figures.
    recordChange(QStringLiteral("Insert Blank Line"), std::move(before));
    showCalculated();
}

QString NetWorthWindow::helpText() const { return worthHelpText(); }

QString NetWorthWindow::printJobName() const { return QStringLiteral("Net Worth Statement"); }

void NetWorthWindow::printResults(Printer& printer, const PrintSettings& print) {
    printWorth(statement(), print, printer);
}

void NetWorthWindow::toggleHelp() {
    // The click that took the focus from the panel has closed it already.
    if (mHelpClosed) {
        // Without this flag, a click on the help button meant to close the panel would close it
        // through the loss of focus and then open it again.
        mHelpClosed = false;
        return;
    }
    QuickHelpPanel* panel = helpPanel();
    if (panel->isShown()) {
        panel->closeAndBlank();
    } else {
        panel->showHelp(helpText());
    }
}

// Puts the window back to an empty state. The document is assigned in place, so the object given
// to useDocument remains the same one, and the cursors return to row 1 of the name column with
// nothing typed.
void NetWorthWindow::releaseTables() {
    for (SheetView& view : mSheets) {
        view.grid->clearBody();
        view.cursor = WorthCursor();
    }
    mDocument = NetWorthDocument();
    undo().opened();
    editSession().end();
    files().letGo();
}

// Watches the help panel for the loss of focus and for Enter. Enter is consumed by returning true;
// after a loss of focus the event still goes on to the base class.
bool NetWorthWindow::eventFilter(QObject* watched, QEvent* event) {
    QuickHelpPanel* panel = helpPanel();
    if (watched == panel) {
        // The panel closes itself as soon as the user goes to another control.
        if (event->type() == QEvent::FocusOut && panel->isShown() &&
            isEditEnd(static_cast<QFocusEvent*>(event))) {
            panel->closeAndBlank();
            mHelpClosed = true;
        }
        // Enter is a key typed into the panel like any other.
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
            QApplication::beep();
            return true;
        }
    }
    return PlannerWindow::eventFilter(watched, event);
}

QWidget* createNetWorthWindow(PersonalSettings& settings, PlannerHost& host) {
    return new NetWorthWindow(settings, host);
}
