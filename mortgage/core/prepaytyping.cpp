/*
 * Builds an amount one character at a time, testing each against the text so far, and reads the
 * number from that text on request. A refused or ignored character leaves the text unchanged.
 */
#include "prepaytyping.h"

#include "decimalmark.h"
#include "mortgageentries.h"

namespace {

constexpr int kMaxWholeDigits = Money::kEntryWholeDigits;

}  // namespace

PrePayTyping::Outcome PrePayTyping::type(QChar typed) {
    const QChar character = figureCharacter(typed);  // the locale's decimal comma is the point
    const bool point = character == u'.';
    if (!point && (character < u'0' || character > u'9')) return Outcome::Refused;
    const qsizetype pointAt = mBuffer.indexOf(u'.');
    // With two places kept, 1.25 already has 4 - 1 - 1 = 2 decimals, so another digit is dropped.
    if (pointAt >= 0 && mBuffer.size() - pointAt - 1 >= mDecimals) return Outcome::Ignored;
    if (!point && pointAt < 0) {
        qsizetype whole = 0;
        for (QChar c : mBuffer) whole += c.isDigit() ? 1 : 0;
        if (whole >= kMaxWholeDigits) return Outcome::Refused;
    }
    mBuffer += character;
    return Outcome::Added;
}

Money PrePayTyping::amount() const { return Money::leadingNumber(mBuffer); }
