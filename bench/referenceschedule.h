#pragma once

// The reference loops the engine's speed is measured against: the schedule's arithmetic
// as plainly as it can be written, every stored figure rounded to the ten-thousandth by
// the money type, into a table the caller keeps. No additional payments, no annual sums,
// no listing: only what the measured cases need. A test checks that they give the
// engine's figures (tests/mortgage/referencescheduletest.cpp).

#include <QDate>
#include <algorithm>
#include <cmath>

#include "civildays.h"
#include "money.h"
#include "moneytable.h"
#include "mortgagebasics.h"

struct ReferenceCase {
    double principal = 100000.0;
    double ratePercent = 10.125;
    int years = 40;
    int paymentsPerYear = 52;  // 52: "      1 Week" (f = 52.14285714); 12: monthly
    QDate firstDate;           // invalid: no dates
};

// Fills rows 1 to k of `table` as the engine does for every payment with monthly
// compounding; returns k.
inline int referenceSchedule(const ReferenceCase& c, MoneyTable& table) {
    using C = ScheduleColumn;
    const int m = 12;
    const int n = c.paymentsPerYear;
    const double f = n == 52 ? 52.14285714 : 12.0;
    const double r = c.ratePercent / 100.0;
    const double base = 1.0 + r / m;
    const double monthly = std::pow(base, m / 12.0) - 1.0;
    const double rho = std::pow(base, m / f) - 1.0;
    const double annuity = 1.0 - 1.0 / std::pow(base, static_cast<double>(c.years * m));
    const double q = n == 52 ? monthly * 12.0 / 52.0 : monthly;
    const double A = c.principal * q / annuity;
    const double months = c.years * 12.0;
    const int limit =
        static_cast<int>(std::nearbyint(n == 52 ? months / 12.0 * 52.0 + 50.0 : months));
    // Dates counted the plainest way: a week or a month from the last row's, the day of the
    // month kept (or the month's last day), as day counts from the Date column's day 0.
    const bool dates = c.firstDate.isValid();
    const int64_t dayZero = daysFromCivil(1899, 12, 30);
    int64_t year = c.firstDate.year();
    int month = c.firstDate.month();
    const int day = c.firstDate.day();
    int64_t date = daysFromCivil(year, month, day) - dayZero;

    double B = c.principal;
    double I = rho * B;
    double Q = A - I;
    double sumI = 0.0;
    double sumP = 0.0;
    int k = 0;
    for (int i = 1; i <= limit; ++i) {
        // The first payment of a year has its principal rounded (to add a payment to it).
        if ((i - 1) % n == 0) Q = Money::fromDouble(Q).toDouble();
        const double interest = I;
        const double principal = Q;
        B -= Q;
        I = rho * B;
        Q = A - I;
        if (interest < 0.0) break;
        sumI += interest;
        sumP += principal;
        table.at(i, C::Payment) = Money::fromInt(i);
        table.at(i, C::Interest) = Money::fromDouble(interest);
        table.at(i, C::Principal) = Money::fromDouble(principal);
        table.at(i, C::Balance) = Money::fromDouble(B);
        table.at(i, C::SumInterest) = Money::fromDouble(sumI);
        table.at(i, C::SumPrincipal) = Money::fromDouble(sumP);
        if (dates) {
            table.at(i, C::Date) = Money::fromInt(date);
            if (n != 12) {
                date += 7;
            } else {
                if (++month > 12) {
                    month = 1;
                    ++year;
                }
                date =
                    daysFromCivil(year, month, std::min(day, daysInMonth(year, month))) - dayZero;
            }
        } else {
            table.at(i, C::Year) = Money::fromInt((i - 1) / n + 1);
        }
        k = i;
    }
    // The last row ends the balance at exactly 0.
    const Money before = table.at(k - 1, C::Balance);
    table.at(k, C::Principal) = before;
    table.at(k, C::SumInterest) = table.at(k, C::Interest) + table.at(k - 1, C::SumInterest);
    table.at(k, C::SumPrincipal) = table.at(k, C::Balance) + table.at(k, C::SumPrincipal);
    table.at(k, C::Balance) = before - table.at(k, C::Principal);
    return k;
}
