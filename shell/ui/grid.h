#pragma once

#include <QColor>
#include <QTableView>
#include <functional>
#include <vector>

class GridModel;
class QMenu;

// The program's table control: a table view over one model of texts. Row 0 is the
// heading row (the horizontal header, centred); rows 1.. are the body. Cells are
// addressed by grid row and column; the view never edits them itself, the windows
// do that through the signals below.
class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Counts include heading row 0; texts still in range are kept.
    void setRowCount(int rows);
    void setColumnCount(int columns);
    int rowCount() const;
    int columnCount() const;

    // Column 0 drawn like the headings (a record-number column); it stays reachable
    // by the keyboard and the mouse like any other column.
    void setFixedFirstColumn(bool fixed);
    void setHeadingHeightTwips(int twips);
    // The width every column has before its own change (setColumnWidthTwips).
    void setStandardColumnTwips(int twips);
    // Width of `column`: the standard width plus `deltaTwips` (may be negative).
    void setColumnWidthTwips(int column, int deltaTwips);
    // Alignment of the body cells of `column` (left, centred or right).
    void setColumnAlignment(int column, Qt::Alignment alignment);
    // One column of a window's grid table: its width change, the alignment of its body
    // cells and its heading ("" leaves the heading cell as it is).
    struct Column {
        int deltaTwips;
        Qt::Alignment alignment;
        QString heading = {};
    };
    // The columns from the window's table: their count, widths, alignments and headings.
    void setColumns(const std::vector<Column>& columns);
    // What a screen reader reads as the heading of `column` while it shows none.
    void setSpokenHeading(int column, const QString& heading);

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // Selects the rectangle (bounds in any order) and fills every cell with `text`.
    void fillRange(int row1, int column1, int row2, int column2, const QString& text);
    // Every cell below the heading row blanked.
    void clearBody();
    // Body texts made only for the cells shown or read (GridModel::setBodySource).
    void setBodySource(std::function<QString(int row, int column)> source);
    // Body text colours (GridModel::setBodyColours).
    void setBodyColours(std::function<QColor(int row, int column)> source);
    // Selection reduced to one body cell, which becomes current.
    void selectCell(int row, int column);
    // The current cell; -1 when there is none.
    int currentRow() const;
    int currentColumn() const;
    bool hasSelection() const;
    // As if the user pressed Down (emits keyPressed and currentCellChanged).
    void sendDownArrow();

    // The selected cells, or the whole table, as tab-separated lines for a spreadsheet:
    // the headings of the columns first, then one line per row, each text as shown
    // without its aligning blanks. Blank rows at the end are left out.
    QString selectionText() const;
    QString tableText() const;
    // Those texts put on the clipboard (Ctrl+C, and "Copy" and "Copy Table").
    void copySelection();
    void copyTable();
    // The context menu: "Copy" and "Copy Table"; the caller owns it.
    QMenu* createContextMenu(QWidget* parent);

    GridModel* textModel() const { return mModel; }

Q_SIGNALS:
    void cellClicked(int row, int column);
    // The current cell moved by a click or a key; not emitted by selectCell or fillRange.
    void currentCellChanged(int row, int column);
    // A printable character typed while the grid has the focus.
    void characterTyped(QChar character);
    // Every key pressed while the grid has the focus, with its Qt::Key code.
    void keyPressed(int qtKey);
    // The grid got the focus; by a click (Qt::MouseFocusReason) the click then picks the
    // cell, so a window restoring its remembered cell should not scroll away from it.
    void focusGained(Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString rangeText(int top, int left, int bottom, int right) const;
    void applyColumnWidths();
    // Heading height, row height and column widths for the zoom and the font.
    void applySizes();
    void setCurrentQuietly(const QModelIndex& index);

    GridModel* mModel;
    std::vector<int> mWidthDeltas;  // twips added to the standard width, per column
    int mHeadingTwips = 0;          // 0: the heading row as high as its texts need
    int mStandardTwips = 0;         // 0: Qt's standard section width
    bool mQuiet = false;            // true while the program moves the current cell
};
