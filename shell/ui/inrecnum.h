#pragma once

#include "numberinputdialog.h"

// Asks for the number of the record to delete (RecNumDelete 1) or change, placed by
// RecNumList, preset with SelRow; returns RecNum (0 = cancelled or nothing typed).
int askRecordNumber(SharedState& state);

// The record-number window. A number too large for a record number is answered as
// kMaxRecordNumber, which no list reaches, so the caller reports it as missing.
class InRecNum : public NumberInputDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRecordNumber = 32767;

    explicit InRecNum(SharedState& state, QWidget* parent = nullptr);

protected:
    void answerWith(bool accepted) override;
};
