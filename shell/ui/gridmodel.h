#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

// The texts of a grid in one flat vector, row by row. Grid row 0 is the heading row,
// shown as the horizontal header; grid rows 1.. are model rows 0.., so model row r
// is grid row r + 1. Columns are the same in both.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);

    // Grid counts, the heading row included; texts that stay in range are kept.
    void setGridRowCount(int rows);
    void setGridColumnCount(int columns);
    int gridRowCount() const { return mRows; }
    int gridColumnCount() const { return mColumns; }

    // Texts by grid row and column; out of range reads "" and writes nothing.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // Every cell of the grid rectangle (bounds in any order, clipped) gets `text`.
    void fill(int row1, int column1, int row2, int column2, const QString& text);

    // Body texts made only when a cell is shown or read: `source(row, column)` gives the
    // text of a body cell (grid row 1 and down), once; the text is kept. A long table then
    // costs only the cells on screen. Writing a body cell makes every text and ends the
    // source; blanking the whole body just ends it.
    using TextSource = std::function<QString(int row, int column)>;
    void setBodySource(TextSource source);
    // The text colour of a body cell (grid row 1 and down); an invalid colour, or no
    // source, draws it in the grid's own colour.
    using ColourSource = std::function<QColor(int row, int column)>;
    void setBodyColours(ColourSource source);

    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    // The heading a screen reader reads for `column` while its shown heading is blank.
    void setSpokenHeading(int column, const QString& heading);
    // Column 0 drawn like the headings.
    void setFixedFirstColumn(bool fixed);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const QString& bodyText(int row, int column) const;
    void keepSourceTexts();
    void blankBody();

    bool inRange(int row, int column) const {
        return row >= 0 && row < mRows && column >= 0 && column < mColumns;
    }
    QString& cell(int row, int column) {
        return mTexts[static_cast<size_t>(row) * mColumns + column];
    }
    const QString& cell(int row, int column) const {
        return mTexts[static_cast<size_t>(row) * mColumns + column];
    }

    int mRows = 1;
    int mColumns = 0;
    mutable std::vector<QString> mTexts;  // mutable: texts of a source are made when read
    std::vector<Qt::Alignment> mAlignments;
    bool mFixedFirstColumn = false;
    std::vector<QString> mSpokenHeadings;  // by column; empty for none
    TextSource mSource;
    ColourSource mColours;
    mutable std::vector<bool> mMade;         // per cell while a source is set: its text was made
    mutable std::vector<size_t> mMadeCells;  // the cells made, to blank them again quickly
    bool mBodyBlank = true;                  // no body cell holds a text of its own
};
