#pragma once

#include <QDialog>

#include "mortgageplan.h"

class EntryBox;
class QPushButton;
struct SharedState;

// "Date Input": the plan's date of the first payment, in the short date form.
class MortDateInput : public QDialog {
    Q_OBJECT
public:
    MortDateInput(SharedState& state, MortgagePlan& plan, QWidget* parent = nullptr);

private:
    void storeDate();

    SharedState& mState;
    MortgagePlan& mPlan;
    EntryBox* mInDate;
    QPushButton* mOkExit;
};
