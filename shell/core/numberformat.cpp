#include "numberformat.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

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
    const bool up = d.frac[decimals].unicode() >= '5';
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
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, u',');
    }
    QString text = whole;
    if (!d.frac.isEmpty()) text += u'.' + d.frac;

    bool isZero = d.whole.isEmpty();
    for (const QChar c : d.frac) isZero = isZero && c == u'0';
    if (d.negative && !isZero) text.prepend(u'-');
    return text;
}

}  // namespace

QString formatNumber(Money value, const QString& pattern) {
    Decimal d;
    const QString fixed = value.toFixed4();
    d.negative = fixed.startsWith(u'-');
    const QString magnitude = d.negative ? fixed.mid(1) : fixed;
    const qsizetype point = magnitude.indexOf(u'.');
    d.whole = magnitude.left(point);
    if (d.whole == QStringLiteral("0")) d.whole.clear();
    d.frac = magnitude.mid(point + 1);
    return render(d, pattern);
}

QString formatNumber(double value, const QString& pattern) {
    if (!std::isfinite(value)) return QString();
    Decimal d;
    d.negative = std::signbit(value);
    // glibc prints the exact binary value to the requested precision.
    std::vector<char> buffer(400);
    const int n = std::snprintf(buffer.data(), buffer.size(), "%.60f", std::fabs(value));
    if (n >= static_cast<int>(buffer.size())) {
        buffer.resize(n + 1);
        std::snprintf(buffer.data(), buffer.size(), "%.60f", std::fabs(value));
    }
    const QString text = QString::fromLatin1(buffer.data());
    const qsizetype point = text.indexOf(u'.');
    d.whole = text.left(point);
    while (!d.whole.isEmpty() && d.whole[0] == u'0') d.whole.remove(0, 1);
    d.frac = text.mid(point + 1);
    return render(d, pattern);
}

QString formatNumber(long long value, const QString& pattern) {
    return formatNumber(Money::fromInt(value), pattern);
}
