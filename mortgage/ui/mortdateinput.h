#pragma once

#include <QDialog>

#include "editsession.h"
#include "mortgageplan.h"

class EntryBox;
class QPushButton;

// "Date Input": the plan's date of the first payment, in the short date form.
class MortDateInput : public QDialog {
    Q_OBJECT
public:
    MortDateInput(MortgagePlan& plan, QWidget* parent = nullptr);

private:
    void storeDate();

    MortgagePlan& mPlan;
    EditSession mEdit;  // the date box's own
    EntryBox* mInDate;
    QPushButton* mOkExit;
};
