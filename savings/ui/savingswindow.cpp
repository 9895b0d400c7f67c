#include "savingswindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionHeader>

#include "entrybox.h"
#include "grid.h"
#include "growthengine.h"
#include "messagebox.h"
#include "modal.h"
#include "numberformat.h"
#include "placement.h"
#include "printerheaderinput.h"
#include "printjob.h"
#include "quickhelppanel.h"
#include "savingscontrols.h"
#include "savingshelp.h"
#include "savingsprintout.h"
#include "waitcursor.h"
#include "yearsavecalc.h"

namespace {

constexpr int kYearLimit = 50;
constexpr int kStartGridRows = 26;
constexpr int kMsgNoPrintData = 1;
constexpr int kMsgNoGraphData = 2;
constexpr int kMsgYearLimit = 4;

const QString kHelpCaption = QStringLiteral("Quick &Help");

// One entry box of the window, as laid out.
struct EntrySpec {
    SavingsBox box;
    size_t index;
    const char* name;
    const char* labelName;
    const char* caption;
    QRect labelTwips;
    QRect boxTwips;
    int startValue;
    QStringList suggestions;
};

const std::array<EntrySpec, 6>& entrySpecs() {
    static const std::array<EntrySpec, 6> specs = {{
        {SavingsBox::LumpSum,
         1,
         "InLumpInv",
         "Label5",
         " Amount of  Lump Sum              Invested at Start.",
         {45, 180, 2175, 825},
         {270, 640, 1695, 315},
         0,
         {"10000", "15000", "20000", "25000", "30000", "35000"}},
        {SavingsBox::Annual,
         2,
         "InInvest",
         "Label1",
         " Annual Amount Invested          each Year.",
         {45, 1035, 2175, 825},
         {270, 1485, 1700, 315},
         1000,
         {"1000", "1500", "2000", "2500", "3000", "3500"}},
        {SavingsBox::Increase,
         6,
         "InIncrRate",
         "Label8",
         " Increase the annual                 Investment rate(%) by",
         {45, 1890, 2175, 825},
         {270, 2340, 1700, 315},
         0,
         {"3", "4", "5", "6", "7"}},
        {SavingsBox::Rate,
         3,
         "InRate",
         "Label2",
         " Annual Interest/Growth            Rate (%).",
         {45, 2745, 2175, 825},
         {270, 3195, 1700, 315},
         20,
         {"10", "12.5", "15", "17.5", "20"}},
        {SavingsBox::Inflation,
         5,
         "inInflatRate",
         "Label4",
         " Adjust Current Value for           Annual Inflation Rate(%).",
         {45, 3600, 2175, 825},
         {270, 4050, 1700, 315},
         0,
         {"3", "4", "5", "6", "7"}},
        {SavingsBox::Term,
         4,
         "InTerm",
         "Label3",
         " Time in Years.",
         {45, 4470, 2175, 795},
         {270, 4890, 1700, 315},
         25,
         {"5", "10", "15", "20", "25", "30"}},
    }};
    return specs;
}

// The labels' captions wrap at their blanks into two lines of the label's width.
QFont labelFont() {
    QFont font = QApplication::font();
    font.setPointSizeF(8.0);
    return font;
}

// Draws the grid's headings on as many lines as their blanks and the column width give.
class WrappingHeaderStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_HeaderLabel) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                QStyleOptionHeader wrapped(*header);
                wrapped.textAlignment =
                    Qt::Alignment(static_cast<int>(header->textAlignment) | Qt::TextWordWrap);
                QProxyStyle::drawControl(element, &wrapped, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

}  // namespace

SavingsWindow::SavingsWindow(SharedState& state, PlannerHost& host, QWidget* parent)
    : QWidget(parent), mState(state), mHost(host) {
    setObjectName(QStringLiteral("SavingsCalc"));
    buildControls();
    load();
}

QWidget* createSavingsWindow(SharedState& state, PlannerHost& host) {
    return new SavingsWindow(state, host);
}

void SavingsWindow::buildControls() {
    setFixedSize(twipsToPixels(9510), twipsToPixels(6825));
    fillBackground(this, kSavingsLightGrey);

    // Labels first, so the boxes they frame lie on top of them.
    auto wrappedLabel = [this](const QString& caption, const char* name, const QRect& twips) {
        QLabel* label = addLabel(this, caption, name, twips);
        label->setWordWrap(true);
        label->setFont(labelFont());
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
        auto* combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(layout.name));
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        const bool term = layout.box == SavingsBox::Term;
        auto* edit = new EntryBox(mState, term ? EntryKind::Digits : EntryKind::Amount, combo);
        edit->setObjectName(QString::fromLatin1(layout.name) + QStringLiteral("Text"));
        edit->setAlignment(Qt::AlignRight);
        edit->setAllowMinus(layout.box == SavingsBox::Increase ||
                            layout.box == SavingsBox::Inflation);
        combo->setLineEdit(edit);
        combo->setGeometry(rectFromTwips(layout.boxTwips));
        const QString spoken = spokenCaption(QString::fromLatin1(layout.caption));
        nameComboBox(combo, spoken);
        edit->setAccessibleName(spoken);
        labels[i]->setBuddy(combo);
        QPalette yellow = combo->palette();
        yellow.setColor(QPalette::Base, QColor(255, 255, 0));
        yellow.setColor(QPalette::Button, QColor(255, 255, 0));
        combo->setPalette(yellow);
        combo->installEventFilter(this);
        edit->installEventFilter(this);
        mEntries[i] = {layout.box, layout.index, combo, edit};

        Entry* entry = &mEntries[i];
        connect(combo, &QComboBox::activated, this, [this] { clearResults(); });
        connect(edit, &EntryBox::userEdited, this, [this] { clearResults(); });
        connect(edit, &EntryBox::enterPressed, this, [this, entry] { moveFocusOn(*entry); });
        connect(edit, &EntryBox::editEnded, this, [this, entry] { storeEntry(*entry); });
    }

    mYear = addButton(this, QStringLiteral("&Year"), "YearSavings", {585, 5850, 1005, 375});
    mYear->setAutoDefault(true);
    // The label above the button says what it is for.
    mYear->setAccessibleDescription(spokenCaption(yearLabel->text()));

    mGrid = new Grid(this);
    mGrid->setObjectName(QStringLiteral("SGrid"));
    mGrid->setGeometry(twipsRect(2295, 0, 7170, 6360));
    mGrid->setAccessibleName(QStringLiteral("Investment growth table"));

    mHelpText = new QuickHelpPanel(this, "STextBox");
    mHelpText->setGeometry(twipsRect(2295, 0, 7170, 6360));
    mHelpText->installEventFilter(this);

    QLabel* strip = addLabel(this, QString(), "Label7", {0, 6345, 9510, 480});
    markDecoration(strip);
    fillBackground(strip, kSavingsLightGrey);

    auto button = [this](const QString& caption, const char* name, QRect twips) {
        QPushButton* b = addButton(this, caption, name, twips);
        b->setAutoDefault(true);  // Enter presses the button that has the focus
        return b;
    };
    mExit = button(QStringLiteral("E&xit to Menu"), "SExit", {315, 6390, 1500, 375});
    mPrinter = button(QStringLiteral("To &Printer"), "SPrinter", {2340, 6390, 1320, 375});
    mGraphs = button(QStringLiteral("&Show Graph"), "SGraphs", {4050, 6390, 1500, 375});
    mHelp = button(kHelpCaption, "SHelp", {6030, 6390, 1410, 375});
    mCalc = button(QStringLiteral("&Calculate"), "SCalc", {7920, 6390, 1320, 375});
    mHelpText->attach(mHelp, mGrid, {mPrinter, mGraphs});

    connect(mCalc, &QPushButton::clicked, this, &SavingsWindow::calculate);
    connect(mHelp, &QPushButton::clicked, this, &SavingsWindow::toggleHelp);
    connect(mPrinter, &QPushButton::clicked, this, &SavingsWindow::print);
    connect(mGraphs, &QPushButton::clicked, this, &SavingsWindow::showGraph);
    connect(mYear, &QPushButton::clicked, this, &SavingsWindow::openYearDialog);
    connect(mExit, &QPushButton::clicked, this, &SavingsWindow::exitToMenu);

    // The documented tab order; the grid shares the place of the text panel it swaps with.
    QList<QWidget*> order;
    for (const Entry& entry : mEntries) order.append(entry.combo);
    order << mYear << mCalc << mHelp << mGraphs << mPrinter << mExit << mHelpText << mGrid;
    for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SavingsWindow::load() {
    mState.ResultTable.resize(kSavingsTableRows, kSavingsTableColumns);
    mState.PlanInputs.assign(9, Money());
    mState.HelpOpen = 0;
    mState.EditStarted = 0;
    setWindowTitle(QStringLiteral("Investment Growth Calculations"));
    mHost.setTitle(QStringLiteral("Investment Growth Calculations"));
    setupGrid();
    for (size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = mEntries[i];
        const EntrySpec& layout = entrySpecs()[i];
        const Money value = Money::fromInt(layout.startValue);
        mState.PlanInputs[entry.index] = value;
        entry.combo->addItems(layout.suggestions);
        entry.combo->setCurrentIndex(-1);
        entry.edit->setText(savingsBoxText(entry.box, value, mState.CurrencySymbol, false));
    }
}

void SavingsWindow::setupGrid() {
    // The standard column width; the columns are widened from it.
    QHeaderView* header = mGrid->horizontalHeader();
    header->setDefaultSectionSize(twipsToPixels(480));
    header->setTextElideMode(Qt::ElideNone);
    auto* style = new WrappingHeaderStyle;
    style->setParent(header);
    header->setStyle(style);
    mGrid->setColumnCount(4);
    mGrid->setRowCount(kStartGridRows);
    mGrid->setHeadingHeightTwips(560);
    const int widen[] = {300, 1400, 1400, 1510};
    const char* headings[] = {"  Year    Number", "       Annual        Investment",
                              "Interest/Growth Compounded",
                              "           Current              Value"};
    for (int c = 0; c < 4; ++c) {
        mGrid->setColumnWidthTwips(c, widen[c]);
        mGrid->setColumnAlignment(c,
                                  c == 0 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        mGrid->setText(0, c, QString::fromLatin1(headings[c]));
    }
}

SavingsWindow::Entry& SavingsWindow::entryFor(QObject* watched) {
    for (Entry& entry : mEntries) {
        if (watched == entry.combo || watched == entry.edit) return entry;
    }
    return mEntries[0];
}

bool SavingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == mHelpText) return helpKey(key);
    for (Entry& entry : mEntries) {
        if (watched == entry.combo || watched == entry.edit) return entryKey(entry, key);
    }
    return QWidget::eventFilter(watched, event);
}

bool SavingsWindow::entryKey(Entry& entry, QKeyEvent* key) {
    if (key->key() == Qt::Key_Delete) {
        clearResults();
        return false;
    }
    if (!isTypingKey(key)) return false;
    const QChar typed = key->text().at(0);
    const bool allowsMinus =
        entry.box == SavingsBox::Increase || entry.box == SavingsBox::Inflation;
    if (typed == u'-' && allowsMinus) {
        // A minus starts a new entry.
        clearResults();
        entry.edit->clear();
        return false;
    }
    return false;
}

bool SavingsWindow::helpKey(QKeyEvent* key) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        mEntries[0].combo->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const bool edits = isTypingKey(key) || key->key() == Qt::Key_Backspace ||
                       key->key() == Qt::Key_Delete || key->matches(QKeySequence::Paste) ||
                       key->matches(QKeySequence::Cut);
    if (edits) {
        QApplication::beep();
        return true;
    }
    return false;  // moving and selecting keys still scroll the text
}

void SavingsWindow::moveFocusOn(const Entry& entry) {
    for (size_t i = 0; i + 1 < mEntries.size(); ++i) {
        if (&mEntries[i] == &entry) {
            mEntries[i + 1].combo->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    mCalc->setFocus(Qt::OtherFocusReason);
}

void SavingsWindow::storeEntry(Entry& entry) {
    if (entry.box == SavingsBox::Term &&
        Money::leadingNumber(entry.edit->text()) > Money::fromInt(kYearLimit)) {
        showMessage(mState, kMsgYearLimit);
        entry.edit->setText(QString::number(kYearLimit));
    }
    if (mState.EditStarted == 1) {
        const Money value = Money::leadingNumber(entry.edit->text());
        mState.PlanInputs[entry.index] = value;
        entry.edit->setText(savingsBoxText(entry.box, value, mState.CurrencySymbol, true));
        mState.EditStarted = 0;
    }
    QGuiApplication::clipboard()->clear();
}

void SavingsWindow::showAnnualAmount() {
    mEntries[1].edit->setText(
        savingsBoxText(SavingsBox::Annual, mState.PlanInputs[2], mState.CurrencySymbol, true));
}

void SavingsWindow::clearResults() {
    mState.EditStarted = 1;
    if (mState.HelpOpen == 1) return;
    if (mHelpText->closeAndBlank()) mState.EditStarted = 0;
    mState.HelpOpen = 0;
    mState.GraphPoints = 0;
}

void SavingsWindow::calculate() {
    mState.HelpOpen = 0;
    clearResults();
    mState.GraphPoints = 0;
    mState.EditStarted = 0;

    // Keeps the refusal until the busy pointer is gone.
    class KeptMessage : public MessageReporter {
    public:
        void report(int msgNum) override { number = msgNum; }
        int number = 0;
    } refusal;
    {
        WaitCursor busy;
        const int years = static_cast<int>(mState.PlanInputs[4].wholePart());
        mGrid->setRowCount(std::max(kStartGridRows, std::min(years, kYearLimit) + 4));
        mGrid->clearBody();
        if (Calculate(mState, refusal)) showRows();
    }
    if (refusal.number != 0) showMessage(mState, refusal.number);
}

void SavingsWindow::showRows() {
    // A time of 0 still shows year 1; the totals row of the table follows the year rows.
    const int yearRows = std::max(mState.GraphPoints, 1);
    const MoneyTable& table = mState.ResultTable;
    for (int row = 1; row <= yearRows; ++row) {
        mGrid->setText(row, 0, QString::number(table.at(row, 1).wholePart()));
        for (int c = 1; c <= 3; ++c) {
            mGrid->setText(row, c,
                           formatNumber(table.at(row, c + 1), QStringLiteral("####,,###.00")));
        }
    }
    const int totals = yearRows + 1;
    const int totalsGridRow = yearRows + 2;  // one empty row before the totals
    mGrid->setText(totalsGridRow, 0, QStringLiteral("Total:"));
    for (int c = 1; c <= 3; ++c) {
        mGrid->setText(totalsGridRow, c,
                       mState.CurrencySymbol +
                           formatNumber(table.at(totals, c + 1), QStringLiteral("####,,##0.00")));
    }
    mGrid->selectCell(1, 0);
}

void SavingsWindow::toggleHelp() {
    mState.HelpOpen = mState.HelpOpen == 1 ? 0 : 1;
    if (mHelpText->isShown()) {
        clearResults();
        return;
    }
    mHelpText->showHelp(savingsHelpText(mState.CurrencySymbol));
}

void SavingsWindow::print() {
    if (mState.GraphPoints == 0) {
        showMessage(mState, kMsgNoPrintData);
        return;
    }
    if (!askPrintHeader(mState)) return;
    std::unique_ptr<Printer> printer =
        startPrintJob(mState, QStringLiteral("Investment Growth Calculation"));
    if (!printer) return;
    WaitCursor busy;
    PrintSavingsTable(mState, *printer);
}

void SavingsWindow::showGraph() {
    if (mState.GraphPoints == 0) {
        showMessage(mState, kMsgNoGraphData);
        return;
    }
    mState.GraphSource = 1;
    mHost.openGraph();
}

void SavingsWindow::openYearDialog() {
    YearSaveCalc dialog(
        mState, [this] { showAnnualAmount(); }, this);
    showModal(dialog);
    clearResults();
    mState.EditStarted = 0;
}

void SavingsWindow::exitToMenu() {
    releasePlannerTables(mState);
    mHost.exitToMenu();
}
