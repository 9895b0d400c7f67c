#include "mortgagewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <iterator>
#include <tuple>

#include "amortization.h"
#include "entrybox.h"
#include "filedir.h"
#include "filekinds.h"
#include "grid.h"
#include "messagebox.h"
#include "modal.h"
#include "mortdateinput.h"
#include "mortgageentries.h"
#include "mortgagefile.h"
#include "mortgagemode.h"
#include "mortgageprintout.h"
#include "mortgagetexts.h"
#include "mortirftable.h"
#include "mortprepay.h"
#include "placement.h"
#include "printerheaderinput.h"
#include "printjob.h"
#include "quickhelppanel.h"
#include "savefilechoice.h"
#include "schedulegridtexts.h"
#include "windowcontrols.h"

namespace {

const QString kQuickHelp = QStringLiteral("Quick &Help");
const QString kViewDates = QStringLiteral("&View Payment dates");
const QString kViewNumbers = QStringLiteral("&View Payment No.");

void emptyClipboard() { QGuiApplication::clipboard()->clear(); }

// Focus that moved to another control of the program, not away with the window or a popup.
bool isEditEnd(const QFocusEvent* event) {
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

}  // namespace

// Notes how far the calculation came and shows its messages; the window fills the result
// fields known by then when it ends (nothing is drawn before that).
class WindowReporter : public ScheduleReporter {
public:
    explicit WindowReporter(MortgageWindow& window) : mWindow(window) {}
    void clearResults() override { mWindow.clearResults(); }
    void ratesKnown() override { rates = true; }
    void paymentKnown() override { payment = true; }
    void showMessage(int msgNum) override {
        mWindow.showSummary(rates, payment, false);  // the fields filled before the message
        ::showMessage(mWindow.mState, msgNum);
    }

    bool rates = false;
    bool payment = false;

private:
    MortgageWindow& mWindow;
};

MortgageWindow::MortgageWindow(SharedState& state, PlannerHost& host, QWidget* parent)
    : QWidget(parent), mState(state), mHost(host) {
    setObjectName(QStringLiteral("MortgageCalc"));
    buildControls();
    load();
}

void MortgageWindow::buildControls() {
    const QRect size = twipsRect(0, 0, 9510, 6825);
    setFixedSize(size.size());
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
    mInPrincipal = c.entryBox(mState, EntryKind::Amount, "InPrincipal", 135, 1170, 1680, 315);
    mLabel2 = c.label("", 0, 1530, 1950, 825, "Label2");
    mInRate = c.entryCombo(mState, EntryKind::Amount, "InRate", 135, 1980, 1680, 315, &mRateBox);
    mRateBox->setDecimals(3);
    mLabel3 = c.label("", 0, 2340, 1950, 825, "Label3");
    mInTerm = c.entryCombo(mState, EntryKind::Digits, "InTerm", 135, 2790, 1680, 315, &mTermBox);
    QLabel* label6 =
        c.label(" Interest compounding         periods per year.", 0, 3150, 1950, 825, "Label6");
    mComperiod = c.listCombo("Comperiod", 135, 3600, 1680, 315, label6);
    QLabel* label10 =
        c.label(" Frequency and type of        each payment.", 0, 3960, 1950, 825, "Label10");
    mFreqPmt = c.listCombo("FreqPmt", 135, 4410, 1680, 315, label10);
    mDateNumber = c.button(kViewDates, "MDateNumber", 135, 4815, 1665, 285);
    mAddPrePay = c.button("&Additional Payments", "MAddPrePay", 135, 5130, 1665, 285);
    mShowIrf = c.button("Days in year", "MShowIRF", 135, 5445, 1665, 285);
    c.label(" Show Payments.", -45, 5760, 1995, 555, "Label12");
    mOption1 = c.option(" All ", "Option1", 90, 6030, 630, 220);
    mOption2 = c.option(" Annual ", "Option2", 810, 6030, 960, 220);

    mGrid = c.grid("MGrid", 1935, 720, 7530, 5595);
    mGrid->setAccessibleName(QStringLiteral("Payment schedule"));
    mTextBox = c.helpPanel("MTextBox", 1935, 720, 7530, 5595);

    c.strip("Label7", 0, 6300, 9510, 525);
    mExit = c.button("E&xit to Menu", "MExit", 90, 6390, 1455, 375);
    mPrinter = c.button(" To &Printer", "MPrinter", 1620, 6390, 1320, 375);
    mGraphs = c.button("&Show Graph", "MGraphs", 3060, 6390, 1500, 375);
    mHelp = c.button(kQuickHelp, "MHelp", 4635, 6390, 1455, 375);
    mLoadFile = c.button("&Open", "MLoadFile", 6210, 6390, 870, 375);
    mSaveFile = c.button("S&ave", "MSaveFile", 7155, 6390, 870, 375);
    mCalc = c.button("&Calculate", "MCalc", 8100, 6390, 1275, 375);
    mTextBox->attach(mHelp, mGrid, {mPrinter, mGraphs});

    // The keyboard order follows the entries, the dialogs, the table and the buttons.
    QWidget* const tabOrder[] = {mInPrincipal, mInRate,    mInTerm,   mComperiod, mFreqPmt,
                                 mDateNumber,  mAddPrePay, mShowIrf,  mOption1,   mOption2,
                                 mGrid,        mTextBox,   mExit,     mPrinter,   mGraphs,
                                 mHelp,        mLoadFile,  mSaveFile, mCalc};
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i) setTabOrder(tabOrder[i], tabOrder[i + 1]);

    for (EntryBox* box : {mInPrincipal, mRateBox, mTermBox}) {
        connect(box, &EntryBox::userEdited, this, &MortgageWindow::clearResults);
        connect(box, &EntryBox::enterPressed, this, [this, box] { moveFocusOn(box); });
        box->installEventFilter(this);
    }
    connect(mInPrincipal, &EntryBox::editEnded, this,
            [this] { storeAmount(mInPrincipal, 1, principalBoxText); });
    connect(mRateBox, &EntryBox::editEnded, this,
            [this] { storeAmount(mRateBox, 2, rateBoxText); });
    connect(mTermBox, &EntryBox::editEnded, this, &MortgageWindow::storeTerm);
    connect(mInRate, &QComboBox::activated, this, &MortgageWindow::clearResults);
    connect(mInTerm, &QComboBox::activated, this, [this] {
        erasePrePayments(mMortgage);
        clearResults();
    });
    for (QComboBox* list : {mComperiod, mFreqPmt}) {
        connect(list, &QComboBox::activated, this, &MortgageWindow::listPicked);
        list->installEventFilter(this);
    }
    mTextBox->installEventFilter(this);
    connect(mOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        mState.SubMode = 2;
        clearResults();
        mState.EditStarted = 0;
    });
    connect(mOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        mState.SubMode = 1;
        clearResults();
        mState.EditStarted = 0;
    });
    connect(mCalc, &QPushButton::clicked, this, &MortgageWindow::calculate);
    connect(mHelp, &QPushButton::clicked, this, &MortgageWindow::quickHelp);
    connect(mDateNumber, &QPushButton::clicked, this, &MortgageWindow::viewDates);
    connect(mAddPrePay, &QPushButton::clicked, this, &MortgageWindow::additionalPayments);
    connect(mShowIrf, &QPushButton::clicked, this, &MortgageWindow::daysInYear);
    connect(mGraphs, &QPushButton::clicked, this, &MortgageWindow::showGraph);
    connect(mPrinter, &QPushButton::clicked, this, &MortgageWindow::printSchedule);
    connect(mLoadFile, &QPushButton::clicked, this, &MortgageWindow::openFile);
    connect(mSaveFile, &QPushButton::clicked, this, &MortgageWindow::saveFile);
    connect(mExit, &QPushButton::clicked, this, &MortgageWindow::exitToMenu);
}

void MortgageWindow::load() {
    sizeMortgageTables(mState, mMortgage);
    mState.HelpOpen = 0;
    mState.EditStarted = 0;
    mMortgage.GridRows = 26;
    setupGrid();
    mOption2->setChecked(true);
    mState.SubMode = 1;
    clearResults();
    mMortgage.ShowDates = 0;

    const MortgageModeTexts& mode = mortgageModeTexts(mState.MortMode);
    mHost.setTitle(mode.title);
    mState.PlanInputs[1] = mode.principal;
    mState.PlanInputs[2] = mode.rate;
    mState.PlanInputs[3] = mode.termYears;
    mInPrincipal->setText(openingPrincipalText(mState.MortMode, mState.CurrencySymbol));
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
    const std::pair<QWidget*, QLabel*> named[] = {{mInPrincipal, mLabel1},
                                                  {mInRate, mLabel2},
                                                  {mRateBox, mLabel2},
                                                  {mInTerm, mLabel3},
                                                  {mTermBox, mLabel3}};
    for (const auto& [control, label] : named) control->setAccessibleName(label->accessibleName());
    mLabel1->setBuddy(mInPrincipal);
    mLabel2->setBuddy(mInRate);
    mLabel3->setBuddy(mInTerm);
    nameResultField(mAllPayments, mode.totalPaidCaption);
    nameResultField(mEndMortYear, mode.finalPaymentCaption);
    mGrid->setText(0, 0, mode.firstHeading);
    mComperiod->addItems(compoundingTexts());
    mFreqPmt->addItems(frequencyTexts());
    mState.EditStarted = 0;
}

void MortgageWindow::setupGrid() {
    static constexpr int kWidthDeltas[] = {520, 550, 650, 700, 700, 700};
    mGrid->setColumnCount(ScheduleGridTexts::kColumns);
    mGrid->setRowCount(mMortgage.GridRows);
    mGrid->setHeadingHeightTwips(500);
    for (int column = 0; column < ScheduleGridTexts::kColumns; ++column) {
        mGrid->setColumnWidthTwips(column, kWidthDeltas[column]);
        mGrid->setColumnAlignment(column, column == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        if (column > 0) mGrid->setText(0, column, scheduleHeadings().at(column - 1));
    }
}

void MortgageWindow::clearResults() {
    for (QLabel* field :
         {mInDays, mPeriodicR, mNumPmtsYear, mEndMortYear, mInMonthPI, mTotSavd, mAllPayments}) {
        field->clear();
    }
    mState.EditStarted = 1;
    if (mState.HelpOpen == 1) return;
    if (mTextBox->closeAndBlank()) mState.EditStarted = 0;
    mState.HelpOpen = 0;
    mState.GraphPoints = 0;
}

void MortgageWindow::storeAmount(EntryBox* box, int input, QString (*shown)(const SharedState&)) {
    if (mState.EditStarted == 1) {
        mState.PlanInputs[static_cast<size_t>(input)] = Money::leadingNumber(box->text());
        box->setText(shown(mState));
        mState.EditStarted = 0;
    }
    emptyClipboard();
}

void MortgageWindow::storeTerm() {
    const TermEntry entry = termFromText(mState.MortMode, mTermBox->text());
    if (entry.overLimit) {
        showMessage(mState, 5);
        mTermBox->setText(entry.limitText);
        mState.EditStarted = 1;
    }
    if (mState.EditStarted == 1) {
        mState.PlanInputs[3] = entry.termYears;
        mTermBox->setText(termBoxText(mState));
        mState.EditStarted = 0;
        erasePrePayments(mMortgage);
    }
    emptyClipboard();
}

void MortgageWindow::listPicked() {
    clearResults();
    mState.EditStarted = 0;
}

void MortgageWindow::moveFocusOn(QWidget* from) {
    if (from == mRateBox) from = mInRate;
    if (from == mTermBox) from = mInTerm;
    QWidget* const order[] = {mInPrincipal, mInRate, mInTerm, mComperiod, mFreqPmt, mCalc};
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        if (order[i] == from) order[i + 1]->setFocus(Qt::TabFocusReason);
    }
}

bool MortgageWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool entry = watched == mInPrincipal || watched == mRateBox || watched == mTermBox;
    if (entry) {
        // Delete blanks the results first, then deletes as usual.
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            clearResults();
        }
        return false;
    }
    const bool list = watched == mComperiod || watched == mFreqPmt;
    if (event->type() == QEvent::FocusOut && list) {
        if (isEditEnd(static_cast<QFocusEvent*>(event))) emptyClipboard();
        return false;
    }
    if (event->type() != QEvent::KeyPress || (!list && watched != mTextBox)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (list) {
            moveFocusOn(static_cast<QWidget*>(watched));
        } else {
            mInPrincipal->setFocus(Qt::OtherFocusReason);
        }
        return true;
    }
    // Characters are refused; Tab and the keys that move through the list or the text pass.
    if (key->text().isEmpty() || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        return false;
    }
    QApplication::beep();
    if (list) listPicked();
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
    WindowReporter reporter(*this);
    if (!CalculateSchedule(mState, mMortgage, mComperiod->currentText(), mFreqPmt->currentText(),
                           reporter)) {
        return;
    }
    showSummary(reporter.rates, reporter.payment, true);
    fillGrid();
}

void MortgageWindow::fillGrid() {
    mMortgage.GridRows = mMortgage.LastRow;
    const ScheduleGridTexts texts(mState, mMortgage);
    mGrid->setRowCount(texts.rowCount());
    mGrid->setText(0, 0, texts.heading(0));
    // Cells are formatted when they are shown, so a long schedule fills at once.
    mGrid->setBodySource([texts](int row, int column) { return texts.text(row, column); });
    mGrid->selectCell(1, 0);
}

void MortgageWindow::quickHelp() {
    mState.HelpOpen = mState.HelpOpen == 1 ? 0 : 1;
    if (mTextBox->isShown()) {
        clearResults();
        return;
    }
    mTextBox->showHelp(quickHelpText(mState.MortMode));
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
    mState.EditStarted = 0;
}

void MortgageWindow::additionalPayments() {
    clearResults();
    mState.EditStarted = 0;
    MortPrePay dialog(mState, mMortgage, this);
    showModal(dialog);
}

void MortgageWindow::daysInYear() {
    MortIrfTable dialog(mState, mMortgage, this);
    showModal(dialog);
}

void MortgageWindow::showGraph() {
    if (mState.GraphPoints == 0) {
        showMessage(mState, 2);
        return;
    }
    mState.GraphSource = 4;
    mHost.openGraph();
}

void MortgageWindow::printSchedule() {
    if (mState.GraphPoints == 0) {
        showMessage(mState, 1);
        return;
    }
    if (!askPrintHeader(mState)) return;
    const QString jobName = mState.MortMode == 2 ? QStringLiteral("Personal Loan Table")
                                                 : QStringLiteral("Mortgage Table");
    std::unique_ptr<Printer> printer = startPrintJob(mState, jobName);
    if (printer) {
        PrintSchedule(mState, mMortgage, mComperiod->currentText(), mFreqPmt->currentText(),
                      *printer);
    }
}

QString& MortgageWindow::lastFileName() {
    return mState.MortMode == 2 ? mState.LastLoanFile : mState.LastMortFile;
}

void MortgageWindow::openFile() {
    const int kind = mState.MortMode == 2 ? kFileKindLoan : kFileKindMortgage;
    if (chooseFile(mState, kind, false, lastFileName())) {
        // The whole file is read and checked before anything of the window changes.
        MortgageFileRead read =
            readMortgageFile(mState.ChosenPath + mState.ChosenFileName, mState.MortMode);
        const bool listed = read.record && compoundingTexts().contains(read.record->compounding) &&
                            frequencyTexts().contains(read.record->frequency);
        if (!listed) {
            showMessage(mState, 13);
            lastFileName().clear();
        } else {
            showRecord(*read.record);
            lastFileName() = mState.ChosenFileName;
            mOwnFile = mState.ChosenPath + mState.ChosenFileName;
            calculate();
        }
    }
    activateWindow();
    mState.FileKind = 0;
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
    mState.EditStarted = 0;
}

void MortgageWindow::saveFile() {
    if (mState.GraphPoints == 0) {
        showMessage(mState, 15);
        return;
    }
    const int kind = mState.MortMode == 2 ? kFileKindLoan : kFileKindMortgage;
    if (chooseSaveFile(mState, kind, lastFileName(), mOwnFile)) {
        const int failureMessage = kind == kFileKindLoan ? 38 : 37;
        const QString path = mState.ChosenPath + mState.ChosenFileName;
        const MortgageFileRecord record = recordFromPlanner(
            mState, mMortgage, mComperiod->currentText(), mFreqPmt->currentText());
        if (isBadSaveName(mState.ChosenFileName)) {
            showMessage(mState, failureMessage);
        } else if (const WriteOutcome outcome = writeMortgageFile(path, record); !outcome.ok) {
            showMessage(mState, failureMessage, writeFailureLine(path, outcome));
        } else {
            lastFileName() = mState.ChosenFileName;
            mOwnFile = path;
        }
    }
    activateWindow();
    mState.FileKind = 0;
}

void MortgageWindow::exitToMenu() {
    mGrid->clearBody();  // before the tables its texts come from are released
    releaseMortgageTables(mState, mMortgage);
    mTextBox->clear();
    mHost.exitToMenu();
}

QWidget* createMortgageWindow(SharedState& state, PlannerHost& host) {
    return new MortgageWindow(state, host);
}
