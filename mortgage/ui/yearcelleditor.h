#pragma once

#include <QObject>
#include <functional>

#include "money.h"
#include "prepaytyping.h"

class Grid;
class QDialog;
class QPushButton;

// The dialogs with a row for each year share one frame: their size, the grid (read by the
// window's title), the strip along the bottom with "&OK" and "&Erase all" on it, and the
// "Year Number" column beside the column of figures.
struct YearDialogNames {
    const char* dialog;
    const char* grid;
    const char* use;    // "&OK"
    const char* erase;  // "&Erase all"
};
struct YearDialogFrame {
    Grid* grid;
    QPushButton* use;
    QPushButton* erase;
};
YearDialogFrame buildYearDialog(QDialog& dialog, const YearDialogNames& names, const QString& title,
                                const QString& figureHeading);

// Typing figures into the second column of a grid with a row for each year, as the
// additional payments and the renewals take them: the cell last clicked or moved to is
// remembered, Enter moves one row down, Delete (and Backspace in the figure column) sets
// the row's figure to 0, and the characters typed build the figure.
class YearCellEditor : public QObject {
public:
    // `takes` says whether a grid row has a year that takes a figure; `store` keeps a
    // figure and shows it in the cell.
    YearCellEditor(Grid* grid, int decimals, std::function<bool(int row)> takes,
                   std::function<void(int row, Money figure)> store);

    int row() const { return mRow; }

private:
    void remember(int row, int column);
    void keyPressed(int qtKey);
    void characterTyped(QChar character);

    Grid* mGrid;
    std::function<bool(int)> mTakes;
    std::function<void(int, Money)> mStore;
    int mRow = 1;  // the remembered cell
    int mColumn = 1;
    PrePayTyping mTyping;
};
