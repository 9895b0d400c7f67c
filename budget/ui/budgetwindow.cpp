#include "budgetwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "accessiblename.h"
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
#include "messagebox.h"
#include "placement.h"
#include "printerheaderinput.h"
#include "printjob.h"
#include "quickhelppanel.h"
#include "safefilewriter.h"
#include "waitcursor.h"
#include "windowcontrols.h"

namespace {

constexpr int kWindowWidth = 9510;
constexpr int kWindowHeight = 6825;

const QString kQuickHelp = QStringLiteral("Quick &Help");
const QString kCloseHelp = QStringLiteral("Close &Help");

const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A record number as the delete question shows it: a blank, then the digits.
QString numberText(int number) { return QStringLiteral(" ") + QString::number(number); }

}  // namespace

BudgetWindow::BudgetWindow(SharedState& state, PlannerHost& host, QWidget* parent)
    : QWidget(parent), mState(state), mHost(host) {
    setObjectName(QStringLiteral("Budget"));
    buildControls();
    load();
}

BudgetWindow::~BudgetWindow() = default;

BudgetPanel& BudgetWindow::panel(BudgetList list) const {
    return list == BudgetList::Income ? *mIncome : *mExpense;
}

void BudgetWindow::buildControls() {
    setFixedSize(twipsRect(0, 0, kWindowWidth, kWindowHeight).size());
    useWindowFont(this);
    WindowControls c(this);
    mIncome = new BudgetPanel(mState, incomePanelSpec(), c, this);
    mExpense = new BudgetPanel(mState, expensePanelSpec(), c, this);

    const auto heading = [&](const QString& caption, int left, int top, int width,
                             const char* name) {
        QLabel* label = c.label(caption, left, top, width, 255, name);
        setColour(label, QPalette::Window, kCyan);
        return label;
    };
    QLabel* periodLabel = heading(QStringLiteral(" Show for period"), 75, 5190, 1650, "Label13");
    mPeriod = c.listCombo("FreqPeriod", 75, 5475, 1650, 315, periodLabel);
    mNetCaption = heading(QStringLiteral(" Annual Net Balance"), 2550, 5160, 4410, "Label7");
    mNetCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QLabel* current = heading(QStringLiteral("Current"), 2550, 5445, 2160, "Label16");
    QLabel* budgeted = heading(QStringLiteral("Budgeted"), 4800, 5445, 2160, "Label15");
    for (QLabel* label : {current, budgeted}) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mNetBalance = c.resultField("NetBalance", 2550, 5715, 2160, 300);
    mNetBalanceBudgeted = c.resultField("NetBalanceBgt", 4800, 5715, 2160, 300);
    for (QLabel* field : {mNetBalance, mNetBalanceBudgeted}) {
        setColour(field, QPalette::Window, kGreen);
    }
    nameResultField(mNetBalance, QStringLiteral("Annual Net Balance Current"));
    nameResultField(mNetBalanceBudgeted, QStringLiteral("Annual Net Balance Budgeted"));
    QLabel* sortLabel = heading(QStringLiteral(" Sorted by"), 7785, 5190, 1650, "Label5");
    mSort = c.listCombo("SortBy", 7785, 5475, 1650, 315, sortLabel);

    c.strip("Label14", 0, 6300, kWindowWidth, 525);
    mExit = c.button(QStringLiteral("E&xit to Menu"), "ExitBudget", 90, 6375, 1560, 375);
    mPrinter = c.button(QStringLiteral("To &Printer"), "Ptr2", 1740, 6375, 1560, 375);
    mHelp = c.button(kQuickHelp, "Help2", 3390, 6375, 1560, 375);
    mOpen = c.button(QStringLiteral("&Open File"), "FilOpen", 5040, 6375, 1560, 375);
    mSave = c.button(QStringLiteral("&Save File"), "FilSave", 6690, 6375, 1560, 375);
    mHelpText = c.helpPanel("HelpTxt", 1200, 1500, 7110, 3180);

    QList<QWidget*> order = mIncome->tabOrder() + mExpense->tabOrder();
    order << mPeriod << mSort << mHelpText << mExit << mPrinter << mHelp << mOpen << mSave;
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    for (BudgetPanel* p : {mIncome, mExpense}) {
        BudgetPanel& side = *p;
        connect(side.addButton(), &QPushButton::clicked, this, [this, &side] { add(side); });
        connect(side.whatIfButton(), &QPushButton::clicked, this, [this, &side] { whatIf(side); });
        connect(side.addChangedButton(), &QPushButton::clicked, this,
                [this, &side] { addChanged(side); });
        connect(side.deleteButton(), &QPushButton::clicked, this, [this, &side] { remove(side); });
        connect(side.grid(), &Grid::cellClicked, this,
                [this](int row, int) { mState.SelRow = row; });
    }
    for (QComboBox* list : {mPeriod, mSort}) {
        connect(list, &QComboBox::activated, this, &BudgetWindow::choiceMade);
        list->installEventFilter(this);
    }
    mHelpText->installEventFilter(this);
    connect(mHelp, &QPushButton::clicked, this, &BudgetWindow::quickHelp);
    connect(mOpen, &QPushButton::clicked, this, &BudgetWindow::openFile);
    connect(mSave, &QPushButton::clicked, this, &BudgetWindow::saveFile);
    connect(mPrinter, &QPushButton::clicked, this, &BudgetWindow::print);
    connect(mExit, &QPushButton::clicked, this, &BudgetWindow::exitToMenu);
}

void BudgetWindow::load() {
    openBudget(mState);
    mState.EditStarted = 0;
    mState.SelRow = 0;
    mState.SubMode = 0;
    mHost.setTitle(QStringLiteral("Budget"));
    for (const BudgetPeriod& period : budgetPeriods()) mPeriod->addItem(period.choice);
    for (const BudgetSortChoice& sort : budgetSortChoices()) mSort->addItem(sort.choice);
    mPeriod->setCurrentText(defaultPeriodChoice());
    mSort->setCurrentText(defaultSortChoice());
    mIncome->focusDescription();
}

void BudgetWindow::refresh() {
    const BudgetFigures figures =
        RefreshBudget(mState, mPeriod->currentText(), mSort->currentText(), &mPending);
    const int divisor = figures.period->divisor;
    mIncome->showList(figures.income, divisor);
    mExpense->showList(figures.expense, divisor);
    if (figures.netOk) {
        mNetCaption->setText(figures.netCaption);
        mNetCaption->setAccessibleName(figures.netCaption);
        const std::pair<QLabel*, bool> balances[] = {
            {mNetBalance, figures.netNegative}, {mNetBalanceBudgeted, figures.netBudgetedNegative}};
        for (const auto& [field, negative] : balances) {
            setColour(field, QPalette::WindowText, negative ? QColor(255, 0, 0) : Qt::black);
        }
        mNetBalance->setText(figures.netBalance);
        mNetBalanceBudgeted->setText(figures.netBalanceBudgeted);
        nameResultField(mNetBalance, figures.netCaption + QStringLiteral(" Current"));
        nameResultField(mNetBalanceBudgeted, figures.netCaption + QStringLiteral(" Budgeted"));
    }
    for (int i = 0; i < figures.failures; ++i) showMessage(mState, 8);
    if (figures.expense.ok) {
        (mWhichList == 1 ? mIncome : mExpense)->focusDescription();
    }
    mWhichList = 0;
}

void BudgetWindow::add(BudgetPanel& side) {
    if (side.description().isEmpty() || paymentsReadAsZero(side.paymentsText())) {
        showMessage(mState, 16);
        return;
    }
    mWhichList = static_cast<int>(side.list());
    if (AddRecord(mState, side.list(), side.description()) != 0) {
        mWhichList = 0;
        showMessage(mState, 19);
        return;
    }
    side.emptyBoxes();
    refresh();
}

void BudgetWindow::whatIf(BudgetPanel& side) {
    const int count = listCount(mState, side.list());
    if (count == 0) {
        showMessage(mState, 20);
        return;
    }
    mState.RecNumList = static_cast<int>(side.list());
    const int record = askRecordNumber(mState);
    if (record == 0) return;
    if (record > count) {
        showMessage(mState, 17);
        return;
    }
    RecordForChange shown;
    const int refused = LoadRecordForChange(mState, side.list(), record, &shown);
    if (refused != 0) {
        showMessage(mState, refused);
        return;
    }
    side.showRecord(shown);
    mState.EditStarted = 0;
    mPending.of(side.list()) = record;
    side.setChangeMode(true);
}

void BudgetWindow::addChanged(BudgetPanel& side) {
    if (side.description().isEmpty() || paymentsReadAsZero(side.paymentsText())) {
        showMessage(mState, 16);
        return;
    }
    mWhichList = static_cast<int>(side.list());
    const int refused =
        ChangeRecord(mState, side.list(), mPending.of(side.list()), side.description());
    side.emptyBoxes();
    mPending.of(side.list()) = 0;
    if (refused != 0) showMessage(mState, refused);
    refresh();
    side.setChangeMode(false);
}

void BudgetWindow::remove(BudgetPanel& side) {
    const int count = listCount(mState, side.list());
    if (count == 0) {
        showMessage(mState, 7);
        return;
    }
    mState.RecNumList = static_cast<int>(side.list());
    mState.RecNumDelete = 1;
    const int record = askRecordNumber(mState);
    if (record == 0) return;
    if (record > count) {
        showMessage(mState, 17);
        return;
    }
    mState.MsgText = numberText(record);
    if (!askQuestion(mState, 4)) {
        mState.RecNum = 0;
        return;
    }
    if (DeleteRecord(mState, side.list(), record) != 0) {
        showMessage(mState, 8);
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

void BudgetWindow::quickHelp() {
    if (mHelp->text() == kQuickHelp) {
        mState.HelpOpen = 1;
        mHelpText->show();
        mHelpText->raise();
        setCaption(mHelp, kCloseHelp);
        mHelpText->setFocus(Qt::OtherFocusReason);
    } else {
        mState.HelpOpen = 0;
        mHelpText->hide();
        setCaption(mHelp, kQuickHelp);
    }
    mHelpText->setPlainText(budgetHelpText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void BudgetWindow::openFile() {
    if (mState.BudgetChanged == 1 && budgetHasRecords(mState) && !askUnsavedQuestion()) return;
    const bool chosen = chooseFile(mState, kFileKindBudget, false, mState.CurrentFileName);
    mState.FileKind = 0;
    activateWindow();
    if (!chosen) return;
    QString reason;
    {
        const WaitCursor wait;
        if (!openBudgetFile(mState, mState.ChosenPath + mState.ChosenFileName, &reason)) {
            showMessage(mState, 13);
            return;
        }
    }
    mState.CurrentFileName = mState.ChosenFileName;
    for (BudgetPanel* side : {mIncome, mExpense}) {
        mPending.of(side->list()) = 0;
        side->emptyBoxes();
        side->setChangeMode(false);
    }
    refresh();
}

void BudgetWindow::saveFile() {
    if (!budgetHasRecords(mState)) {
        showMessage(mState, 21);
        return;
    }
    const bool chosen = chooseFile(mState, kFileKindBudget, true, mState.CurrentFileName);
    mState.FileKind = 0;
    activateWindow();
    if (!chosen) return;
    const WriteOutcome outcome = saveBudgetFile(mState, mState.ChosenPath + mState.ChosenFileName);
    if (!outcome.ok) {
        showMessage(mState, 14);
        return;
    }
    mState.CurrentFileName = mState.ChosenFileName;
    mState.BudgetChanged = 0;
}

void BudgetWindow::print() {
    if (!budgetHasRecords(mState)) {
        showMessage(mState, 1);
        return;
    }
    if (!askPrintHeader(mState)) return;
    std::unique_ptr<Printer> printer = startPrintJob(mState, QStringLiteral("Budget Statement"));
    if (printer) PrintBudget(mState, budgetPeriod(mPeriod->currentText()), *printer);
}

bool BudgetWindow::askUnsavedQuestion() {
    // Only No lets the budget go; Yes, or closing the question, goes back to save it.
    askQuestion(mState, 3);
    return mState.YesNo == 0;
}

void BudgetWindow::exitToMenu() {
    if (mState.BudgetChanged == 1 && budgetHasRecords(mState)) {
        if (!askUnsavedQuestion()) return;
    }
    if (mState.BudgetChanged != 1 || budgetHasRecords(mState)) release();
    mReleased = true;
    mHost.exitToMenu();
}

void BudgetWindow::release() {
    for (BudgetPanel* side : {mIncome, mExpense}) side->grid()->clearBody();
    releaseBudget(mState);
    mPending = BudgetPending();
}

void BudgetWindow::closeEvent(QCloseEvent* event) {
    if (!mReleased && budgetHasRecords(mState)) {
        if (!askUnsavedQuestion()) {
            event->ignore();
            return;
        }
        release();
    }
    mReleased = true;
    event->accept();
}

bool BudgetWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // The lists are chosen from, the help is read: typed characters are refused.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                       (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    const bool erases = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
    if (typed || (watched == mHelpText && erases)) {
        QApplication::beep();
        return true;
    }
    return false;
}

QWidget* createBudgetWindow(SharedState& state, PlannerHost& host) {
    return new BudgetWindow(state, host);
}
