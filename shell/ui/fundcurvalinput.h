#pragma once

#include "numberinputdialog.h"

// Asks for the line number at which a blank line is inserted, preset with SelRow;
// returns InputValue, the digits as typed ("" = cancelled).
QString askLineNumber(SharedState& state);

// The line-number window of the net worth sheets.
class FundCurValInput : public NumberInputDialog {
    Q_OBJECT
public:
    explicit FundCurValInput(SharedState& state, QWidget* parent = nullptr);

protected:
    void answerWith(bool accepted) override;
};
