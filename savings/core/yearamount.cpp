/*
 * Works out what equal investments at the start of each period come to after one year, adding
 * simple interest for the periods left and rounding to whole cents.
 */
#include "yearamount.h"

namespace {

constexpr int kMsgWrongEntry = 3;

// Floor division for a positive divisor.
__int128 floorDiv(__int128 value, __int128 divisor) {
    __int128 q = value / divisor;
    // Division truncates toward zero; without this step -12301 / 100 would give -123 instead of
    // -124.
    if (value % divisor != 0 && value < 0) --q;
    return q;
}

}  // namespace

YearAmount calcYearAmount(Money amount, Money ratePercent, int periods) {
    YearAmount out;
    if (ratePercent == Money() || periods <= 0) return out;
    const double r = ratePercent.toDouble() / 100.0 / periods;
    try {
        double interest = 0.0;
        // Here i is the number of periods an investment earns, the last one first: 100 at 12%
        // monthly gives 100 x 0.01 x 78 = 78 interest, and 1278 in all.
        for (int i = 1; i <= periods; ++i) interest += amount.toDouble() * r * i;
        const Money total = Money::fromDouble(interest + (amount * periods).toDouble());
        // Whole cents, halves up: Int(YearResult x 100 + 0.5) / 100, in ten-thousandths.
        const __int128 cents = floorDiv(static_cast<__int128>(total.units()) + 50, 100);
        const __int128 units = cents * 100;
        // Rounding up can pass the 64-bit range, so the test comes before the narrowing cast.
        if (units > INT64_MAX || units < INT64_MIN) throw MoneyOverflow();
        out.result = Money::fromUnits(static_cast<int64_t>(units));
    } catch (const MoneyOverflow&) {
        out.msgNum = kMsgWrongEntry;
        return out;
    }
    out.computed = true;
    return out;
}
