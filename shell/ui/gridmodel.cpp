/*
 * Holds the texts of a grid and answers the view's questions about text, alignment and colour.
 * Body texts are either stored or made on first reading by a source; both end up in the same flat
 * vector, and bodyText() is the one place where a source is asked. Anything that changes the shape
 * of the table or writes into the body first turns the source into stored texts, so a source has
 * to be set after the table has its size. The private helpers signal nothing; the public methods
 * tell the views.
 */
#include "gridmodel.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace {
constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft;
}

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

// At least the heading row remains. Rows are added and dropped at the end of the flat vector, so
// resizing it keeps the other texts in place. Going from 3 to 5 grid rows inserts model rows 2 to
// 3, and going back removes the same two.
void GridModel::setGridRowCount(int rows) {
    rows = std::max(rows, 1);
    if (rows == mRows) return;
    keepSourceTexts();
    if (rows > mRows) {
        beginInsertRows(QModelIndex(), mRows - 1, rows - 2);
        mRows = rows;
        mTexts.resize(static_cast<size_t>(mRows) * mColumns);
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), rows - 1, mRows - 2);
        mRows = rows;
        mTexts.resize(static_cast<size_t>(mRows) * mColumns);
        endRemoveRows();
    }
}

void GridModel::setGridColumnCount(int columns) {
    columns = std::max(columns, 0);
    if (columns == mColumns) return;
    // The marks in mMade go by flat position, which the new column count would shift, so the
    // source has to be used up first.
    keepSourceTexts();
    // A new row length moves the cells: row 2, column 1 lies at 7 with 3 columns and at 9 with 4.
    // The copy is built while cell() still counts with the old length, and is swapped in between
    // the begin and end calls.
    std::vector<QString> texts(static_cast<size_t>(mRows) * columns);
    const int kept = std::min(columns, mColumns);
    for (int r = 0; r < mRows; ++r) {
        for (int c = 0; c < kept; ++c) texts[static_cast<size_t>(r) * columns + c] = cell(r, c);
    }
    if (columns > mColumns) {
        beginInsertColumns(QModelIndex(), mColumns, columns - 1);
    } else {
        beginRemoveColumns(QModelIndex(), columns, mColumns - 1);
    }
    mTexts = std::move(texts);
    mColumns = columns;
    mAlignments.resize(static_cast<size_t>(columns), kDefaultAlignment);
    // mColumns already holds the new count, so growth is recognised by comparing with `kept`, the
    // smaller of the two counts.
    if (columns > kept) {
        endInsertColumns();
    } else {
        endRemoveColumns();
    }
}

QString GridModel::text(int row, int column) const {
    return inRange(row, column) ? bodyText(row, column) : QString();
}

// Needs a cell in range. Row 0 is always read from the stored texts. A cell is marked as made only
// after the source has returned, so a source must not read its own cell through the model, or it
// would be called without end. The reference holds until the texts are resized or replaced.
const QString& GridModel::bodyText(int row, int column) const {
    const size_t at = static_cast<size_t>(row) * mColumns + column;
    if (row >= 1 && mSource && !mMade[at]) {
        mTexts[at] = mSource(row, column);
        mMade[at] = true;
        mMadeCells.push_back(at);
    }
    return mTexts[at];
}

// Asks the source for all body texts not made yet, which on a long table costs what the source was
// meant to save. Without a source it does nothing.
void GridModel::keepSourceTexts() {
    if (!mSource) return;
    for (int r = 1; r < mRows; ++r) {
        for (int c = 0; c < mColumns; ++c) bodyText(r, c);
    }
    mSource = nullptr;
    mMade.clear();
    mMadeCells.clear();
    mBodyBlank = false;
}

// Clears as little as it can: the made cells under a source, all body cells when texts were
// stored, none when the body is known to be blank. The source is tested first because mBodyBlank
// stays true while one is set, even after texts were made.
void GridModel::blankBody() {
    if (mSource) {
        // Only the texts made since the source was set are in the body.
        for (const size_t at : mMadeCells) mTexts[at].clear();
    } else if (!mBodyBlank) {
        for (int r = 1; r < mRows; ++r) {
            for (int c = 0; c < mColumns; ++c) cell(r, c).clear();
        }
    }
    mSource = nullptr;
    mMade.clear();
    mMadeCells.clear();
    mBodyBlank = true;
}

void GridModel::setBodyColours(ColourSource source) {
    mColours = std::move(source);
    if (mRows > 1 && mColumns > 0) {
        Q_EMIT dataChanged(index(0, 0), index(mRows - 2, mColumns - 1), {Qt::ForegroundRole});
    }
}

// The old source is blanked away before the new one is stored, since blankBody() works from the
// old list of made cells and drops the source. An empty function leaves a blank body.
void GridModel::setBodySource(TextSource source) {
    blankBody();
    mSource = std::move(source);
    // Sized with the heading row included, so that one flat position serves both vectors.
    mMade.assign(mTexts.size(), false);
    if (mRows > 1 && mColumns > 0) {
        Q_EMIT dataChanged(index(0, 0), index(mRows - 2, mColumns - 1),
                           {Qt::DisplayRole, Qt::AccessibleTextRole});
    }
}

void GridModel::setText(int row, int column, const QString& text) {
    if (!inRange(row, column)) return;
    // Writing a heading leaves the source alone. Writing a body cell ends it, even if the text
    // turns out to be the same.
    if (row >= 1) {
        keepSourceTexts();
        mBodyBlank = false;
    }
    QString& target = cell(row, column);
    if (target == text) return;
    target = text;
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    } else {
        const QModelIndex changed = index(row - 1, column);
        Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
    }
}

void GridModel::fill(int row1, int column1, int row2, int column2, const QString& text) {
    const int top = std::max(std::min(row1, row2), 0);
    const int bottom = std::min(std::max(row1, row2), mRows - 1);
    const int left = std::max(std::min(column1, column2), 0);
    const int right = std::min(std::max(column1, column2), mColumns - 1);
    if (top > bottom || left > right) return;
    // A blank fill of the whole body takes the short way through blankBody(), so the source need
    // not make texts that would be thrown away. The test of `bottom` beside it keeps a grid with
    // only a heading row out of that branch.
    const bool wholeBody = top <= 1 && bottom == mRows - 1 && left == 0 && right == mColumns - 1;
    if (bottom >= 1 && wholeBody && text.isEmpty()) {
        blankBody();
        if (top == 0) {
            for (int c = left; c <= right; ++c) cell(0, c).clear();
        }
    } else {
        if (bottom >= 1) {
            keepSourceTexts();
            mBodyBlank = false;
        }
        for (int r = top; r <= bottom; ++r) {
            for (int c = left; c <= right; ++c) cell(r, c) = text;
        }
    }
    if (top == 0) Q_EMIT headerDataChanged(Qt::Horizontal, left, right);
    if (bottom >= 1) {
        // Grid rows 0 to 4 are reported as model rows 0 to 3; the heading row has its own signal
        // above.
        Q_EMIT dataChanged(index(std::max(top, 1) - 1, left), index(bottom - 1, right),
                           {Qt::DisplayRole, Qt::AccessibleTextRole});
    }
}

void GridModel::setColumnAlignment(int column, Qt::Alignment alignment) {
    if (column < 0 || column >= mColumns) return;
    // Only the horizontal part is kept, because data() adds the vertical centring itself.
    mAlignments[static_cast<size_t>(column)] = alignment & Qt::AlignHorizontal_Mask;
    if (mRows > 1) {
        Q_EMIT dataChanged(index(0, column), index(mRows - 2, column), {Qt::TextAlignmentRole});
    }
}

Qt::Alignment GridModel::columnAlignment(int column) const {
    if (column < 0 || column >= mColumns) return kDefaultAlignment;
    return mAlignments[static_cast<size_t>(column)];
}

void GridModel::setFixedFirstColumn(bool fixed) {
    if (fixed == mFixedFirstColumn) return;
    mFixedFirstColumn = fixed;
    if (mRows > 1 && mColumns > 0) {
        Q_EMIT dataChanged(index(0, 0), index(mRows - 2, 0),
                           {Qt::BackgroundRole, Qt::ForegroundRole});
    }
}

// A valid parent has no rows: the table is flat, and Qt asks this way about children of a cell.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mRows - 1;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : mColumns;
}

// Asking for the display text is what makes the text of a source, so painting makes only the cells
// drawn.
QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    const int column = index.column();
    if (!inRange(row, column)) return {};
    switch (role) {
        case Qt::DisplayRole:
            return bodyText(row, column);
        case Qt::AccessibleTextRole:
            // Read without the blanks that align or wrap the text.
            return bodyText(row, column).simplified();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(columnAlignment(column) | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (mFixedFirstColumn && column == 0) return QGuiApplication::palette().button();
            return {};
        case Qt::ForegroundRole:
            // The fixed column comes before the colour source, so its cells keep the heading
            // colours. The source is asked at each reading, and its colours are not stored.
            if (mFixedFirstColumn && column == 0) return QGuiApplication::palette().buttonText();
            if (mColours) {
                if (const QColor colour = mColours(row, column); colour.isValid()) return colour;
            }
            return {};
        default:
            return {};
    }
}

// The column is not checked against the count, so a heading can be given before its column exists.
void GridModel::setSpokenHeading(int column, const QString& heading) {
    if (column < 0) return;
    if (static_cast<size_t>(column) >= mSpokenHeadings.size()) {
        mSpokenHeadings.resize(static_cast<size_t>(column) + 1);
    }
    mSpokenHeadings[static_cast<size_t>(column)] = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= mColumns) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (role) {
        case Qt::DisplayRole:
            return cell(0, section);
        case Qt::AccessibleTextRole: {
            const QString shown = cell(0, section).simplified();
            // The text shown wins; the size check is needed because the spoken headings reach only
            // as far as the last one set.
            if (!shown.isEmpty() || static_cast<size_t>(section) >= mSpokenHeadings.size()) {
                return shown;
            }
            return mSpokenHeadings[static_cast<size_t>(section)];
        }
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
        default:
            return {};
    }
}

// Cells are not marked editable, so a view opens no editor on them.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
