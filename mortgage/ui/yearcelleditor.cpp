/*
 * Lays out the frame shared by the dialogs with a row for each year, and turns a grid's clicks,
 * moves and keys into stored figures. Grid signals feed remember(), which notes the cell and ends
 * the figure being typed; the key handlers then act on that noted cell, not on whatever the grid
 * has selected at the moment. A figure reaches the caller only through mStore, and only after
 * mTakes has accepted the row.
 */
#include "yearcelleditor.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include "grid.h"
#include "placement.h"
#include "windowcontrols.h"
#include "zoom.h"

YearDialogFrame buildYearDialog(QDialog& dialog, const YearDialogNames& names, const QString& title,
                                const QString& figureHeading) {
    dialog.setObjectName(QLatin1String(names.dialog));
    dialog.setWindowTitle(title);
    setTwipsFixedSize(&dialog, 2475, 5310);
    useWindowFont(&dialog);
    WindowControls c(&dialog);
    YearDialogFrame frame;
    frame.grid = c.grid(names.grid, 180, 0, 2115, 4815);
    frame.grid->setAccessibleName(title);
    c.strip("Label1", 15, 4860, 2420, 420);
    frame.use = c.button(QStringLiteral("&OK"), names.use, 120, 4920, 795, 330);
    frame.erase = c.button(QStringLiteral("&Erase all"), names.erase, 1230, 4920, 1110, 330);
    installPlacement(dialog, DialogKind::AdditionalPayments);
    frame.grid->setColumns({{200, Qt::AlignHCenter, QStringLiteral("Year Number")},
                            {490, Qt::AlignRight, figureHeading}});
    frame.grid->setHeadingHeightTwips(480);
    return frame;
}

// The grid becomes the QObject parent, so it deletes the editor along with itself and the captured
// callbacks must stay usable as long as the grid lives.
YearCellEditor::YearCellEditor(Grid* grid, int decimals, std::function<bool(int row)> takes,
                               std::function<void(int row, Money figure)> store)
    : QObject(grid),
      mGrid(grid),
      mTakes(std::move(takes)),
      mStore(std::move(store)),
      mTyping(decimals) {
    mGrid->selectCell(mRow, mColumn);
    connect(mGrid, &Grid::cellClicked, this, &YearCellEditor::remember);
    connect(mGrid, &Grid::currentCellChanged, this, &YearCellEditor::remember);
    // Coming back to the grid selects the remembered cell again, so typing continues where it left
    // off.
    connect(mGrid, &Grid::focusGained, this, [this] { mGrid->selectCell(mRow, mColumn); });
    connect(mGrid, &Grid::keyPressed, this, &YearCellEditor::keyPressed);
    connect(mGrid, &Grid::characterTyped, this, &YearCellEditor::characterTyped);
}

void YearCellEditor::remember(int row, int column) {
    // Row 0 and negative rows are passed over, so mRow stays at 1 or more and the callbacks are
    // not asked about a heading.
    if (!mGrid->hasSelection() || row < 1) return;
    mRow = row;
    mColumn = column;
    // Another cell starts a new figure; without this, digits typed there would extend the previous
    // cell's figure.
    mTyping.clear();
}

void YearCellEditor::keyPressed(int qtKey) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        mGrid->sendDownArrow();
        return;
    }
    if (qtKey != Qt::Key_Delete && qtKey != Qt::Key_Backspace) return;
    mGrid->selectCell(mRow, mColumn);
    // The typed characters are dropped even when nothing is cleared below, so the next digit
    // starts a new figure.
    mTyping.clear();
    // Delete clears the figure of the remembered row, Backspace only in the figure column.
    const bool clears = qtKey == Qt::Key_Delete || mColumn == 1;
    if (clears && mTakes(mRow)) mStore(mRow, Money());
}

void YearCellEditor::characterTyped(QChar character) {
    // Typing outside the figure column is dropped without a beep, and so is a double quote.
    if (character == u'"' || mColumn != 1) return;
    if (!mTakes(mRow)) {
        QApplication::beep();  // no year of the term here
        return;
    }
    switch (mTyping.type(character)) {
        case PrePayTyping::Outcome::Refused:
            QApplication::beep();
            return;
        case PrePayTyping::Outcome::Ignored:
            return;
        case PrePayTyping::Outcome::Added:
            break;
    }
    mGrid->selectCell(mRow, mColumn);
    // The figure is stored after each accepted character, so there is no later step that commits
    // it when the cell is left.
    mStore(mRow, mTyping.amount());
}
