#pragma once

class QLabel;
class WindowControls;
struct BudgetFigures;

// The two net balances between the budget's lists: their caption ("Monthly Net Balance"),
// the "Current" and "Budgeted" headings and the two result fields, a negative balance in red.
class BudgetNetBalances {
public:
    explicit BudgetNetBalances(WindowControls& controls);

    // Shows the balances of a refresh; figures without balances leave the last ones shown.
    void show(const BudgetFigures& figures);

private:
    // The fields are read as their caption and the heading over them.
    void nameFields();

    QLabel* mCaption = nullptr;
    QLabel* mCurrent = nullptr;
    QLabel* mBudgeted = nullptr;
};
