#include "money.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr long double kMaxUnits = 9223372036854775807.0L;

// Divides a 128-bit value by the scale, rounding ties to even.
int64_t divideRounded(__int128 value) {
    __int128 q = value / Money::kScale;
    __int128 r = value % Money::kScale;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice > Money::kScale || (twice == Money::kScale && (q % 2 != 0))) {
        q += (value < 0) ? -1 : 1;
    }
    if (q > std::numeric_limits<int64_t>::max() || q < std::numeric_limits<int64_t>::min()) {
        throw MoneyOverflow();
    }
    return static_cast<int64_t>(q);
}

// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the two digits of `pair` (0 to 99) just before `end`; returns where they start.
char* putPair(char* end, uint64_t pair) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[static_cast<size_t>(2 * pair)], 2);
    return end;
}

}  // namespace

Money Money::fromDoubleExact(double value) {
    if (!std::isfinite(value)) throw MoneyOverflow();
    // A double's 53-bit mantissa times 10000 (625 x 16) fits the 64-bit mantissa of
    // long double, so this product is exact and the rounding below is correct.
    const long double scaled = static_cast<long double>(value) * 10000.0L;
    const long double rounded = std::nearbyintl(scaled);  // default mode: ties to even
    if (rounded >= kMaxUnits || rounded < -kMaxUnits) throw MoneyOverflow();
    return Money(static_cast<int64_t>(rounded));
}

bool Money::parse(const QString& text, Money* out) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return false;
    int i = 0;
    bool negative = false;
    if (t[0] == u'-' || t[0] == u'+') {
        negative = t[0] == u'-';
        ++i;
    }
    __int128 units = 0;
    int decimals = -1;
    bool anyDigit = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9') return false;
        anyDigit = true;
        if (decimals >= 4) continue;  // digits past the fourth decimal are cut
        units = units * 10 + (c.unicode() - '0');
        if (decimals >= 0) ++decimals;
        if (units > static_cast<__int128>(std::numeric_limits<int64_t>::max())) return false;
    }
    if (!anyDigit) return false;
    for (int d = decimals < 0 ? 0 : decimals; d < 4; ++d) units *= 10;
    if (units > static_cast<__int128>(std::numeric_limits<int64_t>::max())) return false;
    *out = Money(static_cast<int64_t>(negative ? -units : units));
    return true;
}

Money Money::leadingNumber(const QString& text) {
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u' ') ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+')) ++i;
    bool anyDigit = false;
    for (; i < text.size() && isDigit(text.at(i)); ++i) anyDigit = true;
    if (i < text.size() && text.at(i) == u'.') {
        for (++i; i < text.size() && isDigit(text.at(i)); ++i) anyDigit = true;
    }
    Money value;
    if (!anyDigit || !parse(text.mid(start, i - start), &value)) return Money();
    return value;
}

int Money::writeFixed4(char* out) const {
    // The digits are written backwards from the end of a buffer, then moved to the front.
    char digits[kFixed4Chars];
    char* p = digits + kFixed4Chars;
    // The magnitude as unsigned, so that the lowest count has one too.
    uint64_t magnitude = static_cast<uint64_t>(mUnits);
    if (mUnits < 0) magnitude = 0 - magnitude;
    uint64_t whole = magnitude / kScale;
    const uint64_t decimals = magnitude % kScale;
    p = putPair(p, decimals % 100);
    p = putPair(p, decimals / 100);
    *--p = '.';
    while (whole >= 100) {
        p = putPair(p, whole % 100);
        whole /= 100;
    }
    if (whole >= 10) {
        p = putPair(p, whole);
    } else {
        *--p = static_cast<char>('0' + whole);
    }
    if (mUnits < 0) *--p = '-';
    const int length = static_cast<int>(digits + kFixed4Chars - p);
    std::memcpy(out, p, static_cast<size_t>(length));
    return length;
}

QString Money::toFixed4() const {
    char text[kFixed4Chars];
    return QString::fromLatin1(text, writeFixed4(text));
}

QString Money::toPlainString() const {
    QString s = toFixed4();
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

Money Money::operator+(Money other) const {
    int64_t r = 0;
    if (__builtin_add_overflow(mUnits, other.mUnits, &r)) throw MoneyOverflow();
    return Money(r);
}

Money Money::operator-(Money other) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(mUnits, other.mUnits, &r)) throw MoneyOverflow();
    return Money(r);
}

Money Money::operator-() const {
    if (mUnits == std::numeric_limits<int64_t>::min()) throw MoneyOverflow();
    return Money(-mUnits);
}

Money Money::operator*(Money other) const {
    return Money(divideRounded(static_cast<__int128>(mUnits) * other.mUnits));
}

Money Money::operator*(int64_t factor) const {
    int64_t r = 0;
    if (__builtin_mul_overflow(mUnits, factor, &r)) throw MoneyOverflow();
    return Money(r);
}
