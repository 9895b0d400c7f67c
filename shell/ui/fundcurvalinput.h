#pragma once

#include "numberinputdialog.h"

// Asks for the line number at which a blank line is inserted, the box offering `preset`
// (none when 0); the digits as typed, nullopt when cancelled.
std::optional<QString> askLineNumber(int preset);

// The line-number window of the net worth sheets.
class FundCurValInput : public NumberInputDialog {
    Q_OBJECT
public:
    explicit FundCurValInput(int preset, QWidget* parent = nullptr);

    // The digits typed once "&OK" was pressed; nullopt while it was not.
    std::optional<QString> lineNumber() const { return typed(); }
};
