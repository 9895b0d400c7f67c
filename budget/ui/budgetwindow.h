#pragma once

#include <memory>
#include <optional>

#include "budget.h"
#include "inrecnum.h"
#include "plannerwindow.h"

class BudgetNetBalances;
struct BudgetFileData;
class BudgetPanel;
class QCheckBox;
class QComboBox;

// The budget window (`Budget`): the income panel on the left, the expense panel on the
// right, the period and sort choices with the net balances between them, and the window's
// buttons. The window owns its budget document; the records and their arithmetic live in
// the budget core, and this window shows them and turns its controls' events into the
// document's operations.
class BudgetWindow : public PlannerWindow {
    Q_OBJECT
public:
    BudgetWindow(PersonalSettings& settings, PlannerHost& host, QWidget* parent = nullptr);
    ~BudgetWindow() override;

    BudgetPanel& panel(BudgetList list) const;
    // The budget the window shows. A change made from outside is shown at the next refresh.
    const Budget& budget() const { return mBudget; }
    Budget& budget() { return mBudget; }
    // Sorts, recomputes and shows both lists for the chosen period and sort.
    void refresh();
    // The row of a grid last clicked or moved to, which the next record-number window
    // offers (0 none).
    int offeredRow() const { return mOfferedRow; }

protected:
    // The budget has nothing to calculate: its figures follow every change.
    void calculate() override { refresh(); }
    QString helpText() const override;
    QString printJobName() const override;
    void printResults(Printer& printer, const PrintSettings& print) override;
    // The expenses by line for the chosen period.
    ChartPoints chartPoints() override;
    // Records, not a calculation, are what the printout shows.
    bool hasResults() const override;
    QString unsavedWorkName() const override { return QStringLiteral("The budget"); }
    // An opened budget is shown sorted; a change waiting for its record ends with the
    // budget it belonged to.
    void showOpenedDocument() override;
    void releaseTables() override;
    // Printing stays possible while the help is shown.
    QList<QWidget*> disabledWhileHelpShown() const override { return {}; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    void updateEnterOrder();
    // Shows the message of an edit the budget refused.
    void reportRefusal(const BudgetRefusal& refusal);
    // What the record-number window asks for `panel`, offering the row chosen last.
    RecordNumberRequest recordRequest(const BudgetPanel& panel, bool deleting);
    void add(BudgetPanel& panel);
    void whatIf(BudgetPanel& panel);
    void addChanged(BudgetPanel& panel);
    void remove(BudgetPanel& panel);
    void choiceMade();
    // The gaps check box: both grids gain or lose their difference and share columns.
    void gapsChosen();
    // Both lists and their entry values released, as when the window is left.
    void release();
    // Puts both lists back as opening a file does, for the undo history.
    void restore(const BudgetFileData& lists);
    // Records the change `text` made since `before`.
    void recordChange(const QString& text, BudgetFileData before);
    // A change waiting for its record ends: the panels show empty boxes again.
    void endPendingChanges();

    Budget mBudget;
    BudgetPanel* mIncome = nullptr;
    BudgetPanel* mExpense = nullptr;
    BudgetPending mPending;                // records waiting for Add Changed Record
    std::optional<BudgetList> mWhichList;  // the list last edited, if any
    int mOfferedRow = 0;

    QComboBox* mPeriod = nullptr;
    QComboBox* mSort = nullptr;
    QCheckBox* mGaps = nullptr;
    std::unique_ptr<BudgetNetBalances> mNetBalances;
};

// The factory the container uses for "&Planning your Budget".
QWidget* createBudgetWindow(PersonalSettings& settings, PlannerHost& host);
