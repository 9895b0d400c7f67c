#pragma once

#include <QDialog>

#include "editsession.h"
#include "sharedstate.h"

class EntryBox;
class QPushButton;

// Asks for the one-line header of a printout (HeaderText); false when the printout
// is cancelled (HeaderText "1").
bool askPrintHeader(SharedState& state);

// The printout header window: one line of text, "Continue &Printout" or "&Cancel".
class PrinterHeaderInput : public QDialog {
    Q_OBJECT
public:
    explicit PrinterHeaderInput(SharedState& state, QWidget* parent = nullptr);

    void accept() override;
    // Closing the window any other way than by its buttons cancels the printout.
    void reject() override;

private:
    SharedState& mState;
    EditSession mEdit;
    EntryBox* mHeader;
    QPushButton* mAccept;
};
