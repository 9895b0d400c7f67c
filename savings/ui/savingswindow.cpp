/*
 * Runs the savings window: six entry boxes feed mPlan.inputs, Calculate turns those inputs into
 * mPlan.table, and the grid, printout and chart read that plan. Typed text becomes a figure in
 * storeEntry, while an edit session is open, and each edit stored there is recorded for undo as
 * whole sets of inputs before and after. A nonzero mPlan.years marks results as present, so a
 * changed entry has to blank them. The year dialog bypasses the boxes and writes the annual amount
 * straight into the inputs.
 */
#include "savingswindow.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "entrybox.h"
#include "grid.h"
#include "growthengine.h"
#include "messages.h"
#include "modal.h"
#include "numberformat.h"
#include "placement.h"
#include "quickhelppanel.h"
#include "savingshelp.h"
#include "savingsprintout.h"
#include "waitcursor.h"
#include "windowcontrols.h"
#include "yearsavecalc.h"
#include "zoom.h"

namespace {

constexpr int kStartGridRows = 26;
// The grid's standard column width; the columns are widened from it.
constexpr int kSavingsColumnTwips = 480;

// One entry box of the window, as laid out.
struct EntrySpec {
    // Links the layout to the figure: savingsEntry, savingsStartValue and savingsBoxText are all
    // called with this value.
    SavingsBox box;
    const char* name;
    const char* labelName;
    const char* caption;
    QRect labelTwips;
    // Lies inside labelTwips, which is why creation order matters: the lump sum box spans 270 to
    // 1965 across, within its label's 45 to 2220.
    QRect boxTwips;
    QStringList suggestions;
};

// The order here becomes the order of mEntries, and with it the Enter and Tab order. The annual
// amount must stay second, because showAnnualAmount addresses it by index. The array is built on
// the first call and lives until the program ends, so references to it stay valid.
const std::array<EntrySpec, 6>& entrySpecs() {
    static const std::array<EntrySpec, 6> specs = {{
        {SavingsBox::LumpSum,
         "InLumpInv",
         "Label5",
         " Amount of  Lump Sum              Invested at Start.",
         {45, 180, 2175, 825},
         {270, 640, 1695, 315},
         {"10000", "15000", "20000", "25000", "30000", "35000"}},
        {SavingsBox::Annual,
         "InInvest",
         "Label1",
         " Annual Amount Invested          each Year.",
         {45, 1035, 2175, 825},
         {270, 1485, 1700, 315},
         {"1000", "1500", "2000", "2500", "3000", "3500"}},
        {SavingsBox::Increase,
         "InIncrRate",
         "Label8",
         " Increase the annual                 Investment rate(%) by",
         {45, 1890, 2175, 825},
         {270, 2340, 1700, 315},
         {"3", "4", "5", "6", "7"}},
        {SavingsBox::Rate,
         "InRate",
         "Label2",
         " Annual Interest/Growth            Rate (%).",
         {45, 2745, 2175, 825},
         {270, 3195, 1700, 315},
         {"10", "12.5", "15", "17.5", "20"}},
        {SavingsBox::Inflation,
         "inInflatRate",
         "Label4",
         " Adjust Current Value for           Annual Inflation Rate(%).",
         {45, 3600, 2175, 825},
         {270, 4050, 1700, 315},
         {"3", "4", "5", "6", "7"}},
        {SavingsBox::Term,
         "InTerm",
         "Label3",
         " Time in Years.",
         {45, 4470, 2175, 795},
         {270, 4890, 1700, 315},
         {"5", "10", "15", "20", "25", "30"}},
    }};
    return specs;
}

}  // namespace

SavingsWindow::SavingsWindow(PersonalSettings& settings, PlannerHost& host, QWidget* parent)
    : PlannerWindow(settings, host, "SavingsCalc", parent) {
    // Must come before load, which writes the start figures into the boxes and sets up the grid
    // created here.
    buildControls();
    load();
}

QWidget* createSavingsWindow(PersonalSettings& settings, PlannerHost& host) {
    return new SavingsWindow(settings, host);
}

void SavingsWindow::buildControls() {
    setTwipsFixedSize(this, 9510, 6825);
    fillBackground(this, Palette::kLightGrey);
    WindowControls c(this);

    // Labels first, so the boxes they frame lie on top of them.
    auto wrappedLabel = [&c](const QString& caption, const char* name, const QRect& twips) {
        QLabel* label = c.label(caption, twips.x(), twips.y(), twips.width(), twips.height(), name);
        return label;
    };
    std::array<QLabel*, 6> labels{};
    for (size_t i = 0; i < entrySpecs().size(); ++i) {
        const EntrySpec& layout = entrySpecs()[i];
        labels[i] =
            wrappedLabel(QString::fromLatin1(layout.caption), layout.labelName, layout.labelTwips);
    }
    QLabel* yearLabel = wrappedLabel(
        QStringLiteral(" Calculate for Amounts              Invested throughout each:"), "Label6",
        {45, 5310, 2175, 1005});

    for (size_t i = 0; i < entrySpecs().size(); ++i) {
        const EntrySpec& layout = entrySpecs()[i];
        const QRect& at = layout.boxTwips;
        const bool term = layout.box == SavingsBox::Term;
        EntryBox* edit = nullptr;
        // Only the time box is restricted to digits, since it holds whole years; the other five
        // take amounts. The call also hands back the edit field inside the combo through its edit
        // argument.
        QComboBox* combo =
            c.entryCombo(editSession(), term ? EntryKind::Digits : EntryKind::Amount, layout.name,
                         at.x(), at.y(), at.width(), at.height(), &edit, labels[i]);
        edit->setAlignment(Qt::AlignRight);
        edit->setAllowMinus(savingsBoxAllowsMinus(layout.box));
        // The filter goes on both the combo and its edit field, and eventFilter accepts either as
        // the source of a key press.
        combo->installEventFilter(this);
        edit->installEventFilter(this);
        mEntries[i] = {layout.box, combo, edit};

        // The callback below keeps this pointer for the life of the window. That works because
        // mEntries is a fixed array member whose elements never move; a container that reallocates
        // would leave the pointer dangling.
        Entry* entry = &mEntries[i];
        // The activated signal comes from the user's choice alone, so the index change in load
        // does not trigger it. Picking a suggestion changes the entry, so the old table no longer
        // matches.
        connect(combo, &QComboBox::activated, this, [this] { clearResults(); });
        addEntry(edit, [this, entry] { storeEntry(*entry); });
    }

    QPushButton* year = c.button(QStringLiteral("&Year"), "YearSavings", 585, 5850, 1005, 375);
    year->setAutoDefault(true);
    // The label above the button says what it is for.
    year->setAccessibleDescription(spokenCaption(yearLabel->text()));
    connect(year, &QPushButton::clicked, this, &SavingsWindow::openYearDialog);

    Grid* grid = c.grid("SGrid", 2295, 0, 7170, 6360, kSavingsColumnTwips);
    grid->setAccessibleName(QStringLiteral("Investment growth table"));
    useGrid(grid);
    QuickHelpPanel* help = c.helpPanel("STextBox", 2295, 0, 7170, 6360);

    c.strip("Label7", 0, 6345, 9510, 480);
    // These buttons must exist before the Enter and Tab chains below ask for them by role.
    addButtons({
        {"SExit", QStringLiteral("E&xit to Menu"), 315, 6390, 1500, 375, Role::Exit},
        {"SPrinter", QStringLiteral("To &Printer"), 2340, 6390, 1320, 375, Role::Print},
        {"SGraphs", QStringLiteral("&Show Graph"), 4050, 6390, 1500, 375, Role::Graph},
        {"SHelp", QStringLiteral("Quick &Help"), 6030, 6390, 1410, 375, Role::QuickHelp},
        {"SCalc", QStringLiteral("&Calculate"), 7920, 6390, 1320, 375, Role::Calculate},
    });
    useHelpPanel(help);

    // Enter walks through the six entries and ends on Calculate, so the window can be worked from
    // the keyboard without Tab.
    QList<QWidget*> enterOrder;
    for (const Entry& entry : mEntries) enterOrder.append(entry.combo);
    enterOrder.append(button(Role::Calculate));
    setEnterOrder(enterOrder);

    // The documented tab order; the grid shares the place of the text panel it swaps with.
    QList<QWidget*> order;
    for (const Entry& entry : mEntries) order.append(entry.combo);
    order << year << button(Role::Calculate) << button(Role::QuickHelp) << button(Role::Graph)
          << button(Role::Print) << button(Role::Exit) << help << grid;
    setTabChain(order);
}

// Puts the window in its opening state: a fresh plan, no edit in progress, an empty grid and the
// start figures in the boxes. Each figure goes to the plan and to its box together, so the two
// agree without passing through storeEntry, and no undo step is recorded.
void SavingsWindow::load() {
    mPlan = SavingsPlan();
    editSession().end();
    setWindowTitle(QStringLiteral("Investment Growth Calculations"));
    mHost.setTitle(QStringLiteral("Investment Growth Calculations"));
    setupGrid();
    for (size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = mEntries[i];
        const EntrySpec& layout = entrySpecs()[i];
        const Money value = savingsStartValue(entry.box);
        savingsEntry(mPlan.inputs, entry.box) = value;
        entry.combo->addItems(layout.suggestions);
        // Adding items to an empty combo selects the first of them. Clearing the selection has to
        // come before setText, because a change of index rewrites the edit field.
        entry.combo->setCurrentIndex(-1);
        entry.edit->setText(savingsBoxText(entry.box, value, mSettings.currencySymbol, false));
    }
}

void SavingsWindow::setupGrid() {
    const Qt::Alignment figures = Qt::AlignRight | Qt::AlignVCenter;
    grid()->setColumns({{300, Qt::AlignCenter, QStringLiteral("  Year    Number")},
                        {1400, figures, QStringLiteral("       Annual        Investment")},
                        {1400, figures, QStringLiteral("Interest/Growth Compounded")},
                        {1510, figures, QStringLiteral("           Current              Value")}});
    grid()->setRowCount(kStartGridRows);
    grid()->setHeadingHeightTwips(560);
}

// Sees key presses before the entry boxes do and lets entryKey act on them; other events go
// straight to the base class.
bool SavingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (Entry& entry : mEntries) {
            if ((watched == entry.combo || watched == entry.edit) &&
                entryKey(entry, static_cast<QKeyEvent*>(event))) {
                return true;
            }
        }
    }
    return PlannerWindow::eventFilter(watched, event);
}

bool SavingsWindow::entryKey(Entry& entry, QKeyEvent* key) {
    if (!isTypingKey(key)) return false;
    // Reading the first character needs a non-empty text, so the typing-key test has to come
    // first.
    const QChar typed = key->text().at(0);
    if (typed == u'-' && savingsBoxAllowsMinus(entry.box)) {
        // A minus starts a new entry.
        clearResults();
        entry.edit->clear();
        // The key is not consumed: the minus goes on to the box just emptied and becomes the first
        // character of the new figure.
        return false;
    }
    return false;
}

// Turns the text of a box into its figure. The order is: limit the years, read the number, store
// it, show it formatted, close the session and record the undo step.
void SavingsWindow::storeEntry(Entry& entry) {
    if (entry.box == SavingsBox::Term &&
        Money::leadingNumber(entry.edit->text()) > Money::fromInt(kGrowthYearLimit)) {
        report(kMsgFiftyYearLimit);
        // The limit replaces the text itself, so the number read from the box below is already the
        // limited one.
        entry.edit->setText(QString::number(kGrowthYearLimit));
    }
    // Without an open session the text is the formatted figure, with padding and perhaps a symbol,
    // and must not be read back as if it had been typed. Leaving an untouched box therefore
    // changes neither the plan nor the undo history.
    if (editSession().started()) {
        // Copied before the assignment below overwrites the entry, since undo needs the old set.
        GrowthInputs before = mPlan.inputs;
        const Money value = Money::leadingNumber(entry.edit->text());
        savingsEntry(mPlan.inputs, entry.box) = value;
        entry.edit->setText(savingsBoxText(entry.box, value, mSettings.currencySymbol, true));
        editSession().end();
        recordChange(QStringLiteral("Entry"), std::move(before));
    }
}

// Call this after mPlan.inputs has been changed, because its current content is taken as the state
// to redo. The stored callback refers to this window, so it must not run once the window is gone.
void SavingsWindow::recordChange(const QString& text, GrowthInputs before) {
    undo().record<GrowthInputs>(text, std::move(before), mPlan.inputs,
                                [this](const GrowthInputs& inputs) { restore(inputs); });
}

// An undo step holds all the inputs, so all six boxes are rewritten, not just the one that
// changed. Nothing is recorded here; otherwise undoing would itself add a step.
void SavingsWindow::restore(const GrowthInputs& inputs) {
    mPlan.inputs = inputs;
    for (Entry& entry : mEntries) {
        entry.edit->setText(savingsBoxText(entry.box, savingsEntry(mPlan.inputs, entry.box),
                                           mSettings.currencySymbol, true));
    }
    clearResults();
    editSession().end();
}

void SavingsWindow::showAnnualAmount() {
    // Index 1 is the annual amount, as ordered in entrySpecs.
    mEntries[1].edit->setText(
        savingsBoxText(SavingsBox::Annual, mPlan.inputs.annual, mSettings.currencySymbol, true));
}

// Old results are blanked before anything else, so a refused calculation leaves an empty table
// rather than one that no longer fits the entries.
void SavingsWindow::calculate() {
    clearResultsClosingHelp();
    editSession().end();

    KeptMessage refusal;  // shown once the busy pointer is gone
    {
        WaitCursor busy;
        const int years = static_cast<int>(mPlan.inputs.years.wholePart());
        // Room for the year rows, a gap and the totals: 30 years give 34 rows and the totals go to
        // row 32, while 10 years keep the starting 26. The cap bounds the grid whatever the time
        // entry holds, and the size is set before showRows writes to it.
        grid()->setRowCount(std::max(kStartGridRows, std::min(years, kGrowthYearLimit) + 4));
        grid()->clearBody();
        if (calculatePlan(mPlan, refusal)) showRows();
    }
    if (refusal.msgNum() != 0) report(refusal.msgNum());
}

void SavingsWindow::showRows() {
    // A time of 0 still shows year 1; the totals row of the table follows the year rows.
    const int yearRows = std::max(mPlan.years, 1);
    const MoneyTable& table = mPlan.table;
    // The table column each grid column after the year shows.
    static constexpr int kTableColumn[] = {GrowthColumn::Invested, GrowthColumn::Interest,
                                           GrowthColumn::Value};
    for (int row = 1; row <= yearRows; ++row) {
        grid()->setText(row, 0, QString::number(table.at(row, GrowthColumn::Year).wholePart()));
        for (int c = 1; c <= 3; ++c) {
            // Grid column 0 holds the year, so the table columns are looked up one lower: c = 1
            // shows the invested amount.
            grid()->setText(
                row, c,
                formatNumber(table.at(row, kTableColumn[c - 1]), QStringLiteral("####,,###.00")));
        }
    }
    // The table has no empty row, so its totals lie one row higher than in the grid: for 10 years,
    // table row 11 goes to grid row 12.
    const int totals = yearRows + 1;
    const int totalsGridRow = yearRows + 2;  // one empty row before the totals
    grid()->setText(totalsGridRow, 0, QStringLiteral("Total:"));
    for (int c = 1; c <= 3; ++c) {
        grid()->setText(
            totalsGridRow, c,
            mSettings.currencySymbol + formatNumber(table.at(totals, kTableColumn[c - 1]),
                                                    QStringLiteral("####,,##0.00")));
    }
    grid()->selectCell(1, 0);
}

void SavingsWindow::releaseTables() {
    undo().opened();
    mPlan = SavingsPlan();
    mPlan.table.release();
}

ChartPoints SavingsWindow::chartPoints() { return savingsChartPoints(mPlan); }

QString SavingsWindow::helpText() const { return savingsHelpText(mSettings.currencySymbol); }

QString SavingsWindow::printJobName() const {
    return QStringLiteral("Investment Growth Calculation");
}

void SavingsWindow::printResults(Printer& printer, const PrintSettings& print) {
    printSavingsTable(mPlan, print, printer);
}

void SavingsWindow::openYearDialog() {
    // Taken before the dialog opens, because each Insert overwrites the annual amount. However
    // often it is pressed, a single undo step leads back to this state.
    GrowthInputs before = mPlan.inputs;
    YearSaveCalc dialog(
        mSettings,
        [this](Money amount) {
            // The figure goes directly into the plan, without an edit session, so the box has to
            // be refreshed by hand.
            mPlan.inputs.annual = amount;
            showAnnualAmount();
        },
        this);
    showModal(dialog);
    // The table may rest on the earlier annual amount, so it is blanked once the dialog has
    // closed.
    clearResults();
    editSession().end();
    recordChange(QStringLiteral("Annual Amount"), std::move(before));
}
