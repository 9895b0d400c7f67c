#pragma once

#include <QString>
#include <cmath>
#include <cstdint>
#include <stdexcept>

// Raised when a money value would leave the range of its 64-bit count; every
// calculation handler traps it and reports "Wrong or missing entry".
class MoneyOverflow : public std::overflow_error {
public:
    MoneyOverflow() : std::overflow_error("money value out of range") {}
};

// A fixed-point amount: a signed 64-bit count of ten-thousandths.
class Money {
public:
    static constexpr int64_t kScale = 10000;
    // Digits an entered amount may have before the point: the entries stay far inside
    // the range, and so do the figures calculated from them.
    static constexpr int kEntryWholeDigits = 12;

    constexpr Money() = default;
    // Whole units, exactly (Money(12) is 12.0000).
    static Money fromInt(int64_t whole) {
        int64_t units = 0;
        if (__builtin_mul_overflow(whole, kScale, &units)) throw MoneyOverflow();
        return Money(units);
    }
    // Rounds to the nearest ten-thousandth, ties to even; throws MoneyOverflow
    // for values outside the range or not finite.
    static Money fromDouble(double value) {
        // Inline for amounts below 2^51 ten-thousandths: the rounded product lies within a
        // quarter of the exact one, so rounding it gives the answer unless it lies exactly
        // halfway between two counts (then, and for NaN and large values, the exact path).
        const double scaled = value * 10000.0;
        if (std::fabs(scaled) < 0x1p51) {
            // Adding and taking away 1.5 x 2^52 rounds to a whole number in the default mode
            // (ties to even) in two additions, where std::rint is a call on baseline x86-64.
            // IEEE arithmetic (no -ffast-math) keeps the compiler from folding them away.
            constexpr double kShift = 0x1.8p52;
            const double rounded = (scaled + kShift) - kShift;
            const double rest = scaled - rounded;
            if (std::fabs(rest) != 0.5) return Money(static_cast<int64_t>(rounded));
        }
        return fromDoubleExact(value);
    }
    static constexpr Money fromUnits(int64_t units) { return Money(units); }
    // Reads a decimal text such as "-1234.5"; no grouping, no symbol. Empty
    // result when the text is not a plain number or out of range.
    static bool parse(const QString& text, Money* out);
    // The value an entry box's text stands for: the number at its start, blanks
    // skipped; a text that does not start with a number (or is out of range) gives 0.
    static Money leadingNumber(const QString& text);

    constexpr int64_t units() const { return mUnits; }
    double toDouble() const { return static_cast<double>(mUnits) / kScale; }
    // Whole part, truncated toward zero.
    int64_t wholePart() const { return mUnits / kScale; }
    // At most kEntryWholeDigits digits before the point, as an entry box takes it.
    bool fitsEntry() const {
        constexpr int64_t kLimit = 1000000000000;  // 10^kEntryWholeDigits
        return wholePart() < kLimit && wholePart() > -kLimit;
    }
    // The shortest plain decimal text with only the decimals it needs ("4.1667", "100000").
    QString toPlainString() const;
    // Four decimals always ("917.5300").
    QString toFixed4() const;
    // Room writeFixed4 needs: a sign, 19 digits, the point and four decimals.
    static constexpr int kFixed4Chars = 25;
    // toFixed4's text into `out` (kFixed4Chars long at least), without a string made for
    // it; returns its length. For writers of long tables.
    int writeFixed4(char* out) const;

    Money operator+(Money other) const;
    Money operator-(Money other) const;
    Money operator-() const;
    // Product of two amounts, rounded to four places (ties to even).
    Money operator*(Money other) const;
    Money operator*(int64_t factor) const;
    Money& operator+=(Money other) { return *this = *this + other; }
    Money& operator-=(Money other) { return *this = *this - other; }

    friend constexpr auto operator<=>(Money, Money) = default;
    friend constexpr bool operator==(Money, Money) = default;

private:
    // fromDouble with the exact product of the value and 10000.
    static Money fromDoubleExact(double value);
    constexpr explicit Money(int64_t units) : mUnits(units) {}
    int64_t mUnits = 0;
};
