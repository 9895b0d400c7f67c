/*
 * Formats numbers by a display pattern along two paths that both round halves away from zero.
 * Money with at most four decimals, all required, is done in integer arithmetic straight into a
 * character buffer. Other money patterns and doubles are split into a sign and digit strings,
 * rounded as text by roundTo() and laid out by render(). Whole numbers become money first. The
 * only state kept between calls is the last parsed pattern, one per thread.
 */
#include "numberformat.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Only counts matter: "####,,##0.00" gives 1, grouped, 2 and 0, however many commas or "#" stand
// before the point.
struct Pattern {
    int minWholeDigits = 0;
    bool grouped = false;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
};

Pattern parsePattern(const QString& pattern) {
    Pattern p;
    const qsizetype point = pattern.indexOf(u'.');
    const QString whole = point < 0 ? pattern : pattern.left(point);
    const QString frac = point < 0 ? QString() : pattern.mid(point + 1);
    p.minWholeDigits = static_cast<int>(whole.count(u'0'));
    p.grouped = whole.contains(u',');
    p.requiredDecimals = static_cast<int>(frac.count(u'0'));
    p.optionalDecimals = static_cast<int>(frac.count(u'#'));
    return p;
}

// A non-negative decimal number as its digit strings.
struct Decimal {
    bool negative = false;
    QString whole;  // no leading zeros; empty for zero
    QString frac;   // exact fraction digits
};

// Rounds to `decimals` places, halves away from zero.
void roundTo(Decimal& d, int decimals) {
    if (d.frac.size() <= decimals) {
        d.frac = d.frac.leftJustified(decimals, u'0');
        return;
    }
    // The first dropped digit alone decides, since digits after it cannot bring a 4 up to a half.
    const bool up = d.frac[decimals].unicode() >= '5';
    // Whole and fraction are joined so that a carry can cross the point: 9.99 to one decimal is
    // "99", becomes "100" and splits into "10" and "0".
    QString digits = d.whole + d.frac.left(decimals);
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == u'9') {
            digits[i] = u'0';
            --i;
        }
        if (i < 0) {
            digits.prepend(u'1');
        } else {
            digits[i] = QChar(digits[i].unicode() + 1);
        }
    }
    // Counted from the right, because a carry may have added a digit in front.
    const qsizetype wholeLen = digits.size() - decimals;
    d.whole = digits.left(wholeLen);
    d.frac = digits.mid(wholeLen);
    while (!d.whole.isEmpty() && d.whole[0] == u'0') d.whole.remove(0, 1);
}

QString render(Decimal d, const QString& patternText) {
    const Pattern p = parsePattern(patternText);
    roundTo(d, p.requiredDecimals + p.optionalDecimals);
    while (d.frac.size() > p.requiredDecimals && d.frac.endsWith(u'0')) d.frac.chop(1);

    QString whole = d.whole;
    if (whole.size() < p.minWholeDigits) whole = whole.rightJustified(p.minWholeDigits, u'0');
    if (p.grouped) {
        // Goes from right to left, so an insertion never shifts a position still to come:
        // "1234567", "1234,567", "1,234,567".
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u',');
    }
    QString text = whole;
    if (!d.frac.isEmpty()) text += u'.' + d.frac;

    // Tested after rounding, so that a small negative value that rounds to zero loses its minus.
    bool isZero = d.whole.isEmpty();
    for (const QChar c : d.frac) isZero = isZero && c == u'0';
    if (d.negative && !isZero) text.prepend(u'-');
    return text;
}

}  // namespace

namespace {

// The pattern last asked for, read once (tables format thousands of cells alike).
const Pattern& cachedPattern(const QString& patternText) {
    // Being per thread, these need no lock; the returned reference shows the new pattern once the
    // same thread asks for another.
    thread_local bool known = false;
    thread_local QString lastText;
    thread_local Pattern last;
    if (!known || patternText != lastText) {
        last = parsePattern(patternText);
        lastText = patternText;
        known = true;
    }
    return last;
}

// Money shown with a fixed number of decimals, in whole numbers only; the same text as
// render() gives for such a pattern.
QString renderFixedMoney(Money value, const Pattern& p) {
    static constexpr uint64_t kPowers[] = {1, 10, 100, 1000, 10000};
    const int64_t units = value.units();
    const bool negative = units < 0;
    // Negated as unsigned, because the lowest 64-bit count has no positive counterpart.
    const uint64_t magnitude =
        negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    const uint64_t step = kPowers[4 - p.requiredDecimals];
    // With two decimals, 12.3450 is 123450 units and step 100: 1234 remainder 50 rounds up to
    // 1235, shown as 12.35.
    const uint64_t rounded = magnitude / step + ((magnitude % step) * 2 >= step ? 1 : 0);
    const uint64_t whole = rounded / kPowers[p.requiredDecimals];
    uint64_t frac = rounded % kPowers[p.requiredDecimals];

    char buffer[64];
    char* end = buffer + sizeof buffer;
    char* at = end;
    for (int i = 0; i < p.requiredDecimals; ++i) {
        *--at = static_cast<char>('0' + frac % 10);
        frac /= 10;
    }
    if (p.requiredDecimals > 0) *--at = '.';
    uint64_t rest = whole;
    int digits = 0;
    // Without a required digit, a zero whole part writes nothing here.
    while (rest > 0 || digits < p.minWholeDigits) {
        if (p.grouped && digits > 0 && digits % 3 == 0) *--at = ',';
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
        ++digits;
    }
    if (negative && rounded != 0) *--at = '-';
    return QString::fromLatin1(at, end - at);
}

}  // namespace

QString formatNumber(Money value, const QString& pattern) {
    const Pattern& p = cachedPattern(pattern);
    // Optional decimals need their trailing zeros trimmed, and more than four would index kPowers
    // below zero; both go through render().
    if (p.optionalDecimals == 0 && p.requiredDecimals <= 4) return renderFixedMoney(value, p);
    Decimal d;
    const QString fixed = value.toFixed4();
    d.negative = fixed.startsWith(u'-');
    const QString magnitude = d.negative ? fixed.mid(1) : fixed;
    const qsizetype point = magnitude.indexOf(u'.');
    d.whole = magnitude.left(point);
    // Decimal holds a zero whole part as empty; render() pads it if the pattern asks.
    if (d.whole == QStringLiteral("0")) d.whole.clear();
    d.frac = magnitude.mid(point + 1);
    return render(d, pattern);
}

// Rounds the value as stored: with ".00", 0.125 is an exact half and gives ".13", while 1.005 is
// stored slightly lower and gives "1.00".
QString formatNumber(double value, const QString& pattern) {
    if (!std::isfinite(value)) return QString();
    Decimal d;
    d.negative = std::signbit(value);
    // The binary value to sixty decimals, correctly rounded (as printf's "%.60f" gives it).
    char buffer[400];
    // The largest double has 309 whole digits, so 370 characters are enough.
    const std::to_chars_result printed = std::to_chars(
        buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, 60);
    if (printed.ec != std::errc()) return QString();
    const QString text = QString::fromLatin1(buffer, printed.ptr - buffer);
    const qsizetype point = text.indexOf(u'.');
    d.whole = text.left(point);
    while (!d.whole.isEmpty() && d.whole[0] == u'0') d.whole.remove(0, 1);
    d.frac = text.mid(point + 1);
    return render(d, pattern);
}

QString formatNumber(long long value, const QString& pattern) {
    // Throws MoneyOverflow for whole numbers beyond about 922 trillion either way.
    return formatNumber(Money::fromInt(value), pattern);
}
