#pragma once

#include <QDialog>

#include "mortgagestate.h"
#include "sharedstate.h"

// "Accelerated payments": the days in the year behind the weekly and two-weekly interest.
class MortIrfTable : public QDialog {
    Q_OBJECT
public:
    MortIrfTable(SharedState& state, MortgageState& mortgage, QWidget* parent = nullptr);

    // However the dialog closes, the days and both factors follow DaysChoice.
    void done(int result) override;

private:
    MortgageState& mMortgage;
};
