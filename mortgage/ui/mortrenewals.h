#pragma once

#include <QDialog>
#include <vector>

#include "money.h"
#include "mortgageplan.h"

class Grid;

// "Renewals": a new annual rate from the start of any year after the first, typed like the
// additional payments; a year without a rate keeps the rate before it.
class MortRenewals : public QDialog {
    Q_OBJECT
public:
    MortRenewals(MortgagePlan& plan, QWidget* parent = nullptr);

    // Every way of closing keeps the rates typed, as "&OK" does.
    void done(int result) override;

private:
    // The year of a grid row: row 1 is year 2.
    static int yearOf(int row) { return row + 1; }
    void setRate(int row, Money rate);
    void eraseAll();

    MortgagePlan& mPlan;
    Grid* mGrid;
    int mLastYear;              // the last year a renewal can start in
    std::vector<Money> mRates;  // by year; 0: no renewal
};
