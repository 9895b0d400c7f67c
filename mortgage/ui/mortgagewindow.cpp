#include "mortgagewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <iterator>
#include <tuple>

#include "amortization.h"
#include "entrybox.h"
#include "filedir.h"
#include "filekinds.h"
#include "grid.h"
#include "messages.h"
#include "modal.h"
#include "mortcompareplans.h"
#include "mortdateinput.h"
#include "mortgageentries.h"
#include "mortgagefile.h"
#include "mortgagemode.h"
#include "mortgagepoints.h"
#include "mortgageprintout.h"
#include "mortgagetexts.h"
#include "mortirftable.h"
#include "mortprepay.h"
#include "mortrenewals.h"
#include "paymentsplit.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "readfailure.h"
#include "savefilechoice.h"
#include "schedulegridtexts.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

const QString kViewDates = QStringLiteral("&View Payment dates");
const QString kViewNumbers = QStringLiteral("&View Payment No.");

}  // namespace

MortgageWindow::MortgageWindow(SharedState& state, PlannerHost& host, QWidget* parent)
    : PlannerWindow(state, host, "MortgageCalc", parent) {
    buildControls();
    load();
}

void MortgageWindow::buildControls() {
    setTwipsFixedSize(this, 9510, 6825);
    useWindowFont(this);
    WindowControls c(this);
    // The result fields under their captions; each is read out by its caption.
    auto field = [&](const char* labelName, const char* caption, int l, int w, const char* name,
                     int fl, int fw) {
        QLabel* label = c.label(caption, l, 0, w, 735, labelName);
        QLabel* result = c.resultField(name, fl, 450, fw, 240);
        nameResultField(result, label->text());
        return std::pair{label, result};
    };
    mInDays = field("Label15", " Days in     year.", 0, 735, "InDays", 45, 645).second;
    mPeriodicR =
        field("Label14", " Interest rate         factor.", 720, 1230, "PeriodicR", 765, 1140)
            .second;
    mNumPmtsYear =
        field("Label9", " No. of payments        each year.", 1935, 1525, "NumPmtsYear", 2070, 1260)
            .second;
    std::tie(mLabel11, mEndMortYear) = field("Label11", " No. of years to           final payment.",
                                             3420, 1530, "EndMortYear", 3555, 1260);
    mInMonthPI = field("Label4", "  Principal+Interest          payment.", 4905, 1650, "InMonthPI",
                       5040, 1410)
                     .second;
    std::tie(mLabel8, mAllPayments) = field("Label8", " Total paid over life    of mortgage.", 6525,
                                            1500, "AllPayments", 6615, 1350);
    mTotSavd =
        field("Label5", " Total interest            savings.", 8010, 1455, "TotSavd", 8055, 1320)
            .second;

    mLabel1 = c.label("", 0, 720, 1950, 825, "Label1");
    mInPrincipal =
        c.entryBox(editSession(), EntryKind::Amount, "InPrincipal", 135, 1170, 1680, 315);
    mLabel2 = c.label("", 0, 1530, 1950, 825, "Label2");
    mInRate =
        c.entryCombo(editSession(), EntryKind::Amount, "InRate", 135, 1980, 1680, 315, &mRateBox);
    mRateBox->setDecimals(3);
    mLabel3 = c.label("", 0, 2340, 1950, 825, "Label3");
    mInTerm =
        c.entryCombo(editSession(), EntryKind::Digits, "InTerm", 135, 2790, 1680, 315, &mTermBox);
    QLabel* label6 =
        c.label(" Interest compounding         periods per year.", 0, 3150, 1950, 825, "Label6");
    mComperiod = c.listCombo("Comperiod", 135, 3600, 1680, 315, label6);
    QLabel* label10 =
        c.label(" Frequency and type of        each payment.", 0, 3960, 1950, 825, "Label10");
    mFreqPmt = c.listCombo("FreqPmt", 135, 4410, 1680, 315, label10);
    mDateNumber = c.button(kViewDates, "MDateNumber", 135, 4815, 1665, 285);
    QPushButton* addPrePay = c.button("&Additional Payments", "MAddPrePay", 135, 5130, 1665, 285);
    QPushButton* showIrf = c.button("Days in year", "MShowIRF", 135, 5445, 1665, 285);
    // At the window's edge: left of it the caption's first column would be cut.
    c.label(" Show Payments.", 0, 5760, 1950, 555, "Label12");
    mOption1 = c.option(" All ", "Option1", 90, 6030, 630, 220);
    mOption2 = c.option(" Annual ", "Option2", 810, 6030, 960, 220);

    // The row under the table leads to the plans of today: renewals at a new rate.
    Grid* grid = c.grid("MGrid", 1935, 720, 7530, 5265);
    grid->setAccessibleName(QStringLiteral("Payment schedule"));
    useGrid(grid);
    QuickHelpPanel* help = c.helpPanel("MTextBox", 1935, 720, 7530, 5265);
    QPushButton* renewals = c.button("&Renewals", "MRenewals", 1935, 6000, 1500, 285);
    // and two plans side by side: the calculated one kept as Plan A, then the current one.
    QPushButton* keepPlanA = c.button("&Keep as Plan A", "MKeepPlanA", 3510, 6000, 1800, 285);
    QPushButton* comparePlans =
        c.button("Co&mpare with Plan A", "MComparePlans", 5385, 6000, 2100, 285);

    c.strip("Label7", 0, 6300, 9510, 525);
    const QList<QPushButton*> buttons = addButtons({
        {"MExit", QStringLiteral("E&xit to Menu"), 90, 6390, 1455, 375, Role::Exit},
        {"MPrinter", QStringLiteral(" To &Printer"), 1620, 6390, 1320, 375, Role::Print},
        {"MGraphs", QStringLiteral("&Show Graph"), 3060, 6390, 1500, 375, Role::Graph},
        {"MHelp", QStringLiteral("Quick &Help"), 4635, 6390, 1455, 375, Role::QuickHelp},
        {"MLoadFile", QStringLiteral("&Open"), 6210, 6390, 870, 375, Role::Own,
         [this] { openFile(); }, Command::Open},
        {"MSaveFile", QStringLiteral("Sav&e"), 7155, 6390, 870, 375, Role::Own,
         [this] { saveFile(); }, Command::Save},
        {"MCalc", QStringLiteral("&Calculate"), 8100, 6390, 1275, 375, Role::Calculate},
    });
    useHelpPanel(help);
    for (QPushButton* b : {mDateNumber, addPrePay, showIrf, renewals, keepPlanA, comparePlans})
        b->setAutoDefault(true);

    // The keyboard order follows the entries, the dialogs, the table and the buttons.
    QList<QWidget*> tabOrder = {mInPrincipal, mInRate,   mInTerm,  mComperiod, mFreqPmt,
                                mDateNumber,  addPrePay, showIrf,  mOption1,   mOption2,
                                grid,         help,      renewals, keepPlanA,  comparePlans};
    for (QPushButton* b : buttons) tabOrder.append(b);
    setTabChain(tabOrder);
    setEnterOrder({mInPrincipal, mInRate, mInTerm, mComperiod, mFreqPmt, button(Role::Calculate)});

    addEntry(mInPrincipal,
             [this] { storeAmount(mInPrincipal, MortgageInput::Principal, principalBoxText); });
    addEntry(mRateBox, [this] { storeAmount(mRateBox, MortgageInput::Rate, rateBoxText); });
    addEntry(mTermBox, [this] { storeTerm(); });
    connect(mInRate, &QComboBox::activated, this, &MortgageWindow::clearResults);
    connect(mInTerm, &QComboBox::activated, this, [this] {
        erasePrePayments(mMortgage);
        clearResults();
        noteChange(QStringLiteral("Term"));
    });
    for (QComboBox* list : {mComperiod, mFreqPmt}) {
        connect(list, &QComboBox::activated, this, &MortgageWindow::listPicked);
        list->installEventFilter(this);
    }
    connect(mOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        mState.SubMode = 2;
        clearResults();
        editSession().end();
    });
    connect(mOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        mState.SubMode = 1;
        clearResults();
        editSession().end();
    });
    connect(mDateNumber, &QPushButton::clicked, this, &MortgageWindow::viewDates);
    connect(addPrePay, &QPushButton::clicked, this, &MortgageWindow::additionalPayments);
    connect(showIrf, &QPushButton::clicked, this, &MortgageWindow::daysInYear);
    connect(renewals, &QPushButton::clicked, this, &MortgageWindow::renewals);
    connect(keepPlanA, &QPushButton::clicked, this, &MortgageWindow::keepPlanA);
    connect(comparePlans, &QPushButton::clicked, this, &MortgageWindow::comparePlans);
    connect(&undo().stack(), &QUndoStack::cleanChanged, this, &MortgageWindow::refreshCaption);
}

MortgageWindow::Snapshot MortgageWindow::snapshot() const {
    return {currentWork(), mState.GraphPoints != 0};
}

void MortgageWindow::noteChange(const QString& text) {
    Snapshot now = snapshot();
    undo().record<Snapshot>(text, mUndoBase, now,
                            [this](const Snapshot& earlier) { restore(earlier); });
    mUndoBase = std::move(now);
}

void MortgageWindow::restore(const Snapshot& earlier) {
    const bool calculated = earlier.calculated || mState.GraphPoints != 0;
    showRecord(earlier.work);
    if (calculated) calculate();
    mUndoBase = snapshot();
}

void MortgageWindow::load() {
    sizeMortgageTables(mState, mMortgage);
    editSession().end();
    mMortgage.GridRows = 26;
    setupGrid();
    mOption2->setChecked(true);
    mState.SubMode = 1;
    clearResults();
    mMortgage.ShowDates = 0;

    const MortgageModeTexts& mode = mortgageModeTexts(mState.MortMode);
    mState.PlanInputs[MortgageInput::Principal] = mode.principal;
    mState.PlanInputs[MortgageInput::Rate] = mode.rate;
    mState.PlanInputs[MortgageInput::Term] = mode.termYears;
    mInPrincipal->setText(openingPrincipalText(mState.MortMode, mState.settings.currencySymbol));
    mInRate->addItems(rateList());
    mRateBox->setText(mode.rateText);
    mInTerm->addItems(mode.termList);
    mTermBox->setText(mode.termText);
    const std::pair<QLabel*, QString> captions[] = {{mLabel1, mode.principalCaption},
                                                    {mLabel2, mode.rateCaption},
                                                    {mLabel3, mode.termCaption},
                                                    {mLabel8, mode.totalPaidCaption},
                                                    {mLabel11, mode.finalPaymentCaption}};
    for (const auto& [label, caption] : captions) {
        label->setText(caption);
        label->setAccessibleName(spokenCaption(caption));
    }
    // Entries and result fields are read out by the captions beside them.
    const std::pair<QWidget*, QLabel*> named[] = {
        {mInPrincipal, mLabel1}, {mRateBox, mLabel2}, {mTermBox, mLabel3}};
    for (const auto& [control, label] : named) control->setAccessibleName(label->accessibleName());
    nameComboBox(mInRate, mLabel2->accessibleName());
    nameComboBox(mInTerm, mLabel3->accessibleName());
    mLabel1->setBuddy(mInPrincipal);
    mLabel2->setBuddy(mInRate);
    mLabel3->setBuddy(mInTerm);
    nameResultField(mAllPayments, mode.totalPaidCaption);
    nameResultField(mEndMortYear, mode.finalPaymentCaption);
    grid()->setText(0, 0, mode.firstHeading);
    mComperiod->addItems(compoundingTexts());
    mFreqPmt->addItems(frequencyTexts());
    editSession().end();
    keepWork();
    mUndoBase = snapshot();
    setPlannerCaption(mode.title);
}

void MortgageWindow::setupGrid() {
    // Column 0's heading follows the mode and the options.
    static constexpr int kWidthDeltas[] = {520, 550, 650, 700, 700, 700};
    std::vector<Grid::Column> columns = {{kWidthDeltas[0], Qt::AlignHCenter}};
    for (int column = 1; column < ScheduleGridTexts::kColumns; ++column) {
        columns.push_back(
            {kWidthDeltas[column], Qt::AlignRight, scheduleHeadings().at(column - 1)});
    }
    grid()->setColumns(columns);
    grid()->setRowCount(mMortgage.GridRows);
    grid()->setHeadingHeightTwips(500);
}

void MortgageWindow::blankResults() {
    for (QLabel* field :
         {mInDays, mPeriodicR, mNumPmtsYear, mEndMortYear, mInMonthPI, mTotSavd, mAllPayments}) {
        field->clear();
    }
}

void MortgageWindow::storeAmount(EntryBox* box, size_t input,
                                 QString (*shown)(const SharedState&)) {
    if (editSession().started()) {
        mState.PlanInputs[input] = Money::leadingNumber(box->text());
        box->setText(shown(mState));
        editSession().end();
        noteChange(input == MortgageInput::Principal ? QStringLiteral("Principal")
                                                     : QStringLiteral("Rate"));
    }
}

void MortgageWindow::storeTerm() {
    const TermEntry entry = termFromText(mState.MortMode, mTermBox->text());
    if (entry.overLimit) {
        report(kMsgFortyYearLimit);
        mTermBox->setText(entry.limitText);
        editSession().start();
    }
    if (editSession().started()) {
        mState.PlanInputs[MortgageInput::Term] = entry.termYears;
        mTermBox->setText(termBoxText(mState));
        editSession().end();
        erasePrePayments(mMortgage);
        keepRenewalsWithinTerm(mMortgage, entry.termYears);
        noteChange(QStringLiteral("Term"));
    }
}

void MortgageWindow::listPicked() {
    clearResults();
    editSession().end();
    noteChange(QStringLiteral("List Choice"));
}

bool MortgageWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool list = watched == mComperiod || watched == mFreqPmt;
    if (!list) return PlannerWindow::eventFilter(watched, event);
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        moveFocusOn(static_cast<QWidget*>(watched));
        return true;
    }
    // Characters are refused; Tab and the keys that move through the list pass.
    if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    QApplication::beep();
    listPicked();
    return true;
}

void MortgageWindow::showSummary(bool rates, bool payment, bool schedule) {
    const MortgageSummaryTexts texts = summaryTexts(mState, mMortgage);
    if (rates) {
        mInDays->setText(texts.InDays);
        mPeriodicR->setText(texts.PeriodicR);
    }
    if (payment) {
        mNumPmtsYear->setText(texts.NumPmtsYear);
        mInMonthPI->setText(texts.InMonthPI);
    }
    if (schedule) {
        mEndMortYear->setText(texts.EndMortYear);
        mAllPayments->setText(texts.AllPayments);
        mTotSavd->setText(texts.TotSavd);
    }
}

void MortgageWindow::calculate() {
    clearResultsClosingHelp();
    editSession().end();
    KeptMessage refusal;  // shown once the busy pointer is gone
    {
        WaitCursor busy;
        // The list texts become the engine's choices here.
        if (CalculateSchedule(mState, mMortgage, compoundingFromText(mComperiod->currentText()),
                              frequencyFromText(mFreqPmt->currentText()), refusal)) {
            showSummary(true, true, true);
            fillGrid();
            mUndoBase.calculated = true;
            refreshCaption();
            return;
        }
    }
    // The fields filled before the message: what the calculation had found.
    showSummary(mMortgage.RatesKnown, mMortgage.PaymentKnown, false);
    report(refusal.msgNum());
}

void MortgageWindow::fillGrid() {
    mMortgage.GridRows = mMortgage.LastRow;
    const ScheduleGridTexts texts(mState, mMortgage);
    Grid* g = grid();
    g->setRowCount(texts.rowCount());
    g->setText(0, 0, texts.heading(0));
    // Cells are formatted when they are shown, so a long schedule fills at once.
    g->setBodySource([texts](int row, int column) { return texts.text(row, column); });
    g->selectCell(1, 0);
}

QString MortgageWindow::helpText() const { return quickHelpText(mState.MortMode); }

ChartPoints MortgageWindow::chartPoints() {
    ChartPoints points = mortgageChartPoints(mState);
    addPaymentSplit(points, mState);
    return points;
}

void MortgageWindow::viewDates() {
    clearResults();
    if (mDateNumber->text() == kViewDates) {
        setCaption(mDateNumber, kViewNumbers);
        mMortgage.ShowDates = 1;
        MortDateInput dialog(mState, this);
        showModal(dialog);
    } else {
        setCaption(mDateNumber, kViewDates);
        mMortgage.ShowDates = 0;
    }
    editSession().end();
    noteChange(QStringLiteral("First Payment Date"));
}

void MortgageWindow::additionalPayments() {
    clearResults();
    editSession().end();
    MortPrePay dialog(mState, mMortgage, this);
    showModal(dialog);
    noteChange(QStringLiteral("Additional Payments"));
}

void MortgageWindow::renewals() {
    clearResults();
    editSession().end();
    MortRenewals dialog(mState, mMortgage, this);
    showModal(dialog);
    noteChange(QStringLiteral("Renewals"));
}

void MortgageWindow::keepPlanA() {
    if (mState.GraphPoints == 0) {
        report(kMsgNoRecords);
        return;
    }
    mPlanA = planFigures(mState, mMortgage, QStringLiteral("Plan A"));
}

void MortgageWindow::comparePlans() {
    if (mState.GraphPoints == 0 || !mPlanA) {
        report(kMsgNoRecords);
        return;
    }
    MortComparePlans dialog(mState, *mPlanA,
                            planFigures(mState, mMortgage, QStringLiteral("Current plan")), this);
    showModal(dialog);
}

void MortgageWindow::daysInYear() {
    MortIrfTable dialog(mState, mMortgage, this);
    showModal(dialog);
    noteChange(QStringLiteral("Days in Year"));
}

QString MortgageWindow::printJobName() const {
    return mState.MortMode == 2 ? QStringLiteral("Personal Loan Table")
                                : QStringLiteral("Mortgage Table");
}

void MortgageWindow::printResults(Printer& printer, const PrintSettings& print) {
    PrintSchedule(mState, mMortgage, mComperiod->currentText(), mFreqPmt->currentText(), printer,
                  print.header);
}

QString& MortgageWindow::lastFileName() {
    return mState.MortMode == 2 ? mState.LastLoanFile : mState.LastMortFile;
}

void MortgageWindow::openFile() {
    if (!readyToLeave()) return;
    const int kind = mState.MortMode == 2 ? kFileKindLoan : kFileKindMortgage;
    if (const std::optional<QString> path =
            chooseFile(mState, kind, false, mOwnFile.isEmpty() ? lastFileName() : mOwnFile)) {
        QString reason;
        if (!openPath(*path, &reason)) {
            showMessage(kMsgFileNotFound, readFailureLine(*path, reason));
            lastFileName().clear();
        }
    }
    activateWindow();
}

bool MortgageWindow::openNamedFile(const QString& path, QString* reason) {
    rememberChosenFile(path);
    return openPath(path, reason);
}

bool MortgageWindow::openPath(const QString& path, QString* reason) {
    if (!mayOpenFile(path)) return true;  // not opened, as the user chose: nothing to say
    // The whole file is read and checked before anything of the window changes.
    const MortgageFileRead read = readMortgageFile(path, mState.MortMode);
    if (!read.record) {
        if (reason != nullptr) *reason = read.reason;
        return false;
    }
    showRecord(*read.record);
    lastFileName() = QFileInfo(path).fileName();
    mOwnFile = path;
    Q_EMIT fileUsed(path);
    calculate();
    keepWork();
    undo().opened();
    mUndoBase = snapshot();
    return true;
}

void MortgageWindow::showRecord(const MortgageFileRecord& record) {
    applyRecord(mState, mMortgage, record);
    mInPrincipal->setText(principalBoxText(mState));
    mRateBox->setText(rateBoxText(mState));
    mTermBox->setText(termBoxText(mState));
    mComperiod->setCurrentText(record.compounding);
    mFreqPmt->setCurrentText(record.frequency);
    setCaption(mDateNumber, mMortgage.ShowDates == 1 ? kViewNumbers : kViewDates);
    const int subMode = mState.SubMode;
    (subMode == 1 ? mOption2 : mOption1)->setChecked(true);
    mState.SubMode = subMode;
    clearResults();
    editSession().end();
}

bool MortgageWindow::saveFile(SaveTarget target) {
    if (!resultsOrRefuse(kMsgNoRecords)) return false;
    const int kind = mState.MortMode == 2 ? kFileKindLoan : kFileKindMortgage;
    bool saved = false;
    if (const std::optional<QString> chosen =
            chooseSaveFile(mState, kind, lastFileName(), mOwnFile, target)) {
        const int failureMessage = kind == kFileKindLoan ? kMsgBadLoanName : kMsgBadMortgageName;
        const QString path = *chosen;
        const QString name = QFileInfo(path).fileName();
        const MortgageFileRecord record = recordFromPlanner(
            mState, mMortgage, mComperiod->currentText(), mFreqPmt->currentText());
        if (isBadSaveName(name)) {
            report(failureMessage);
        } else if (const WriteOutcome outcome = writeMortgageFile(path, record); !outcome.ok) {
            reportSaveFailure(mState, path, outcome);
        } else {
            lastFileName() = name;
            mOwnFile = path;
            Q_EMIT fileUsed(path);
            keepWork();
            undo().saved();
            saved = true;
        }
    }
    activateWindow();
    return saved;
}

QString MortgageWindow::unsavedWorkName() const {
    return mState.MortMode == 2 ? QStringLiteral("The loan table")
                                : QStringLiteral("The mortgage table");
}

void MortgageWindow::releaseTables() {
    mLeft = true;
    undo().opened();
    releaseMortgageTables(mState, mMortgage);
}

QWidget* createMortgageWindow(SharedState& state, PlannerHost& host) {
    return new MortgageWindow(state, host);
}

MortgageFileRecord MortgageWindow::currentWork() const {
    return recordFromPlanner(mState, mMortgage, mComperiod->currentText(), mFreqPmt->currentText());
}

void MortgageWindow::keepWork() {
    mKeptWork = currentWork();
    refreshCaption();
}

QString MortgageWindow::captionFileName() const { return QFileInfo(mOwnFile).fileName(); }

bool MortgageWindow::hasUnsavedWork() const {
    return mState.GraphPoints != 0 && !holdsSameWork(currentWork(), mKeptWork);
}

bool MortgageWindow::readyToLeave() { return !hasUnsavedWork() || letUnsavedWorkGo(); }

void MortgageWindow::closeEvent(QCloseEvent* event) {
    if (!mLeft && !readyToLeave()) {
        event->ignore();
        return;
    }
    PlannerWindow::closeEvent(event);
}
