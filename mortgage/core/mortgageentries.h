#pragma once

#include <QString>

#include "money.h"
#include "mortgagebasics.h"

// A term typed into the term box, checked against the limit of its mode.
struct TermEntry {
    Money termYears;    // years, or months / 12 rounded to four places
    bool overLimit;     // the limit was taken instead (message 5)
    QString limitText;  // "40" or "480", the box text when over the limit
};
TermEntry termFromText(MortgageMode mode, const QString& text);
