#pragma once

#include <QDialog>

#include "mortgageplan.h"

class Grid;

// "Additional Payments": one additional payment of principal for each year of the term,
// stored in the plan while it is typed.
class MortPrePay : public QDialog {
    Q_OBJECT
public:
    MortPrePay(MortgagePlan& plan, QWidget* parent = nullptr);

    // Every way of closing the dialog acts as "&OK": the amounts are stored as they are
    // typed and there is no cancel, so Escape and the close box count them too.
    void done(int result) override;

private:
    void setAmount(int row, Money amount);
    bool inTerm(int row) const { return row >= 1 && row <= mPlan.additionalYears(); }
    void eraseAll();

    MortgagePlan& mPlan;
    Grid* mGrid;
};
