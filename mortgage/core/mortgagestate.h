#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <vector>

#include "money.h"
#include "moneytable.h"

struct SharedState;

// Capacity of the schedule: payment rows 1 to 2100 of ResultTable.
constexpr int kScheduleRows = 2100;
// Capacity of the yearly tables: years 1 to 45 (AnnualTable, PrePayTable, GraphValues).
constexpr int kScheduleYears = 45;

// The longest terms the window takes and the schedule is computed for.
constexpr int kMortgageTermLimitYears = 40;
constexpr int kLoanTermLimitMonths = 480;

// Where the window keeps its three entries in PlanInputs (sized 0 to 5).
struct MortgageInput {
    enum : size_t {
        Principal = 1,
        Rate = 2,  // annual rate in percent
        Term = 3,  // in years; a loan's months / 12 at four places
    };
};

// The columns of the schedule in ResultTable and AnnualTable.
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

// The columns of PrePayTable; its rows are the years 1 to 45.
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

// The mortgage and loan planner's own values, owned by its window from load to exit.
struct MortgageState {
    // Settings of the three dialogs and the window's options.
    int ShowDates = 0;  // 1 = payment dates wanted, 0 = payment numbers
    int DaysChoice = 1;
    float DaysInYear = 365.0F;
    double BiweeklyFactor = 26.07142857;
    double WeeklyFactor = 52.14285714;
    // Rows 0 to 45 by PrePayColumn: the additional payment of each year.
    MoneyTable PrePayTable;
    int PrePayYears = 0;  // rows of PrePayTable the dialog showed last (and a file holds)
    int PrePayCount = 0;  // non-zero amounts when the dialog was last closed with OK
    int GridRows = 26;
    std::vector<Renewal> Renewals;  // by year, each year once
    // FirstPayDate as last read, with the text and the locale it was read from.
    mutable QString FirstDateText;
    mutable QLocale FirstDateLocale;
    mutable QDate FirstDate;

    // Results of the last calculation.
    MoneyTable AnnualTable;        // rows 0 to 45, columns 0 to 7: yearly sums
    int PrePayListed = 0;          // additional payments named in PrePayReport
    std::vector<int> ListedYears;  // their years, in the order of PrePayReport
    QString PrePayReport;          // the "Additional  Payments     Applied" listing, CR LF lines
    int LastRow = 0;               // k: last row of the table (the year rows in annual mode)
    int ScheduleRows = 0;          // last payment row of the schedule before annual sums
    int AppliedPrePays = 0;        // additional payments the schedule applied
    double Payment = 0.0;          // A, the payment of each period
    double RateFactor = 0.0;       // the interest rate of one payment period
    double NormalTotal = 0.0;      // what the plain monthly schedule pays over the full term
    Money TotalPaid;               // total interest plus total principal
    std::vector<RenewalPeriod> RenewalPeriods;  // the renewals the schedule reached
    QString RenewalReport;                      // their listing under the table, CR LF lines
    double Savings = 0.0;                       // NormalTotal - TotalPaid, 0 below 10
    // The figures a stopped calculation had found: RateFactor, and Payment.
    bool RatesKnown = false;
    bool PaymentKnown = false;
};

// Load: sizes every table of the planner once (ResultTable 0-2100 x 0-7, AnnualTable
// 0-45 x 0-7, GraphValues 0-45 x 0-6, PrePayTable 0-45 x 0-2, PlanInputs 0-5), all zero,
// and puts the settings at their opening values (365 days, no dates, GridRows 26).
void sizeMortgageTables(SharedState& state, MortgageState& mortgage);
// Exit: releases the tables and zeroes the counters the window leaves behind.
void releaseMortgageTables(SharedState& state, MortgageState& mortgage);
// Sets DaysChoice (4 is taken as 0) and DaysInYear and both factors from its row.
void applyDaysChoice(MortgageState& mortgage, int daysChoice);
// Empties every additional payment (the term changed): amounts and years 0, PrePayCount 0.
void erasePrePayments(MortgageState& mortgage);

// The additional-payments dialog opening: PrePayYears = the term in years rounded (at most
// 45), GridRows = PrePayYears + 1, and when year 1 holds no amount the year numbers 1 to
// PrePayYears go into the Year column.
void openPrePayments(const SharedState& state, MortgageState& mortgage);
// The dialog's OK: PrePayCount = the amounts above 0 in rows 1 to PrePayYears.
void acceptPrePayments(MortgageState& mortgage);

// The last year a renewal can start in: the year the term ends in (year - 1 < term).
int lastRenewalYear(Money termYears);
// The term changed: the renewals it no longer reaches are dropped.
void keepRenewalsWithinTerm(MortgageState& mortgage, Money termYears);

// Payment dates are kept in the Date column of ResultTable as a day count (day 0 is 30 December
// 1899).
Money dateToCell(const QDate& date);
QDate cellToDate(Money cell);
