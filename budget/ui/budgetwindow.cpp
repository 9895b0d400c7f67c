#include "budgetwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "budgetentries.h"
#include "budgetfile.h"
#include "budgethelp.h"
#include "budgetpanel.h"
#include "budgetperiods.h"
#include "budgetprintout.h"
#include "entrybox.h"
#include "filedir.h"
#include "filekinds.h"
#include "grid.h"
#include "inrecnum.h"
#include "messages.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "readfailure.h"
#include "safefilewriter.h"
#include "savefilechoice.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

constexpr int kWindowWidth = 9510;
constexpr int kWindowHeight = 6825;

// A record number as the delete question shows it: a blank, then the digits.
QString numberText(int number) { return QStringLiteral(" ") + QString::number(number); }

}  // namespace

BudgetWindow::BudgetWindow(SharedState& state, PlannerHost& host, QWidget* parent)
    : PlannerWindow(state, host, "Budget", parent) {
    buildControls();
    load();
}

BudgetPanel& BudgetWindow::panel(BudgetList list) const {
    return list == BudgetList::Income ? *mIncome : *mExpense;
}

void BudgetWindow::buildControls() {
    setTwipsFixedSize(this, kWindowWidth, kWindowHeight);
    useWindowFont(this);
    WindowControls c(this);
    mIncome = new BudgetPanel(mState, incomePanelSpec(), c, this);
    mExpense = new BudgetPanel(mState, expensePanelSpec(), c, this);

    const auto heading = [&](const QString& caption, int left, int top, int width,
                             const char* name) {
        QLabel* label = c.label(caption, left, top, width, 255, name);
        fillBackground(label, Palette::kCyanHelp);
        return label;
    };
    QLabel* periodLabel = heading(QStringLiteral(" Show for period"), 75, 5190, 1650, "Label13");
    mPeriod = c.listCombo("FreqPeriod", 75, 5475, 1650, 315, periodLabel);
    mNetCaption = heading(QStringLiteral(" Annual Net Balance"), 2550, 5160, 4410, "Label7");
    QLabel* current = heading(QStringLiteral("Current"), 2550, 5445, 2160, "Label16");
    QLabel* budgeted = heading(QStringLiteral("Budgeted"), 4800, 5445, 2160, "Label15");
    for (QLabel* label : {mNetCaption, current, budgeted}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    mNetBalance = c.resultField("NetBalance", 2550, 5715, 2160, 300);
    mNetBalanceBudgeted = c.resultField("NetBalanceBgt", 4800, 5715, 2160, 300);
    nameNetBalances();
    QLabel* sortLabel = heading(QStringLiteral(" Sorted by"), 7785, 5190, 1650, "Label5");
    mSort = c.listCombo("SortBy", 7785, 5475, 1650, 315, sortLabel);
    mGaps = c.checkBox(QStringLiteral("Show &gaps and shares"), "ShowGaps", 75, 5835, 2400, 315);
    fillBackground(mGaps, Palette::kCyanHelp);

    for (BudgetPanel* side : {mIncome, mExpense}) {
        for (int i = 1; i <= 4; ++i) {
            const auto which = static_cast<BudgetBox>(i);
            addEntry(side->box(which), [side, which] { side->store(which); });
        }
        connect(side->addButton(), &QPushButton::clicked, this, [this, side] { add(*side); });
        connect(side->whatIfButton(), &QPushButton::clicked, this, [this, side] { whatIf(*side); });
        connect(side->addChangedButton(), &QPushButton::clicked, this,
                [this, side] { addChanged(*side); });
        connect(side->deleteButton(), &QPushButton::clicked, this, [this, side] { remove(*side); });
        // The row clicked, or moved to with the keys, is offered by the next record dialog.
        connect(side->grid(), &Grid::cellClicked, this,
                [this](int row, int) { mState.SelRow = row; });
        connect(side->grid(), &Grid::currentCellChanged, this,
                [this](int row, int) { mState.SelRow = row; });
    }
    updateEnterOrder();

    c.strip("Label14", 0, 6300, kWindowWidth, 525);
    const QList<QPushButton*> buttons = addButtons({
        {"ExitBudget", QStringLiteral("E&xit to Menu"), 90, 6375, 1560, 375, Role::Exit},
        {"Ptr2", QStringLiteral("To &Printer"), 1740, 6375, 1560, 375, Role::Print},
        {"Help2", QStringLiteral("Quick &Help"), 3390, 6375, 1560, 375, Role::QuickHelp},
        {"FilOpen", QStringLiteral("&Open File"), 5040, 6375, 1560, 375, Role::Own,
         [this] { openFile(); }, Command::Open},
        {"FilSave", QStringLiteral("&Save File"), 6690, 6375, 1560, 375, Role::Own,
         [this] { saveFile(); }, Command::Save},
    });
    // The help text lies over the middle of the window, on top of both grids.
    QuickHelpPanel* help = c.helpPanel("HelpTxt", 1200, 1500, 7110, 3180);
    useHelpPanel(help);

    QList<QWidget*> order = mIncome->tabOrder() + mExpense->tabOrder();
    order << mPeriod << mGaps << mSort << help;
    for (QPushButton* b : buttons) order << b;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    for (QComboBox* list : {mPeriod, mSort}) {
        connect(list, &QComboBox::activated, this, &BudgetWindow::choiceMade);
        list->installEventFilter(this);
    }
    connect(mGaps, &QCheckBox::toggled, this, &BudgetWindow::gapsChosen);
}

void BudgetWindow::load() {
    openBudget(mState);
    mState.EditStarted = 0;
    mState.SelRow = 0;
    mState.SubMode = 0;
    mState.HelpOpen = 0;
    setPlannerCaption(QStringLiteral("Budget"));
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
    const BudgetFigures figures =
        RefreshBudget(mState, mPeriod->currentText(), mSort->currentText(), &mPending);
    const int divisor = figures.period->divisor;
    const Money income = figures.income.annualTotal;
    mIncome->showList(figures.income, divisor, income);
    mExpense->showList(figures.expense, divisor, income);
    busy.reset();
    if (figures.netOk) {
        mNetCaption->setText(figures.netCaption);
        mNetCaption->setAccessibleName(figures.netCaption);
        const std::pair<QLabel*, bool> balances[] = {
            {mNetBalance, figures.netNegative}, {mNetBalanceBudgeted, figures.netBudgetedNegative}};
        for (const auto& [field, negative] : balances) {
            QPalette palette = field->palette();
            palette.setColor(QPalette::WindowText,
                             negative ? Palette::kRedNegative : QColor(Qt::black));
            field->setPalette(palette);
        }
        mNetBalance->setText(figures.netBalance);
        mNetBalanceBudgeted->setText(figures.netBalanceBudgeted);
    }
    nameNetBalances();
    refreshCaption();
    for (int i = 0; i < figures.failures; ++i) report(kMsgWrongBudgetEntry);
    if (figures.expense.ok) {
        const BudgetPanel& edited = mWhichList == 1 ? *mIncome : *mExpense;
        edited.box(BudgetBox::Description)->setFocus(Qt::OtherFocusReason);
    }
    mWhichList = 0;
}

void BudgetWindow::nameNetBalances() {
    // Read as their caption and the heading over them: "Monthly Net Balance Current".
    const QString caption = mNetCaption->text().trimmed();
    nameResultField(mNetBalance, caption + QStringLiteral(" Current"));
    nameResultField(mNetBalanceBudgeted, caption + QStringLiteral(" Budgeted"));
}

void BudgetWindow::add(BudgetPanel& side) {
    if (side.description().isEmpty() || paymentsReadAsZero(side.paymentsText())) {
        report(kMsgBoxesOneAndThree);
        return;
    }
    if (AddRecord(mState, side.list(), side.description()) != 0) {
        report(kMsgWrongEntryOf);
        return;
    }
    mWhichList = static_cast<int>(side.list());
    side.emptyBoxes();
    refresh();
}

void BudgetWindow::whatIf(BudgetPanel& side) {
    const int count = listCount(mState, side.list());
    if (count == 0) {
        report(kMsgNoRecordToChange);
        return;
    }
    mState.RecNumList = static_cast<int>(side.list());
    const int record = askRecordNumber(mState);
    if (record == 0) return;
    if (record > count) {
        report(kMsgNoSuchRecord);
        return;
    }
    RecordForChange shown;
    const int refused = LoadRecordForChange(mState, side.list(), record, &shown);
    if (refused != 0) {
        report(refused);
        return;
    }
    side.showRecord(shown);
    mState.EditStarted = 0;
    mPending.of(side.list()) = record;
    side.setChangeMode(true);
    updateEnterOrder();
}

void BudgetWindow::addChanged(BudgetPanel& side) {
    if (side.description().isEmpty() || paymentsReadAsZero(side.paymentsText())) {
        report(kMsgBoxesOneAndThree);
        return;
    }
    mWhichList = static_cast<int>(side.list());
    const int refused =
        ChangeRecord(mState, side.list(), mPending.of(side.list()), side.description());
    side.emptyBoxes();
    mPending.of(side.list()) = 0;
    if (refused != 0) report(refused);
    refresh();
    side.setChangeMode(false);
    updateEnterOrder();
}

void BudgetWindow::remove(BudgetPanel& side) {
    const int count = listCount(mState, side.list());
    if (count == 0) {
        report(kMsgNoRecordsToDelete);
        return;
    }
    mState.RecNumList = static_cast<int>(side.list());
    mState.RecNumDelete = 1;
    const int record = askRecordNumber(mState);
    if (record == 0) return;
    if (record > count) {
        report(kMsgNoSuchRecord);
        return;
    }
    mState.MsgText = numberText(record);
    if (!askQuestion(mState, kAskDeleteRecord)) {
        mState.RecNum = 0;
        return;
    }
    if (DeleteRecord(mState, side.list(), record) != 0) {
        report(kMsgWrongBudgetEntry);
        return;
    }
    mWhichList = static_cast<int>(side.list());
    refresh();
}

void BudgetWindow::choiceMade() {
    // With both lists empty there is nothing to show for the new choice.
    if (!budgetHasRecords(mState)) return;
    (mState.NumInc > 0 ? mIncome : mExpense)->grid()->setFocus(Qt::OtherFocusReason);
    refresh();
}

void BudgetWindow::gapsChosen() {
    for (BudgetPanel* side : {mIncome, mExpense}) side->setGapsShown(mGaps->isChecked());
    if (!budgetHasRecords(mState)) return;
    refresh();
    mGaps->setFocus(Qt::OtherFocusReason);
}

QString BudgetWindow::helpText() const { return budgetHelpText(); }

QString BudgetWindow::printJobName() const { return QStringLiteral("Budget Statement"); }

void BudgetWindow::printResults(Printer& printer) {
    PrintBudget(mState, budgetPeriod(mPeriod->currentText()), printer, mGaps->isChecked());
}

bool BudgetWindow::hasResults() const { return budgetHasRecords(mState); }

void BudgetWindow::openFile() {
    if (!readyToLeave()) return;
    const bool chosen = chooseFile(mState, kFileKindBudget, false,
                                   mOwnFile.isEmpty() ? mState.CurrentFileName : mOwnFile);
    mState.FileKind = 0;
    activateWindow();
    if (!chosen) return;
    const QString path = mState.ChosenPath + mState.ChosenFileName;
    QString reason;
    if (!openPath(path, &reason)) {
        showMessage(mState, kMsgFileNotFound, readFailureLine(path, reason));
    }
}

bool BudgetWindow::openNamedFile(const QString& path, QString* reason) {
    setChosenFile(mState, path);
    return openPath(path, reason);
}

bool BudgetWindow::openPath(const QString& path, QString* reason) {
    if (!mayOpenFile(path)) return true;  // not opened, as the user chose: nothing to say
    bool opened = false;
    {
        const WaitCursor busy;
        opened = openBudgetFile(mState, path, reason);
    }
    if (!opened) return false;
    mState.CurrentFileName = QFileInfo(path).fileName();
    mOwnFile = path;
    Q_EMIT fileUsed(path);
    mState.BudgetChanged = 0;  // the budget is the file's until it is edited
    // A change waiting for its record ends with the budget it belonged to.
    for (BudgetPanel* side : {mIncome, mExpense}) {
        mPending.of(side->list()) = 0;
        side->emptyBoxes();
        side->setChangeMode(false);
    }
    updateEnterOrder();
    refresh();
    return true;
}

bool BudgetWindow::saveFile(SaveTarget target) {
    if (!budgetHasRecords(mState)) {
        report(kMsgNoRecordsToSave);
        return false;
    }
    const bool chosen =
        chooseSaveFile(mState, kFileKindBudget, mState.CurrentFileName, mOwnFile, target);
    mState.FileKind = 0;
    activateWindow();
    if (!chosen) return false;
    const QString path = mState.ChosenPath + mState.ChosenFileName;
    if (isBadSaveName(mState.ChosenFileName)) {
        report(kMsgBadBudgetName);
        return false;
    }
    const WriteOutcome outcome = saveBudgetFile(mState, path);
    if (!outcome.ok) {
        reportSaveFailure(mState, path, outcome);
        return false;
    }
    mState.CurrentFileName = mState.ChosenFileName;
    mOwnFile = path;
    Q_EMIT fileUsed(path);
    mState.BudgetChanged = 0;
    refreshCaption();
    return true;
}

bool BudgetWindow::hasUnsavedWork() const {
    return mState.BudgetChanged == 1 && budgetHasRecords(mState);
}

QString BudgetWindow::captionFileName() const { return QFileInfo(mOwnFile).fileName(); }

bool BudgetWindow::readyToLeave() { return !hasUnsavedWork() || letUnsavedWorkGo(); }

void BudgetWindow::releaseTables() {
    mLeft = true;
    // A changed budget without records keeps its state; anything else is let go.
    if (mState.BudgetChanged != 1 || budgetHasRecords(mState)) release();
}

void BudgetWindow::release() {
    for (BudgetPanel* side : {mIncome, mExpense}) side->grid()->clearBody();
    releaseBudget(mState);
    mPending = BudgetPending();
}

void BudgetWindow::closeEvent(QCloseEvent* event) {
    if (!mLeft && budgetHasRecords(mState)) {
        // The question says there are changes: a saved budget goes without it.
        if (!readyToLeave()) {
            event->ignore();
            return;
        }
        release();
    }
    mLeft = true;
    event->accept();
}

bool BudgetWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool list = watched == mPeriod || watched == mSort;
    if (list && event->type() == QEvent::KeyPress && isTypingKey(static_cast<QKeyEvent*>(event))) {
        // The lists are chosen from, not typed into.
        QApplication::beep();
        return true;
    }
    return PlannerWindow::eventFilter(watched, event);
}

QWidget* createBudgetWindow(SharedState& state, PlannerHost& host) {
    return new BudgetWindow(state, host);
}
