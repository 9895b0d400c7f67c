/*
 * Runs the budget window: builds its controls, wires their signals, and turns clicks into edits of
 * the one budget held in mBudget. An edit copies both lists first, asks the budget for the change
 * and, if that is accepted, hands the earlier copy to the undo history, notes the edited list in
 * mWhichList and calls refresh(). Changing a record takes two steps: whatIf() loads it into the
 * boxes and keeps its number in mPending, and addChanged() later writes it back. refresh() is the
 * common end of the edits, of undo and of new choices; it sorts, recomputes and fills both panels.
 */
#include "budgetwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUndoStack>
#include <optional>
#include <utility>

#include "budgetchart.h"
#include "budgetentries.h"
#include "budgetfile.h"
#include "budgethelp.h"
#include "budgetnetbalances.h"
#include "budgetpanel.h"
#include "budgetperiods.h"
#include "budgetprintout.h"
#include "budgetrefresh.h"
#include "entrybox.h"
#include "grid.h"
#include "inrecnum.h"
#include "messages.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

constexpr int kWindowWidth = 9510;
constexpr int kWindowHeight = 6825;

// A record number as the delete question shows it: a blank, then the digits.
QString numberText(int number) { return QStringLiteral(" ") + QString::number(number); }

}  // namespace

// The controls must exist before load(), which fills the period and sort lists and puts the focus
// in an income box.
BudgetWindow::BudgetWindow(PersonalSettings& settings, PlannerHost& host, QWidget* parent)
    : PlannerWindow(settings, host, "Budget", parent) {
    useDocument(mBudget);
    buildControls();
    load();
}

// Defined here because the unique_ptr to BudgetNetBalances needs the complete class to delete it,
// and the header only declares that class.
BudgetWindow::~BudgetWindow() = default;

// Valid only once buildControls() has made both panels, since it dereferences their pointers.
BudgetPanel& BudgetWindow::panel(BudgetList list) const {
    return list == BudgetList::Income ? *mIncome : *mExpense;
}

void BudgetWindow::buildControls() {
    setTwipsFixedSize(this, kWindowWidth, kWindowHeight);
    useWindowFont(this);
    WindowControls c(this);
    mIncome = new BudgetPanel(editSession(), incomePanelSpec(), c, this);
    mExpense = new BudgetPanel(editSession(), expensePanelSpec(), c, this);

    const auto heading = [&](const QString& caption, int left, int top, int width,
                             const char* name) {
        QLabel* label = c.label(caption, left, top, width, 255, name);
        fillBackground(label, Palette::kCyanHelp);
        return label;
    };
    QLabel* periodLabel = heading(QStringLiteral(" Show for period"), 75, 5190, 1650, "Label13");
    mPeriod = c.listCombo("FreqPeriod", 75, 5475, 1650, 315, periodLabel);
    mNetBalances = std::make_unique<BudgetNetBalances>(c);
    QLabel* sortLabel = heading(QStringLiteral(" Sorted by"), 7785, 5190, 1650, "Label5");
    mSort = c.listCombo("SortBy", 7785, 5475, 1650, 315, sortLabel);
    mGaps = c.checkBox(QStringLiteral("Show &gaps and shares"), "ShowGaps", 75, 5835, 2400, 315);
    fillBackground(mGaps, Palette::kCyanHelp);

    for (BudgetPanel* side : {mIncome, mExpense}) {
        // The box numbers start at 1, so i is cast as it stands. The lambda takes `side` and
        // `which` by value because it runs long after the loop has ended.
        for (int i = 1; i <= 4; ++i) {
            const auto which = static_cast<BudgetBox>(i);
            addEntry(side->box(which), [side, which] { side->store(which); });
        }
        connect(side->addButton(), &QPushButton::clicked, this, [this, side] { add(*side); });
        connect(side->whatIfButton(), &QPushButton::clicked, this, [this, side] { whatIf(*side); });
        connect(side->addChangedButton(), &QPushButton::clicked, this,
                [this, side] { addChanged(*side); });
        // The clicked row is taken as well as the current one, because a click on the cell that is
        // already current changes no current cell.
        connect(side->deleteButton(), &QPushButton::clicked, this, [this, side] { remove(*side); });
        // The row clicked, or moved to with the keys, is offered by the next record dialog.
        connect(side->grid(), &Grid::cellClicked, this,
                [this](int row, int) { mOfferedRow = row; });
        connect(side->grid(), &Grid::currentCellChanged, this,
                [this](int row, int) { mOfferedRow = row; });
    }
    updateEnterOrder();

    // The strip closes the window at the bottom: 6300 + 525 = 6825, the window height.
    c.strip("Label14", 0, 6300, kWindowWidth, 525);
    // The buttons step by 1650, a width of 1560 and a gap of 90. The last one ends at 8340 + 1080
    // = 9420, which leaves the same 90 before the right edge at 9510.
    const QList<QPushButton*> buttons = addButtons({
        {"ExitBudget", QStringLiteral("E&xit to Menu"), 90, 6375, 1560, 375, Role::Exit},
        {"Ptr2", QStringLiteral("To &Printer"), 1740, 6375, 1560, 375, Role::Print},
        {"Help2", QStringLiteral("Quick &Help"), 3390, 6375, 1560, 375, Role::QuickHelp},
        {"FilOpen", QStringLiteral("&Open File"), 5040, 6375, 1560, 375, Role::Open},
        {"FilSave", QStringLiteral("&Save File"), 6690, 6375, 1560, 375, Role::Save},
        {"BudgetChart", QStringLiteral("Cha&rt"), 8340, 6375, 1080, 375, Role::Graph},
    });
    // The help text lies over the middle of the window, on top of both grids.
    QuickHelpPanel* help = c.helpPanel("HelpTxt", 1200, 1500, 7110, 3180);
    useHelpPanel(help);

    QList<QWidget*> order = mIncome->tabOrder() + mExpense->tabOrder();
    order << mPeriod << mGaps << mSort << help;
    for (QPushButton* b : buttons) order << b;
    setTabChain(order);

    for (QComboBox* list : {mPeriod, mSort}) {
        // `activated` comes only from a choice by the user, so filling and presetting the lists in
        // load() starts no refresh.
        connect(list, &QComboBox::activated, this, &BudgetWindow::choiceMade);
        list->installEventFilter(this);
    }
    connect(mGaps, &QCheckBox::toggled, this, &BudgetWindow::gapsChosen);
}

// The waiting record numbers belong to the lists being replaced, so they are cleared before
// refresh() hands them to the sort. Nothing is recorded here, as this is itself a step of the undo
// history.
void BudgetWindow::restore(const BudgetFileData& lists) {
    mBudget.setLists(lists.income, lists.expense);
    endPendingChanges();
    refresh();
}

// The state after the change is copied inside this call, so call it only once the budget has
// accepted the edit, with `before` copied ahead of it.
void BudgetWindow::recordChange(const QString& text, BudgetFileData before) {
    undo().record<BudgetFileData>(text, std::move(before), budgetFileData(mBudget),
                                  [this](const BudgetFileData& earlier) { restore(earlier); });
}

void BudgetWindow::endPendingChanges() {
    for (BudgetPanel* side : {mIncome, mExpense}) {
        // 0 stands for no record waiting; record numbers start at 1.
        mPending.of(side->list()) = 0;
        side->emptyBoxes();
        side->setChangeMode(false);
    }
    // Comes after the mode change, because the panel's Enter order ends in a different button in
    // change mode.
    updateEnterOrder();
}

ChartPoints BudgetWindow::chartPoints() {
    return budgetExpenseChartPoints(mBudget, budgetPeriod(mPeriod->currentText()));
}

void BudgetWindow::load() {
    editSession().end();
    mOfferedRow = 0;
    setPlannerCaption(QStringLiteral("Budget"));
    // The choice texts double as keys: refresh() finds the period and the sort mode again from the
    // text shown.
    for (const BudgetPeriod& period : budgetPeriods()) mPeriod->addItem(period.choice);
    for (const BudgetSortChoice& sort : budgetSortChoices()) mSort->addItem(sort.choice);
    mPeriod->setCurrentText(defaultPeriodChoice());
    mSort->setCurrentText(defaultSortChoice());
    mIncome->box(BudgetBox::Description)->setFocus(Qt::OtherFocusReason);
}

void BudgetWindow::updateEnterOrder() {
    setEnterOrder(mIncome->enterOrder() + mExpense->enterOrder());
}

void BudgetWindow::refresh() {
    // Sorting and filling both grids is the part of a refresh a long budget can make slow.
    std::optional<WaitCursor> busy(std::in_place);
    // mPending goes along with the lists because it holds record numbers, and sorting puts the
    // records in a new order.
    mBudget.sortBy(sortModeFor(mSort->currentText()), &mPending);
    // Computed after the sort, so that figures and records reach the grids in the same order.
    const BudgetFigures figures =
        refreshBudget(mBudget, budgetPeriod(mPeriod->currentText()), mSettings.currencySymbol);
    const int divisor = figures.period->divisor;
    // Both panels get the income total, since the shares of the expenses are also measured against
    // the year's income.
    const Money income = figures.income.annualTotal;
    for (BudgetPanel* side : {mIncome, mExpense}) {
        const BudgetList list = side->list();
        side->showList(mBudget.records(list),
                       list == BudgetList::Income ? figures.income : figures.expense, divisor,
                       income);
    }
    // Ends the wait cursor here instead of at the closing brace, so that it does not stay on
    // during the messages below.
    busy.reset();
    mNetBalances->show(figures);
    refreshCaption();
    // One message for each failure: two failures show it twice.
    for (int i = 0; i < figures.failures; ++i) report(kMsgWrongBudgetEntry);
    if (figures.expense.ok) {
        // An empty mWhichList compares unequal to Income, so without a preceding edit the focus
        // goes to the expense side.
        const BudgetPanel& edited = mWhichList == BudgetList::Income ? *mIncome : *mExpense;
        edited.box(BudgetBox::Description)->setFocus(Qt::OtherFocusReason);
    }
    // Used once, so a later refresh without an edit does not take its focus from this one.
    mWhichList.reset();
}

// A refused record leaves the boxes and the stored entry as they are, so the user can correct them
// and press Add again.
void BudgetWindow::add(BudgetPanel& side) {
    if (side.description().isEmpty() || paymentsReadAsZero(side.paymentsText())) {
        report(kMsgBoxesOneAndThree);
        return;
    }
    BudgetFileData before = budgetFileData(mBudget);
    if (const std::optional<BudgetRefusal> refused =
            mBudget.add(side.list(), side.description(), side.entry())) {
        reportRefusal(*refused);
        return;
    }
    recordChange(QStringLiteral("Add Record"), std::move(before));
    // The entry is used up: a box left untouched for the next record counts as 0.
    side.setEntry(BudgetEntry());
    mWhichList = side.list();
    side.emptyBoxes();
    refresh();
}

// Only kMsgWrongEntryOf carries a text of its own; the other messages are shown without one.
void BudgetWindow::reportRefusal(const BudgetRefusal& refusal) {
    report(refusal.msgNum, refusal.msgNum == kMsgWrongEntryOf ? refusal.msgText : QString());
}

RecordNumberRequest BudgetWindow::recordRequest(const BudgetPanel& side, bool deleting) {
    // The row offered is used once: the next window offers none until another is chosen.
    const int offered = std::exchange(mOfferedRow, 0);
    return {deleting, side.list() == BudgetList::Expense, offered};
}

void BudgetWindow::whatIf(BudgetPanel& side) {
    const int count = mBudget.count(side.list());
    if (count == 0) {
        report(kMsgNoRecordToChange);
        return;
    }
    // A dialog left without an answer counts as 0, which ends the action without a message.
    const int record = askRecordNumber(recordRequest(side, false)).value_or(0);
    if (record == 0) return;
    // With 5 records, 5 is accepted and 6 is refused.
    if (record > count) {
        report(kMsgNoSuchRecord);
        return;
    }
    const RecordForChange shown = recordForChange(mBudget, side.list(), record);
    if (shown.refusal != 0) {
        report(shown.refusal);
        return;
    }
    side.showRecord(shown);
    // A box stores its text only once an edit session has started. Ending it after the boxes are
    // filled keeps the loaded entry untouched until the user edits something.
    editSession().end();
    mPending.of(side.list()) = record;
    side.setChangeMode(true);
    updateEnterOrder();
}

// Missing input returns early and stays in change mode. Past that check the change is over either
// way: even when the budget refuses it, the boxes are emptied, the waiting number is cleared and
// the record buttons return.
void BudgetWindow::addChanged(BudgetPanel& side) {
    if (side.description().isEmpty() || paymentsReadAsZero(side.paymentsText())) {
        report(kMsgBoxesOneAndThree);
        return;
    }
    mWhichList = side.list();
    BudgetFileData before = budgetFileData(mBudget);
    const std::optional<BudgetRefusal> refused =
        mBudget.change(side.list(), mPending.of(side.list()), side.description(), side.entry());
    if (!refused) recordChange(QStringLiteral("Change Record"), std::move(before));
    side.emptyBoxes();
    // Cleared after change() has used the number and before refresh() passes mPending to the sort.
    mPending.of(side.list()) = 0;
    if (refused) reportRefusal(*refused);
    refresh();
    side.setChangeMode(false);
    updateEnterOrder();
}

void BudgetWindow::remove(BudgetPanel& side) {
    const int count = mBudget.count(side.list());
    if (count == 0) {
        report(kMsgNoRecordsToDelete);
        return;
    }
    const int record = askRecordNumber(recordRequest(side, true)).value_or(0);
    if (record == 0) return;
    if (record > count) {
        report(kMsgNoSuchRecord);
        return;
    }
    // Record 7 is shown as " 7", with the blank that numberText() puts in front.
    if (!askQuestion(kAskDeleteRecord, numberText(record))) return;
    BudgetFileData before = budgetFileData(mBudget);
    // A result that tests true means the record was not deleted, so nothing is recorded and the
    // grids stay as they are.
    if (mBudget.remove(side.list(), record)) {
        report(kMsgWrongBudgetEntry);
        return;
    }
    recordChange(QStringLiteral("Delete Record"), std::move(before));
    mWhichList = side.list();
    refresh();
}

// Serves both the period and the sort list, because refresh() reads the two choices anew each
// time.
void BudgetWindow::choiceMade() {
    // With both lists empty there is nothing to show for the new choice.
    if (!mBudget.hasRecords()) return;
    (mBudget.count(BudgetList::Income) > 0 ? mIncome : mExpense)
        ->grid()
        ->setFocus(Qt::OtherFocusReason);
    refresh();
}

void BudgetWindow::gapsChosen() {
    // Done even for an empty budget, so the columns already match the check box when the first
    // record arrives.
    for (BudgetPanel* side : {mIncome, mExpense}) side->setGapsShown(mGaps->isChecked());
    if (!mBudget.hasRecords()) return;
    refresh();
    // Set last, because refresh() may move the focus to a description box.
    mGaps->setFocus(Qt::OtherFocusReason);
}

QString BudgetWindow::helpText() const { return budgetHelpText(); }

QString BudgetWindow::printJobName() const { return QStringLiteral("Budget Statement"); }

void BudgetWindow::printResults(Printer& printer, const PrintSettings& print) {
    // The printout follows the window: it takes the period chosen now, and the check box decides
    // about the gaps.
    printBudget(mBudget, budgetPeriod(mPeriod->currentText()), print, printer, mGaps->isChecked());
}

bool BudgetWindow::hasResults() const { return mBudget.hasRecords(); }

void BudgetWindow::showOpenedDocument() {
    endPendingChanges();
    refresh();
}

void BudgetWindow::releaseTables() {
    // A changed budget without records keeps the name of its file for the next budget's
    // dialogs; anything else is let go.
    if (mBudget.isSaved() || mBudget.hasRecords()) release();
}

void BudgetWindow::release() {
    for (BudgetPanel* side : {mIncome, mExpense}) {
        // The grids read the budget's records as they paint, so they are emptied before the budget
        // is replaced.
        side->grid()->clearBody();
        side->setEntry(BudgetEntry());
    }
    mBudget = Budget();
    undo().opened();
    mPending = BudgetPending();
    files().letGo();
    editSession().end();
}

bool BudgetWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool list = watched == mPeriod || watched == mSort;
    // The cast relies on the type test before it: only a key event may be read as a QKeyEvent.
    // Other keys pass on to the base class, so the lists can still be worked from the keyboard.
    if (list && event->type() == QEvent::KeyPress && isTypingKey(static_cast<QKeyEvent*>(event))) {
        // The lists are chosen from, not typed into.
        QApplication::beep();
        return true;
    }
    return PlannerWindow::eventFilter(watched, event);
}

// The window is made without a parent, so the caller has to take charge of its lifetime.
QWidget* createBudgetWindow(PersonalSettings& settings, PlannerHost& host) {
    return new BudgetWindow(settings, host);
}
