#pragma once

#include <QDate>
#include <vector>

#include "money.h"

// Capacity of the schedule: payment rows 1 to 2100 of its table.
constexpr int kScheduleRows = 2100;
// Capacity of the yearly tables: years 1 to 45 (the yearly sums, the additional payments).
constexpr int kScheduleYears = 45;

// The two planners of the window: mortgage tables, personal loan tables.
enum class MortgageMode { Mortgage, Loan };
// How the table shows the schedule: a row a year, or a row a payment.
enum class TableMode { AnnualTotals, EveryPayment };

// The longest terms the window takes and the schedule is computed for.
constexpr int kMortgageTermLimitYears = 40;
constexpr int kLoanTermLimitMonths = 480;

// The columns of the schedule's table and of its yearly sums.
struct ScheduleColumn {
    enum : int {
        Year = 0,          // the year of a payment (every payment without dates)
        Payment = 1,       // the payment number; in annual rows the year number
        Interest = 2,      // interest of the payment (or year)
        Principal = 3,     // principal of the payment, an additional payment included
        Balance = 4,       // remaining balance after it
        SumInterest = 5,   // cumulative interest
        SumPrincipal = 6,  // cumulative principal
        Date = 7,          // the payment date as a day count (dateToCell), when dates are wanted
    };
};

// The columns of the additional payments' table; its rows are the years 1 to 45.
struct PrePayColumn {
    enum : int {
        Year = 1,    // the year number the dialog shows
        Amount = 2,  // the additional payment of that year (0: none)
    };
};

// A rate change from the start of a year (2 or later): the balance then owing is paid off
// over the years left at the new rate, with the payment computed again.
struct Renewal {
    int year = 0;
    Money ratePercent;  // 6.5 means 6.5 %
    bool operator==(const Renewal&) const = default;
};

// What a renewal the schedule reached gave: its year, rate, rate factor and payment.
struct RenewalPeriod {
    int year = 0;
    Money ratePercent;
    double rateFactor = 0.0;
    double payment = 0.0;
};

// One row of the days-in-year table; the factors are literal constants.
struct DaysInYearRow {
    float daysInYear;
    double biweeklyFactor;
    double weeklyFactor;
};
// The row of `daysChoice` (0: 365.25, 1: 365, 2: 364, 3: 363); any other choice gives row 0.
DaysInYearRow daysInYearRow(int daysChoice);

// Whether a renewal in `year` starts before a term of `termYears` ends (year - 1 < term).
bool renewalYearInTerm(int year, Money termYears);
// The last year a renewal can start in: the year the term ends in, at most the last year
// of the tables.
int lastRenewalYear(Money termYears);
// The renewals of `renewals` that a term of `termYears` still reaches.
std::vector<Renewal> renewalsWithinTerm(std::vector<Renewal> renewals, Money termYears);

// Payment dates are kept in the Date column of the schedule as a day count (day 0 is 30 December
// 1899).
Money dateToCell(const QDate& date);
QDate cellToDate(Money cell);
