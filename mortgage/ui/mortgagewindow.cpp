/*
 * Runs the planner window for mortgages and personal loans over the one MortgagePlan it owns.
 * Committed entries go from their boxes into mPlan, and the box text is then rewritten from what
 * the plan holds. calculate() lets the plan compute and passes the outcome to the summary fields
 * and the schedule grid. The edit session tells whether an entry was edited, and storing code does
 * nothing without one. mUndoBase holds the work as of the last recorded change, so code that
 * changes the plan must finish its changes before it calls noteChange().
 */
#include "mortgagewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

#include "entrybox.h"
#include "grid.h"
#include "messages.h"
#include "mortgageentries.h"
#include "mortgagemode.h"
#include "mortgagepoints.h"
#include "mortgageprintout.h"
#include "mortgagesummaryfields.h"
#include "mortgagetexts.h"
#include "paymentsplit.h"
#include "printsetup.h"
#include "quickhelppanel.h"
#include "schedulegrid.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "zoom.h"

MortgageWindow::MortgageWindow(PersonalSettings& settings, PlannerHost& host, MortgagePlan opening,
                               QWidget* parent)
    : PlannerWindow(settings, host, "MortgageCalc", parent), mPlan(std::move(opening)) {
    // The base class constructor runs before mPlan exists, so the plan can only be handed over
    // here in the body. buildControls() has to come before load(), which fills the controls and
    // relies on their connections.
    useDocument(mPlan);
    buildControls();
    load();
}

// Defined here because the header only forward-declares MortgageSummaryFields, and the unique_ptr
// needs the complete type to delete it.
MortgageWindow::~MortgageWindow() = default;

void MortgageWindow::buildControls() {
    setTwipsFixedSize(this, 9510, 6825);
    useWindowFont(this);
    WindowControls c(this);
    mSummary = std::make_unique<MortgageSummaryFields>(c);

    mLabel1 = c.label("", 0, 720, 1950, 825, "Label1");
    // The three typed entries share the window's one edit session, which storeAmount() and
    // storeTerm() ask before they store anything.
    mInPrincipal =
        c.entryBox(editSession(), EntryKind::Amount, "InPrincipal", 135, 1170, 1680, 315);
    mLabel2 = c.label("", 0, 1530, 1950, 825, "Label2");
    // The combo box and the box typed into are both kept: the list and its picks belong to
    // mInRate, the text to mRateBox. The term is split the same way.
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
    // The caption is also the state of the button: viewDates() compares it with kViewDates to
    // decide which way to switch.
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
    // The help panel takes exactly the grid's rectangle, so the two must be moved or resized
    // together.
    QuickHelpPanel* help = c.helpPanel("MTextBox", 1935, 720, 7530, 5265);
    QPushButton* renewals = c.button("&Renewals", "MRenewals", 1935, 6000, 1500, 285);
    // and two plans side by side: the calculated one kept as Plan A, then the current one.
    QPushButton* keepPlanA = c.button("&Keep as Plan A", "MKeepPlanA", 3510, 6000, 1800, 285);
    QPushButton* comparePlans =
        c.button("Co&mpare with Plan A", "MComparePlans", 5385, 6000, 2100, 285);

    // The strip closes the layout: the row above ends at 6000 + 285 = 6285, and 6300 + 525 = 6825
    // is the window height set at the top.
    c.strip("Label7", 0, 6300, 9510, 525);
    const QList<QPushButton*> buttons = addButtons({
        {"MExit", QStringLiteral("E&xit to Menu"), 90, 6390, 1455, 375, Role::Exit},
        {"MPrinter", QStringLiteral(" To &Printer"), 1620, 6390, 1320, 375, Role::Print},
        {"MGraphs", QStringLiteral("&Show Graph"), 3060, 6390, 1500, 375, Role::Graph},
        {"MHelp", QStringLiteral("Quick &Help"), 4635, 6390, 1455, 375, Role::QuickHelp},
        {"MLoadFile", QStringLiteral("&Open"), 6210, 6390, 870, 375, Role::Open},
        {"MSaveFile", QStringLiteral("Sav&e"), 7155, 6390, 870, 375, Role::Save},
        {"MCalc", QStringLiteral("&Calculate"), 8100, 6390, 1275, 375, Role::Calculate},
    });
    useHelpPanel(help);
    // With autoDefault on, Enter clicks the button that has the focus. Outside a QDialog it is off
    // unless set.
    for (QPushButton* b : {mDateNumber, addPrePay, showIrf, renewals, keepPlanA, comparePlans})
        b->setAutoDefault(true);

    // The keyboard order follows the entries, the dialogs, the table and the buttons.
    QList<QWidget*> tabOrder = {mInPrincipal, mInRate,   mInTerm,  mComperiod, mFreqPmt,
                                mDateNumber,  addPrePay, showIrf,  mOption1,   mOption2,
                                grid,         help,      renewals, keepPlanA,  comparePlans};
    for (QPushButton* b : buttons) tabOrder.append(b);
    setTabChain(tabOrder);
    // Enter takes a shorter way than Tab: through the five entries and then to Calculate, past the
    // dialogs, options and grid.
    setEnterOrder({mInPrincipal, mInRate, mInTerm, mComperiod, mFreqPmt, button(Role::Calculate)});

    // The lambda stores first and asks the plan for the text afterwards, so the box shows the
    // stored amount in its standard form, not the characters typed.
    addEntry(mInPrincipal, [this] {
        storeAmount(mInPrincipal, QStringLiteral("Principal"), [this](Money principal) {
            mPlan.setPrincipal(principal);
            return principalBoxText(mPlan, mSettings.currencySymbol);
        });
    });
    addEntry(mRateBox, [this] {
        storeAmount(mRateBox, QStringLiteral("Rate"), [this](Money rate) {
            mPlan.setRatePercent(rate);
            return rateBoxText(mPlan);
        });
    });
    addEntry(mTermBox, [this] { storeTerm(); });
    connect(mInRate, &QComboBox::activated, this, &MortgageWindow::clearResults);
    // The activated signal comes only from a pick by the user, so load() and showPlan() can set
    // the term text without erasing the additional payments here.
    connect(mInTerm, &QComboBox::activated, this, [this] {
        mPlan.eraseAdditionalPayments();
        clearResults();
        noteChange(QStringLiteral("Term"));
    });
    // A list sets its current text before it sends activated, so the plan already has the new
    // choice when listPicked() records the change.
    for (QComboBox* list : {mComperiod, mFreqPmt}) {
        connect(list, &QComboBox::activated, this, &MortgageWindow::listPicked);
        list->installEventFilter(this);
    }
    // The plan keeps the list texts the window shows, however they change.
    connect(mComperiod, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { mPlan.setCompoundingText(text); });
    // load() depends on this connection and the one above: adding items to an empty list makes the
    // first one current, and that is how the plan gets its opening texts.
    connect(mFreqPmt, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { mPlan.setFrequencyText(text); });
    // Switching options sends toggled from both buttons, and only the one switched on may act.
    // Otherwise one switch would be handled twice.
    connect(mOption1, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        mPlan.setTableMode(TableMode::EveryPayment);
        clearResults();
        editSession().end();
    });
    connect(mOption2, &QRadioButton::toggled, this, [this](bool on) {
        if (!on) return;
        mPlan.setTableMode(TableMode::AnnualTotals);
        clearResults();
        editSession().end();
    });
    connect(mDateNumber, &QPushButton::clicked, this, &MortgageWindow::viewDates);
    connect(addPrePay, &QPushButton::clicked, this, &MortgageWindow::additionalPayments);
    connect(showIrf, &QPushButton::clicked, this, &MortgageWindow::daysInYear);
    connect(renewals, &QPushButton::clicked, this, &MortgageWindow::renewals);
    connect(keepPlanA, &QPushButton::clicked, this, &MortgageWindow::keepPlanA);
    connect(comparePlans, &QPushButton::clicked, this, &MortgageWindow::comparePlans);
}

// The calculated flag travels with the record but plays no part in comparing snapshots, so
// calculating alone does not count as changed work.
MortgageWindow::Snapshot MortgageWindow::snapshot() const {
    return {mPlan.record(), mPlan.hasSchedule()};
}

// Compares the work now with mUndoBase, the state before the change. The base moves forward on
// each call, even when both hold the same work, so the next change is measured from here.
void MortgageWindow::noteChange(const QString& text) {
    Snapshot now = snapshot();
    undo().record<Snapshot>(text, mUndoBase, now,
                            [this](const Snapshot& earlier) { restore(earlier); });
    // Moved only after record() has been given the snapshot, since the move leaves it without its
    // contents.
    mUndoBase = std::move(now);
}

void MortgageWindow::restore(const Snapshot& earlier) {
    // Has to be read before showRecord(), which clears the results. A step saved without a
    // schedule is still calculated if one is on screen now, so undo does not leave the user with
    // an empty table.
    const bool calculated = earlier.calculated || mPlan.hasSchedule();
    showRecord(earlier.work);
    if (calculated) calculate();
    // Taken afresh rather than copied from the earlier snapshot, because the calculated flag may
    // differ by now. Without it the next change would be measured from the work just undone.
    mUndoBase = snapshot();
}

// Puts the window into its opening state for the plan's mode. It writes into controls that are
// already connected, so part of the plan is set through their signals.
void MortgageWindow::load() {
    editSession().end();
    setUpScheduleGrid(*grid(), 26);
    // Sends toggled on the new button, and its handler puts TableMode::AnnualTotals into the plan.
    mOption2->setChecked(true);
    clearResults();

    const MortgageModeTexts& mode = mortgageModeTexts(mPlan.mode());
    mInPrincipal->setText(openingPrincipalText(mPlan.mode(), mSettings.currencySymbol));
    mInRate->addItems(rateList());
    mRateBox->setText(mode.rateText);
    mInTerm->addItems(mode.termList);
    mTermBox->setText(mode.termText);
    mSummary->showModeCaptions(mode);
    const std::pair<QLabel*, QString> captions[] = {
        {mLabel1, mode.principalCaption}, {mLabel2, mode.rateCaption}, {mLabel3, mode.termCaption}};
    for (const auto& [label, caption] : captions) {
        label->setText(caption);
        label->setAccessibleName(spokenCaption(caption));
    }
    // Entries and result fields are read out by the captions beside them.
    const std::pair<QWidget*, QLabel*> named[] = {
        {mInPrincipal, mLabel1}, {mRateBox, mLabel2}, {mTermBox, mLabel3}};
    // Copies the names the loop above has just given the labels, so it cannot move ahead of that
    // loop.
    for (const auto& [control, label] : named) control->setAccessibleName(label->accessibleName());
    nameComboBox(mInRate, mLabel2->accessibleName());
    nameComboBox(mInTerm, mLabel3->accessibleName());
    // A buddy gets the focus when the shortcut key in its label's caption is pressed.
    mLabel1->setBuddy(mInPrincipal);
    mLabel2->setBuddy(mInRate);
    mLabel3->setBuddy(mInTerm);
    grid()->setText(0, 0, mode.firstHeading);
    mComperiod->addItems(compoundingTexts());
    mFreqPmt->addItems(frequencyTexts());
    // Ended again after the filling, so that nothing set here can pass for an entry the user has
    // begun.
    editSession().end();
    mPlan.setSavedAs({});
    refreshCaption();
    // Taken once the lists have written their texts into the plan. Any earlier, and the first
    // recorded change would include them as if the user had made them.
    mUndoBase = snapshot();
    setPlannerCaption(mode.title);
}

void MortgageWindow::blankResults() { mSummary->clear(); }

// While the help text is shown the schedule stays, as the grid behind it does.
void MortgageWindow::discardResults() { mPlan.clearSchedule(); }

// Without a started session it does nothing, so an untouched box neither rewrites its text nor
// adds an undo step. The amount is whatever Money::leadingNumber() takes from the text.
void MortgageWindow::storeAmount(EntryBox* box, const QString& change,
                                 const std::function<QString(Money)>& store) {
    if (editSession().started()) {
        box->setText(store(Money::leadingNumber(box->text())));
        editSession().end();
        noteChange(change);
    }
}

// Stores the typed term and brings what depends on it into line, all before one noteChange(), so
// that it forms a single undo step.
void MortgageWindow::storeTerm() {
    const TermEntry entry = termFromText(mPlan.mode(), mTermBox->text());
    if (entry.overLimit) {
        report(kMsgFortyYearLimit);
        mTermBox->setText(entry.limitText);
        // Starts a session by hand so that the block below runs for the limit too, whatever the
        // message and setText() did to the session. The text is not parsed again: limitText and
        // termYears come from the same entry.
        editSession().start();
    }
    if (editSession().started()) {
        mPlan.setTermYears(entry.termYears);
        mTermBox->setText(termBoxText(mPlan));
        editSession().end();
        // The additional payments go altogether, while the renewals are only cut to the new term.
        // This follows from a started edit, even one that ends on the same number of years.
        mPlan.eraseAdditionalPayments();
        mPlan.setRenewals(renewalsWithinTerm(mPlan.renewals(), entry.termYears));
        noteChange(QStringLiteral("Term"));
    }
}

void MortgageWindow::listPicked() {
    clearResults();
    editSession().end();
    noteChange(QStringLiteral("List Choice"));
}

// Handles key presses on the two choice lists before the lists see them. Returning true swallows
// the key, false lets the list have it.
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
    // A refused character still clears the results as a pick would. The choice itself stays as it
    // was.
    listPicked();
    return true;
}

// Starts from cleared results, so a failed run cannot leave an older schedule on screen. The plan
// answers 0 for success or the number of the message to report.
void MortgageWindow::calculate() {
    clearResultsClosingHelp();
    editSession().end();
    int msgNum = 0;  // shown once the busy pointer is gone
    {
        // Lives only in this block, so its destructor has run before report() is reached below.
        WaitCursor busy;
        msgNum = mPlan.calculate();
        if (msgNum == 0) {
            mSummary->show(summaryTexts(mPlan, mSettings.currencySymbol), true, true, true);
            fillScheduleGrid(*grid(), mPlan, mSettings.currencySymbol);
            // Calculating adds no undo step. The flag is set on the base instead, so that undoing
            // the next change brings this work back with its schedule.
            mUndoBase.calculated = true;
            refreshCaption();
            return;
        }
    }
    // The fields filled before the message: what the calculation had found.
    const ScheduleResult& found = mPlan.schedule();
    mSummary->show(summaryTexts(mPlan, mSettings.currencySymbol), found.ratesKnown,
                   found.paymentKnown, false);
    report(msgNum);
}

QString MortgageWindow::helpText() const { return quickHelpText(mPlan.mode()); }

ChartPoints MortgageWindow::chartPoints() {
    ChartPoints points = mortgageChartPoints(mPlan);
    addPaymentSplit(points, mPlan);
    return points;
}

QString MortgageWindow::printJobName() const {
    return mPlan.isLoan() ? QStringLiteral("Personal Loan Table")
                          : QStringLiteral("Mortgage Table");
}

void MortgageWindow::printResults(Printer& printer, const PrintSettings& print) {
    printSchedule(mPlan, print, printer);
}

// The window is made without a parent, so no Qt parent deletes it and the caller has to see to its
// lifetime. The mode chosen here decides the captions, term list and heading that load() sets.
QWidget* createMortgageWindow(PersonalSettings& settings, PlannerHost& host) {
    return new MortgageWindow(settings, host, MortgagePlan(MortgageMode::Mortgage));
}

QWidget* createLoanWindow(PersonalSettings& settings, PlannerHost& host) {
    return new MortgageWindow(settings, host, MortgagePlan(MortgageMode::Loan));
}
