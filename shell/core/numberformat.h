#pragma once

#include <QString>

#include "money.h"

// Formats numbers with the program's display patterns, such as "###,,###.00",
// "####,,##0.00", "###.000", "0.########", "###.##" and "###":
// "#" is an optional digit and "0" a required one; a comma in the whole part
// groups digits in threes; ".00" fixes the decimals, ".##" allows up to that many
// with trailing zeros dropped. Values are rounded to the shown decimals, exact
// halves away from zero; with no required whole digit a zero whole part shows
// nothing before the point (0.5 gives ".50", 0 with "###" gives "").
QString formatNumber(Money value, const QString& pattern);
QString formatNumber(double value, const QString& pattern);
QString formatNumber(long long value, const QString& pattern);
