/*
 * Builds one list's half of the budget window from a spec and moves texts and figures between its
 * boxes, its grid and the edit session. The constructor runs the same steps for income and
 * expenses; the spec supplies the names, captions and left edge. Texts reach the boxes through
 * showText, which keeps their length limits right. An edited number goes from its box through
 * store, together with mEntry, and comes back as the text to show. showList makes the grid fetch
 * its cells from the caller's records.
 */
#include "budgetpanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "accessiblename.h"
#include "budgetgaps.h"
#include "entrybox.h"
#include "grid.h"
#include "placement.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

// Places inside a panel, in twips from the panel's left edge and the window's top.
constexpr int kPanelWidth = 4755;
constexpr int kPanelHeight = 5130;
// Each box ends 30 twips before the next begins (75 + 1755 = 1830, then 1860). The last ends at
// 3720 + 960 = 4680, as do the button row and the totals.
constexpr int kBoxLeft[4] = {75, 1860, 2925, 3720};
constexpr int kBoxWidth[4] = {1755, 1035, 765, 960};
constexpr int kHeadingTop = 240;
constexpr int kHeadingHeight = 420;
constexpr int kBoxTop = 690;
constexpr int kBoxHeight = 315;
constexpr int kButtonTop = 1080;
constexpr int kButtonHeight = 345;
constexpr int kGridLeft = 60;
constexpr int kGridTop = 1500;
constexpr int kGridWidth = 4635;
constexpr int kGridHeight = 3180;
constexpr int kTotalTop = 4755;
constexpr int kTotalHeight = 285;

// The description box takes at most 20 characters; the income amount box 10.
constexpr int kDescriptionLength = 20;
constexpr int kIncomeAmountLength = 10;

// Grid column widths against the standard width, in twips: number, description, amounts.
constexpr int kColumnDeltas[4] = {-100, 1330, 470, 470};
// And of the difference and the share of income, shown on demand.
constexpr int kGapColumnDeltas[2] = {470, 100};
constexpr int kGapColumns = 2;
constexpr int kHeadingRowTwips = 300;
constexpr int kOpeningRows = 12;

const BudgetPanelSpec kIncome{
    BudgetList::Income,
    0,
    "Frame1",
    " Annual Income ",
    {"Label1", "Label9", "Label10", "Label6"},
    {" Description of the source of income", "Amount of income", "# paymts per year",
     "Amount budgeted"},
    {"InIncDesc", "InIncAmt", "InIncFreq", "InIncBgtAmt"},
    "AddIncome1",
    "&Add",
    "CorrectRec1",
    "&What If?",
    "DelRecord1",
    "D&elete",
    "AddCorRec1",
    "BGrid1",
    {"No.", "Description", "Income", "Budgeted"},
    "Label3",
    " Total annual income",
    "TotInc",
    "TotIncBgt",
};

const BudgetPanelSpec kExpense{
    BudgetList::Expense,
    kPanelWidth,
    "Frame2",
    " Annual Expenses ",
    {"Label2", "Label11", "Label12", "Label8"},
    {"Description of the purpose of expense", " Amount of expense", "# paymts per year",
     "Amount budgeted"},
    {"InExpDesc", "InExpAmt", "InExpFreq", "InExpBgtAmt"},
    "AddExpense2",
    "Ad&d",
    "CorrectRec2",
    "What &If?",
    "DelRecord2",
    "De&lete",
    "AddCorRec2",
    "BGrid2",
    {"No.", "Description", "Expense", "Budgeted"},
    "Label4",
    " Total annual expenses",
    "TotExp",
    "TotExpBgt",
};

// Value 1 gives index 0. The same index picks from mBoxes, mTypingLimits and the texts of
// showRecord, so all of them must keep the order description, amount, payments, budgeted.
int indexOf(BudgetBox box) { return static_cast<int>(box) - 1; }

}  // namespace

const BudgetPanelSpec& incomePanelSpec() { return kIncome; }
const BudgetPanelSpec& expensePanelSpec() { return kExpense; }

BudgetPanel::BudgetPanel(EditSession& edit, const BudgetPanelSpec& layout, WindowControls& c,
                         QWidget* window)
    : QObject(window), mEdit(edit), mSpec(layout) {
    const int left = layout.left;
    mFrame = new QGroupBox(QString::fromLatin1(layout.frameCaption), window);
    mFrame->setObjectName(QLatin1StringView(layout.frame));
    setTwipsGeometry(mFrame, left, 0, kPanelWidth, kPanelHeight);
    fillBackground(mFrame, Palette::kLightGrey);
    // The frame goes beneath the other controls, which are placed over it with the panel's left
    // edge added and not relative to the frame.
    mFrame->lower();
    markDecoration(mFrame);

    for (int i = 0; i < 4; ++i) {
        QLabel* heading =
            c.label(QString::fromLatin1(layout.headings[i]), left + kBoxLeft[i], kHeadingTop,
                    kBoxWidth[i], kHeadingHeight, layout.headingNames[i]);
        fillBackground(heading, Palette::kCyanHelp);
        const EntryKind kind = i == 0   ? EntryKind::Text
                               : i == 2 ? EntryKind::Digits
                                        : EntryKind::Amount;
        mBoxes[i] = c.entryBox(edit, kind, layout.boxNames[i], left + kBoxLeft[i], kBoxTop,
                               kBoxWidth[i], kBoxHeight, heading);
    }
    EntryBox* description = box(BudgetBox::Description);
    // The limits are stored as well as set, because showText may raise a box's own limit and needs
    // the figure to return to. The expense amount keeps the limit mTypingLimits starts with.
    mTypingLimits[0] = kDescriptionLength;
    if (layout.list == BudgetList::Income) mTypingLimits[1] = kIncomeAmountLength;
    for (int i = 0; i < 4; ++i) mBoxes[i]->setMaxLength(mTypingLimits[i]);
    description->setRefuseDoubleQuote(true);
    // The description is edited as typed; the first key replaces only the numbers.
    description->setFirstKeyReplaces(false);

    mAdd = c.button(QString::fromUtf8(layout.addCaption), layout.addName, left + 75, kButtonTop,
                    1470, kButtonHeight);
    mWhatIf = c.button(QString::fromUtf8(layout.whatIfCaption), layout.whatIfName, left + 1635,
                       kButtonTop, 1470, kButtonHeight);
    mDelete = c.button(QString::fromUtf8(layout.deleteCaption), layout.deleteName, left + 3195,
                       kButtonTop, 1485, kButtonHeight);
    // Lies over the same strip as the three buttons (75 + 4605 = 4680), so either it or they must
    // be hidden; the panel opens with the three.
    mAddChanged = c.button(QStringLiteral("Add &Changed Record"), layout.addChangedName, left + 75,
                           kButtonTop, 4605, kButtonHeight);
    mAddChanged->hide();
    // Both lists have these boxes and buttons: each is read with the caption of its frame.
    const QString frame = spokenCaption(mFrame->title());
    for (QWidget* control : std::initializer_list<QWidget*>{
             mBoxes[0], mBoxes[1], mBoxes[2], mBoxes[3], mAdd, mWhatIf, mDelete, mAddChanged}) {
        control->setAccessibleDescription(frame);
    }

    mGrid = c.grid(layout.grid, left + kGridLeft, kGridTop, kGridWidth, kGridHeight);
    mGrid->setAccessibleName(spokenCaption(QString::fromLatin1(layout.frameCaption)));
    setupGrid();

    mTotalCaption = c.label(QString::fromLatin1(layout.totalCaption), left + 75, kTotalTop, 2040,
                            kTotalHeight, layout.totalCaptionName);
    fillBackground(mTotalCaption, Palette::kCyanHelp);
    mTotal = c.resultField(layout.totalName, left + 2145, kTotalTop, 1260, kTotalHeight);
    mTotalBudgeted =
        c.resultField(layout.totalBudgetedName, left + 3420, kTotalTop, 1260, kTotalHeight);
    nameResultField(mTotal, mTotalCaption->text());
    nameResultField(mTotalBudgeted, mTotalCaption->text() + QStringLiteral(" budgeted"));

    // Clicks are watched in the two amount boxes only, so one in the description or the payments
    // clears nothing.
    for (BudgetBox amount : {BudgetBox::Amount, BudgetBox::Budgeted}) {
        box(amount)->installEventFilter(this);
    }
    for (int i = 0; i < 4; ++i) {
        // A figure shown whole may be longer than what can be typed; typing starts afresh.
        connect(mBoxes[i], &EntryBox::userEdited, this,
                [this, i] { showText(i, mBoxes[i]->text()); });
    }
}

QList<QWidget*> BudgetPanel::tabOrder() const {
    return {mBoxes[0], mBoxes[1], mBoxes[2], mBoxes[3], mAdd, mWhatIf, mDelete, mAddChanged, mGrid};
}

EntryBox* BudgetPanel::box(BudgetBox which) const { return mBoxes[indexOf(which)]; }

QString BudgetPanel::description() const { return box(BudgetBox::Description)->text(); }

QString BudgetPanel::paymentsText() const { return box(BudgetBox::Payments)->text(); }

void BudgetPanel::setupGrid() {
    constexpr Qt::Alignment kAlignments[4] = {Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight,
                                              Qt::AlignRight};
    for (int column = 0; column < 4; ++column) {
        mColumns.push_back({kColumnDeltas[column], kAlignments[column],
                            QString::fromLatin1(mSpec.gridHeadings[column])});
    }
    const char* const gapHeadings[kGapColumns] = {"Difference", "% of income"};
    for (int i = 0; i < kGapColumns; ++i) {
        mColumns.push_back(
            {kGapColumnDeltas[i], Qt::AlignRight, QString::fromLatin1(gapHeadings[i])});
    }
    // mColumns must be complete here, with the gap columns last, since setGapsShown counts back
    // from its end. The panel opens with the four plain columns.
    setGapsShown(false);
    mGrid->setRowCount(kOpeningRows);
    mGrid->setFixedFirstColumn(true);
    mGrid->setHeadingHeightTwips(kHeadingRowTwips);
}

void BudgetPanel::setChangeMode(bool on) {
    for (QPushButton* button : {mAdd, mWhatIf, mDelete}) button->setVisible(!on);
    mAddChanged->setVisible(on);
}

// The button's own hidden state serves as the mode flag. isHidden reports an explicit hide, so the
// answer holds even while the window is not on screen.
bool BudgetPanel::inChangeMode() const { return !mAddChanged->isHidden(); }

void BudgetPanel::showRecord(const RecordForChange& record) {
    const QString texts[4] = {record.description, record.amount, record.payments, record.budgeted};
    for (int i = 0; i < 4; ++i) showText(i, texts[i]);
    // Replaces the figures store works with, so that edits start from this record and not from the
    // one before.
    mEntry = record.entry;
}

// Clears the texts only; mEntry keeps its figures.
void BudgetPanel::emptyBoxes() {
    for (int i = 0; i < 4; ++i) showText(i, QString());
}

void BudgetPanel::showText(int index, const QString& text) {
    EntryBox* entry = mBoxes[index];
    // The limit is the larger of the typing limit and the text length, and is set first so that a
    // long figure is not cut. An income amount of 12 characters raises 10 to 12; edited down to 9,
    // it brings the limit back to 10. On a user edit the text is already equal, so only the limit
    // can change.
    const int length = static_cast<int>(std::max<qsizetype>(mTypingLimits[index], text.size()));
    if (entry->maxLength() != length) entry->setMaxLength(length);
    if (entry->text() != text) entry->setText(text);
}

void BudgetPanel::setGapsShown(bool shown) {
    mGrid->setColumns({mColumns.begin(), mColumns.end() - (shown ? 0 : kGapColumns)});
}

void BudgetPanel::showList(const std::vector<BudgetRecord>& records,
                           const BudgetListFigures& figures, int divisor, Money annualIncome) {
    const int count = static_cast<int>(records.size());
    mGrid->clearBody();
    // The grid gets rows beyond the records; the two functions below answer those with an empty
    // text and no colour.
    mGrid->setRowCount(count + 11);
    // Cell texts are made as the grid shows them, from the records as they stand now.
    const BudgetList list = mSpec.list;
    // The records are held by reference and must outlive their use by the grid. The divisor and
    // the income are copies, so a new period or income total needs another showList. Row 1 is the
    // first record; these functions must not be asked for row 0.
    mGrid->setBodySource([&records, divisor, list, annualIncome](int row, int column) {
        if (row > static_cast<int>(records.size())) return QString();
        const BudgetRecord& record = records[row - 1];
        if (column < 4) return budgetCellText(record, column, divisor);
        const BudgetGap gap = budgetGap(list, record, annualIncome, divisor);
        return column == 4 ? gapDifferenceText(gap, 10) : gapShareText(gap, 7);
    });
    // Red is decided on the annual figures, so it does not change with the period.
    mGrid->setBodyColours([&records, list](int row, int column) {
        if (column != 4 || row > static_cast<int>(records.size())) return QColor();
        const BudgetRecord& record = records[row - 1];
        return gapMissed(list, record.amount, record.budgeted) ? Palette::kRedNegative : QColor();
    });
    // A refilled grid starts at its first cell: a row picked before may hold another
    // record now, or none.
    mGrid->selectCell(1, 0);
    // The grid is already refilled at this point; without totals the last ones stay shown.
    if (!figures.ok) return;
    mTotalCaption->setText(figures.totalCaption);
    mTotalCaption->setAccessibleName(spokenCaption(figures.totalCaption));
    mTotal->setText(figures.total);
    mTotalBudgeted->setText(figures.totalBudgeted);
    nameResultField(mTotal, figures.totalCaption);
    nameResultField(mTotalBudgeted, figures.totalCaption + QStringLiteral(" budgeted"));
}

void BudgetPanel::focusDescription() {
    box(BudgetBox::Description)->setFocus(Qt::OtherFocusReason);
}

// Unlike tabOrder, which lists the buttons of both modes, this ends with the button now in use, so
// the list must be fetched again after setChangeMode.
QList<QWidget*> BudgetPanel::enterOrder() const {
    return {mBoxes[0], mBoxes[1], mBoxes[2], mBoxes[3], inChangeMode() ? mAddChanged : mAdd};
}

// Without a started edit the box is left alone, so a figure merely passed through is not read back
// from its text. The session ends for the description too, though it has no number to store.
void BudgetPanel::store(BudgetBox which) {
    if (!mEdit.started()) return;
    mEdit.end();
    if (which == BudgetBox::Description) return;
    showText(indexOf(which), storeBudgetEntry(mEntry, which, box(which)->text()));
}

bool BudgetPanel::eventFilter(QObject* watched, QEvent* event) {
    // A click in an amount box starts a new figure there (after the box the focus came
    // from has stored its own).
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int i = 0; i < 4; ++i) {
            if (mBoxes[i] == watched) showText(i, QString());
        }
        // With the edit started, store will read the cleared box even if nothing is typed into it.
        mEdit.start();
    }
    // Returning false lets the box handle the click itself as well.
    return false;
}
