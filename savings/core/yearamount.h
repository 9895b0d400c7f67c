#pragma once

#include "money.h"

// The amount at the end of one year of a fixed amount invested several times a year.
struct YearAmount {
    int msgNum = 0;         // 3 when the amount leaves the money range, else 0
    bool computed = false;  // false for a zero rate: nothing is figured or shown
    Money result;           // YearResult: the amount at the end of the year, whole cents
};

// `amount` invested at the start of each of `periods` periods a year (12, 4 or 2) at
// `ratePercent` a year: each investment earns simple interest for the periods left
// in the year, S = A x r x k(k+1)/2 with r = R / 100 / k; the result is S + A x k,
// rounded to four places and then to cents with halves going up.
YearAmount calcYearAmount(Money amount, Money ratePercent, int periods);
