#pragma once

#include <QString>

#include "money.h"

// The amount being typed into a cell of the additional payments grid. Each character is
// checked against the text typed so far (the locale's decimal separator typing the point);
// the amount is the leading number of that text.
class PrePayTyping {
public:
    // `decimals` places after the point are kept: 2 for an amount, 3 for a rate.
    explicit PrePayTyping(int decimals = 2) : mDecimals(decimals) {}

    enum class Outcome {
        Refused,  // not part of an amount, or a thirteenth whole digit: the caller beeps
        Ignored,  // a decimal beyond the places kept: dropped without a beep
        Added,    // the character is part of the amount now
    };

    void clear() { mBuffer.clear(); }
    Outcome type(QChar character);
    const QString& buffer() const { return mBuffer; }
    Money amount() const;

private:
    int mDecimals;
    QString mBuffer;
};
