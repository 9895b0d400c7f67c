/*
 * Turns the text of the term box into years, cutting it to the mode's limit before a loan's months
 * are divided: 500 months become 480, then 40 years.
 */
#include "mortgageentries.h"

#include "mortgagemode.h"

TermEntry termFromText(MortgageMode mode, const QString& text) {
    const int limit = mortgageModeTexts(mode).termLimit;
    Money typed = Money::leadingNumber(text);
    TermEntry entry{Money(), false, QString::number(limit)};
    if (typed > Money::fromInt(limit)) {
        entry.overLimit = true;
        typed = Money::fromInt(limit);
    }
    if (mode == MortgageMode::Loan) {
        entry.termYears = Money::fromDouble(typed.toDouble() / 12.0);
    } else {
        entry.termYears = typed;
    }
    return entry;
}
