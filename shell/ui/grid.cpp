/*
 * Shows a table of texts and turns mouse and key input into signals in grid coordinates, where
 * body row r is model row r - 1. Texts, alignments and colours are passed through to the model;
 * the view itself keeps the sizes in twips and works out the pixels again when the zoom changes.
 * Selecting, filling and resizing from the program set mQuiet around the move of the current cell,
 * and currentChanged reports nothing meanwhile. The column count has to be set before widths and
 * alignments, which ignore a column that does not exist yet.
 */
#include "grid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <algorithm>

#include "fittedfont.h"
#include "gridmodel.h"
#include "placement.h"
#include "zoom.h"

namespace {

// A horizontal header whose height can be set exactly, lower than its texts need too.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    // A height of 0 gives the header back its natural height, because sizeHint() then leaves Qt's
    // value alone.
    void setFixedHeightPixels(int pixels) {
        mHeight = pixels;
        updateGeometry();
    }
    QSize sizeHint() const override {
        QSize size = QHeaderView::sizeHint();
        if (mHeight > 0) size.setHeight(mHeight);
        return size;
    }

private:
    int mHeight = 0;
};

// Draws a cell text wider than its column in a smaller size, so a long figure shows
// whole instead of losing its last digits to an ellipsis.
class FittingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Runs for each cell drawn, so the shrinking follows the current column width without any
    // stored state. With a focus margin of 2 pixels the two sides take 2 * (2 + 1) = 6, and a cell
    // 80 pixels wide leaves 80 - 6 - 1 = 73 for the text.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->rect.width() <= 0) return;  // measured without a cell
        const QWidget* view = option->widget;
        const QStyle* style = view != nullptr ? view->style() : QApplication::style();
        const int margins =
            2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, option, view) + 1);
        // One pixel spare: the text is laid out in fractions and drawn rounded up.
        option->font =
            fittedFont(option->font, option->text.trimmed(), option->rect.width() - margins - 1);
        // The metrics were taken from the unshrunk font; left as they were, the text would still
        // be measured as too wide and get its ellipsis.
        option->fontMetrics = QFontMetrics(option->font);
    }
};

}  // namespace

// The header has to be replaced before applySizes() runs, since that casts horizontalHeader() to
// GridHeader.
Grid::Grid(QWidget* parent) : QTableView(parent), mModel(new GridModel(this)) {
    auto* header = new GridHeader(this);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setAccessibleName(tr("Headings"));
    setHorizontalHeader(header);
    setModel(mModel);
    setItemDelegate(new FittingDelegate(this));

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setFocusPolicy(Qt::StrongFocus);

    // Fires on a click on the cell that is already current too, where currentCellChanged stays
    // silent.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) Q_EMIT cellClicked(index.row() + 1, index.column());
    });
    connect(&zoomNotifier(), &ZoomNotifier::zoomChanged, this, &Grid::applySizes);
    applySizes();
}

// The order matters: the default section size is set before applyColumnWidths() reads it back, and
// updateGeometries() comes last so that the view takes up the new header height. The row margin is
// rounded to whole pixels: at zoom 1.25 it is 6 * 1.25 + 0.5 = 8, so a font 16 pixels high gives
// rows of 24.
void Grid::applySizes() {
    // A row is as high as the text and a margin that grows with the zoom.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() +
                                            static_cast<int>(6 * zoomFactor() + 0.5));
    auto* header = static_cast<GridHeader*>(horizontalHeader());
    header->setFixedHeightPixels(mHeadingTwips > 0 ? twipsToPixels(mHeadingTwips) : 0);
    if (mStandardTwips > 0) header->setDefaultSectionSize(twipsToPixels(mStandardTwips));
    applyColumnWidths();
    updateGeometries();
}

// Removing rows can make Qt move the current cell to a surviving row; mQuiet keeps that from being
// reported as a move by the user.
void Grid::setRowCount(int rows) {
    mQuiet = true;
    mModel->setGridRowCount(rows);
    mQuiet = false;
}

void Grid::setColumnCount(int columns) {
    mQuiet = true;
    mModel->setGridColumnCount(columns);
    mQuiet = false;
    // The model's own count is used because it raises a negative count to 0. There must be one
    // delta per column before applyColumnWidths() indexes them; added columns start at 0, and the
    // deltas of dropped columns are forgotten.
    mWidthDeltas.resize(static_cast<size_t>(mModel->gridColumnCount()), 0);
    applyColumnWidths();
}

int Grid::rowCount() const { return mModel->gridRowCount(); }
int Grid::columnCount() const { return mModel->gridColumnCount(); }

void Grid::setFixedFirstColumn(bool fixed) { mModel->setFixedFirstColumn(fixed); }

void Grid::setHeadingHeightTwips(int twips) {
    mHeadingTwips = twips;
    applySizes();
}

void Grid::setStandardColumnTwips(int twips) {
    mStandardTwips = twips;
    applySizes();
}

void Grid::setColumnWidthTwips(int column, int deltaTwips) {
    if (column < 0 || column >= columnCount()) return;
    mWidthDeltas[static_cast<size_t>(column)] = deltaTwips;
    applyColumnWidths();
}

// Sets all columns anew, so a width the user dragged lasts only until the next zoom or width
// change. A standard of 100 pixels with a change of -120 ends at 0, not at a negative width.
void Grid::applyColumnWidths() {
    const int standard = horizontalHeader()->defaultSectionSize();
    for (int c = 0; c < columnCount(); ++c) {
        const int width = standard + twipsToPixels(mWidthDeltas[static_cast<size_t>(c)]);
        setColumnWidth(c, std::max(width, 0));
    }
}

void Grid::setColumnAlignment(int column, Qt::Alignment alignment) {
    mModel->setColumnAlignment(column, alignment);
}

// The count comes first, as it makes room for the widths and alignments set in the loop.
void Grid::setColumns(const std::vector<Column>& columns) {
    setColumnCount(static_cast<int>(columns.size()));
    for (int c = 0; c < columnCount(); ++c) {
        const Column& column = columns[static_cast<size_t>(c)];
        setColumnWidthTwips(c, column.deltaTwips);
        setColumnAlignment(c, column.alignment);
        if (!column.heading.isEmpty()) setText(0, c, column.heading);
    }
}

void Grid::setSpokenHeading(int column, const QString& heading) {
    mModel->setSpokenHeading(column, heading);
}

QString Grid::text(int row, int column) const { return mModel->text(row, column); }

void Grid::setText(int row, int column, const QString& text) { mModel->setText(row, column, text); }

// The bounds are sorted and clipped again here for the selection, because the model does so only
// for its own copy. In a grid of 5 rows and 3 columns, rows 0 to 4 with columns 2 to 1 fill the
// headings too, but select grid rows 1 to 4, which are model rows 0 to 3, in columns 1 and 2.
void Grid::fillRange(int row1, int column1, int row2, int column2, const QString& text) {
    mModel->fill(row1, column1, row2, column2, text);
    // Only body cells can be selected; heading cells are filled but not selected.
    const int top = std::max(std::min(row1, row2), 1);
    const int bottom = std::min(std::max(row1, row2), rowCount() - 1);
    const int left = std::max(std::min(column1, column2), 0);
    const int right = std::min(std::max(column1, column2), columnCount() - 1);
    if (top > bottom || left > right) return;
    const QModelIndex first = mModel->index(top - 1, left);
    setCurrentQuietly(first);
    selectionModel()->select(QItemSelection(first, mModel->index(bottom - 1, right)),
                             QItemSelectionModel::ClearAndSelect);
}

void Grid::setBodySource(std::function<QString(int row, int column)> source) {
    mModel->setBodySource(std::move(source));
}

void Grid::setBodyColours(std::function<QColor(int row, int column)> source) {
    mModel->setBodyColours(std::move(source));
}

void Grid::clearBody() { mModel->fill(1, 0, rowCount() - 1, columnCount() - 1, QString()); }

// Heading row 0 and cells out of range give an invalid index: the selection is then cleared, while
// the current cell stays where it was.
void Grid::selectCell(int row, int column) {
    const QModelIndex index = mModel->index(row - 1, column);
    if (!index.isValid()) {
        selectionModel()->clearSelection();
        return;
    }
    setCurrentQuietly(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

// NoUpdate moves the current cell without touching the selection, which the callers set right
// afterwards. The flag ends as false whatever it was before, so a caller that needs a longer quiet
// stretch must set it again.
void Grid::setCurrentQuietly(const QModelIndex& index) {
    mQuiet = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    mQuiet = false;
}

int Grid::currentRow() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() + 1 : -1;
}

int Grid::currentColumn() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.column() : -1;
}

bool Grid::hasSelection() const { return selectionModel()->hasSelection(); }

// The event goes straight to the handler, so the grid needs no focus for it. It carries no text,
// and so characterTyped is not emitted.
void Grid::sendDownArrow() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    keyPressEvent(&press);
}

// Takes grid rows and columns, both ends included. Reading through text() makes the texts of a
// body source for the cells read. simplified() also turns tabs and line breaks inside a text into
// single blanks, so they cannot split a cell or a line of the result.
QString Grid::rangeText(int top, int left, int bottom, int right) const {
    // A cell shows its text aligned with blanks; a spreadsheet wants the figure alone.
    const auto shown = [this](int row, int column) { return text(row, column).simplified(); };
    // Only the columns copied decide whether a row is blank. For rows 3 to 7 with 6 and 7 blank,
    // bottom ends at 5 and the result has four lines, headings included; if all are blank, the
    // heading line alone remains.
    while (bottom >= top) {
        bool blank = true;
        for (int c = left; c <= right && blank; ++c) blank = shown(bottom, c).isEmpty();
        if (!blank) break;
        --bottom;
    }
    QStringList lines;
    QStringList cells;
    for (int c = left; c <= right; ++c) cells << shown(0, c);
    lines << cells.join(u'\t');
    for (int r = top; r <= bottom; ++r) {
        cells.clear();
        for (int c = left; c <= right; ++c) cells << shown(r, c);
        lines << cells.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

QString Grid::selectionText() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) return {};
    // The limits start beyond the opposite ends, so the first selected cell replaces them all. The
    // result is the rectangle around the selection.
    int top = rowCount();
    int bottom = 0;
    int left = columnCount();
    int right = -1;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row() + 1);
        bottom = std::max(bottom, index.row() + 1);
        left = std::min(left, index.column());
        right = std::max(right, index.column());
    }
    return rangeText(top, left, bottom, right);
}

QString Grid::tableText() const {
    // Without columns rangeText() would return a lone line break, which copyTable() would put on
    // the clipboard.
    if (columnCount() == 0) return {};
    return rangeText(1, 0, rowCount() - 1, columnCount() - 1);
}

// With nothing selected the clipboard keeps what it held.
void Grid::copySelection() {
    const QString copied = selectionText();
    if (!copied.isEmpty()) QGuiApplication::clipboard()->setText(copied);
}

void Grid::copyTable() {
    const QString copied = tableText();
    if (!copied.isEmpty()) QGuiApplication::clipboard()->setText(copied);
}

QMenu* Grid::createContextMenu(QWidget* parent) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("GridMenu"));
    QAction* copy = menu->addAction(tr("Copy"), this, &Grid::copySelection);
    copy->setObjectName(QStringLiteral("GridCopy"));
    copy->setShortcut(QKeySequence::Copy);
    // Decided once, when the menu is built, so a menu should be made anew for each opening.
    copy->setEnabled(hasSelection());
    QAction* table = menu->addAction(tr("Copy Table"), this, &Grid::copyTable);
    table->setObjectName(QStringLiteral("GridCopyTable"));
    return menu;
}

void Grid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu(this);
    // popup() returns at once while the menu is still open, so the menu has to delete itself when
    // it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // From the keyboard (the menu key) the menu opens at the current cell.
    QPoint at = event->globalPos();
    if (event->reason() == QContextMenuEvent::Keyboard && currentIndex().isValid()) {
        at = viewport()->mapToGlobal(visualRect(currentIndex()).center());
    }
    menu->popup(at);
    event->accept();
}

// keyPressed goes out first, even for keys that are then used up here. Copy and select-all are
// tested before the printable characters, and what remains, such as the arrow keys, goes to the
// view.
void Grid::keyPressEvent(QKeyEvent* event) {
    Q_EMIT keyPressed(event->key());
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Typed characters, the space included, never reach the view, which would otherwise use them
    // for its keyboard search or to change the selection.
    if (printable) {
        Q_EMIT characterTyped(typed.at(0));
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();  // the windows decide what Enter does (a move down, for one)
        return;
    }
    QTableView::keyPressEvent(event);
}

void Grid::focusInEvent(QFocusEvent* event) {
    // The view makes the first cell current when none is; that is no move by the user.
    mQuiet = true;
    QTableView::focusInEvent(event);
    mQuiet = false;
    // Sent after the view has chosen a current cell, so a receiver can already read it.
    Q_EMIT focusGained(event->reason());
}

// The base class runs even in a quiet stretch, as the view needs it to follow the current cell;
// only the signal is held back. Losing the current cell, an invalid index, is not reported either.
void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!mQuiet && current.isValid() && current != previous) {
        Q_EMIT currentCellChanged(current.row() + 1, current.column());
    }
}
