#pragma once

#include <QDialog>

#include "mortgageplan.h"

// "Accelerated payments": the days in the year behind the weekly and two-weekly interest.
class MortIrfTable : public QDialog {
    Q_OBJECT
public:
    MortIrfTable(MortgagePlan& plan, QWidget* parent = nullptr);

    // However the dialog closes, the plan takes the days chosen.
    void done(int result) override;

private:
    MortgagePlan& mPlan;
    int mChoice;
};
