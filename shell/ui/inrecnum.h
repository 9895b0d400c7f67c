#pragma once

#include "numberinputdialog.h"

// What the record-number window asks for.
struct RecordNumberRequest {
    bool deleting = false;  // "to delete", else "to change"
    bool expense = false;   // placed for the expense list, else for the income list
    int preset = 0;         // the number the box offers (the row last chosen); 0 none
};

// Asks for the number of a record; nullopt when cancelled, 0 when nothing was typed.
std::optional<int> askRecordNumber(const RecordNumberRequest& request);

// The record-number window. A number too large for a record number is answered as
// kMaxRecordNumber, which no list reaches, so the caller reports it as missing.
class InRecNum : public NumberInputDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRecordNumber = 32767;

    explicit InRecNum(const RecordNumberRequest& request, QWidget* parent = nullptr);

    // The number typed once "&OK" was pressed; nullopt while it was not.
    std::optional<int> number() const;
};
