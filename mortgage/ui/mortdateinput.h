#pragma once

#include <QDialog>

#include "editsession.h"
#include "sharedstate.h"

class EntryBox;
class QPushButton;

// "Date Input": the date of the first payment (FirstPayDate), in the short date form.
class MortDateInput : public QDialog {
    Q_OBJECT
public:
    explicit MortDateInput(SharedState& state, QWidget* parent = nullptr);

private:
    void storeDate();

    SharedState& mState;
    EditSession mEdit;  // the date box's own
    EntryBox* mInDate;
    QPushButton* mOkExit;
};
