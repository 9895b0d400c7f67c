#pragma once

#include <QDialog>

#include "editsession.h"
#include "placement.h"
#include "sharedstate.h"

class EntryBox;
class QLabel;
class QPushButton;

// The record-number and line-number windows: a question, a digits-only box preset
// from SelRow, "&OK" and "&Cancel". Closing the window otherwise than by "&OK" cancels.
class NumberInputDialog : public QDialog {
    Q_OBJECT
public:
    NumberInputDialog(SharedState& state, const QString& question, DialogKind kind,
                      QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

protected:
    // The number as typed.
    QString answer() const;
    // Stores the answer (or the cancelled answer when `accepted` is false); the
    // windows store the cancelled answer when they open.
    virtual void answerWith(bool accepted) = 0;

    SharedState& mState;

private:
    EditSession mEdit;
    EntryBox* mValue;
};
