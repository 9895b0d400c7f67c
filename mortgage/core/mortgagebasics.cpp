/*
 * Holds the days-in-year factors and does the arithmetic on terms and day counts that renewals and
 * payment dates rest on.
 */
#include "mortgagebasics.h"

namespace {

constexpr DaysInYearRow kDaysRows[] = {
    {365.25F, 26.08928571, 52.17857143},
    {365.0F, 26.07142857, 52.14285714},
    {364.0F, 26.0, 52.0},
    {363.0F, 25.92857143, 51.85714286},
};

const QDate kDayZero(1899, 12, 30);

}  // namespace

DaysInYearRow daysInYearRow(int daysChoice) {
    if (daysChoice < 0 || daysChoice > 3) daysChoice = 0;
    return kDaysRows[daysChoice];
}

bool renewalYearInTerm(int year, Money termYears) { return Money::fromInt(year - 1) < termYears; }

// Counts down from year 45 to a year that starts before the term ends: 12.5 years give 13, 12
// years give 12, a term of zero gives 0.
int lastRenewalYear(Money termYears) {
    int year = kScheduleYears;
    while (year > 0 && !renewalYearInTerm(year, termYears)) --year;
    return year;
}

std::vector<Renewal> renewalsWithinTerm(std::vector<Renewal> renewals, Money termYears) {
    const int last = lastRenewalYear(termYears);
    std::erase_if(renewals, [last](const Renewal& r) { return r.year > last; });
    return renewals;
}

Money dateToCell(const QDate& date) { return Money::fromInt(kDayZero.daysTo(date)); }

QDate cellToDate(Money cell) { return kDayZero.addDays(cell.wholePart()); }
