#pragma once

#include <QWidget>

#include "budgetlists.h"
#include "budgetrefresh.h"
#include "plannerhost.h"
#include "sharedstate.h"

class BudgetPanel;
class QComboBox;
class QLabel;
class QPushButton;
class QuickHelpPanel;

// The budget window (`Budget`): the income panel on the left, the expense panel on the
// right, the period and sort choices with the net balances between them, and the window's
// buttons. The records and their arithmetic live in the budget core; this window shows
// them and turns its controls' events into the core's operations.
class BudgetWindow : public QWidget {
    Q_OBJECT
public:
    BudgetWindow(SharedState& state, PlannerHost& host, QWidget* parent = nullptr);
    ~BudgetWindow() override;

    BudgetPanel& panel(BudgetList list) const;
    // Sorts, recomputes and shows both lists for the chosen period and sort.
    void refresh();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    void add(BudgetPanel& panel);
    void whatIf(BudgetPanel& panel);
    void addChanged(BudgetPanel& panel);
    void remove(BudgetPanel& panel);
    void choiceMade();
    void quickHelp();
    void openFile();
    void saveFile();
    void print();
    void exitToMenu();
    // Question 3 before a budget with unsaved changes is let go; true only for No.
    bool askUnsavedQuestion();
    // Both lists and their entry values released, as when the window is left.
    void release();

    SharedState& mState;
    PlannerHost& mHost;
    BudgetPanel* mIncome = nullptr;
    BudgetPanel* mExpense = nullptr;
    BudgetPending mPending;  // records waiting for Add Changed Record
    int mWhichList = 0;      // the list last edited: 1 income, 2 expenses, 0 none
    bool mReleased = false;  // the window has been left by its Exit button

    QComboBox* mPeriod = nullptr;
    QComboBox* mSort = nullptr;
    QLabel* mNetCaption = nullptr;
    QLabel* mNetBalance = nullptr;
    QLabel* mNetBalanceBudgeted = nullptr;
    QuickHelpPanel* mHelpText = nullptr;
    QPushButton* mExit = nullptr;
    QPushButton* mPrinter = nullptr;
    QPushButton* mHelp = nullptr;
    QPushButton* mOpen = nullptr;
    QPushButton* mSave = nullptr;
};

// The factory the container uses for "&Planning your Budget".
QWidget* createBudgetWindow(SharedState& state, PlannerHost& host);
