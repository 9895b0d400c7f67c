#include "mortgageentries.h"

#include "mortgagemode.h"

namespace {

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

Money leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) ++i;
    const qsizetype wholeStart = i;
    while (i < text.size() && isAsciiDigit(text.at(i))) ++i;
    qsizetype digits = i - wholeStart;
    if (i < text.size() && text.at(i) == u'.') {
        const qsizetype fracStart = ++i;
        while (i < text.size() && isAsciiDigit(text.at(i))) ++i;
        digits += i - fracStart;
    }
    // Digits past the fourth decimal are cut; a number out of range counts as none.
    Money value;
    if (digits == 0 || !Money::parse(text.mid(start, i - start), &value)) return Money();
    return value;
}

TermEntry termFromText(int mortMode, const QString& text) {
    const int limit = mortgageModeTexts(mortMode).termLimit;
    Money typed = leadingNumber(text);
    TermEntry entry{Money(), false, QString::number(limit)};
    if (typed > Money::fromInt(limit)) {
        entry.overLimit = true;
        typed = Money::fromInt(limit);
    }
    if (mortMode == 2) {
        entry.termYears = Money::fromDouble(typed.toDouble() / 12.0);
    } else {
        entry.termYears = typed;
    }
    return entry;
}
