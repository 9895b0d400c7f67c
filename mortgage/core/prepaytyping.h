#pragma once

#include <QString>

#include "money.h"

// The amount being typed into a cell of the additional payments grid. Each character is
// checked against the text typed so far (the locale's decimal separator typing the point);
// the amount is the leading number of that text.
class PrePayTyping {
public:
    enum class Outcome {
        Refused,  // not part of an amount, or a thirteenth whole digit: the caller beeps
        Ignored,  // a third decimal: dropped without a beep
        Added,    // the character is part of the amount now
    };

    void clear() { mBuffer.clear(); }
    Outcome type(QChar character);
    const QString& buffer() const { return mBuffer; }
    Money amount() const;

private:
    QString mBuffer;
};
