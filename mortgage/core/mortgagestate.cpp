/*
 * Sets up, changes and releases the planner's tables and dialog settings, and converts dates to
 * and from table cells. Sizing has to come first, because the additional-payment functions index
 * their table directly. Opening that dialog fixes the number of years that accepting it later
 * counts over.
 */
#include "mortgagestate.h"

#include <algorithm>
#include <cmath>

#include "sharedstate.h"

namespace {

// The position in the table is the choice itself, so the order must stay. The factors are the days
// divided by 14 and by 7: 364 gives 26 and 52.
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

void applyDaysChoice(MortgageState& mortgage, int daysChoice) {
    // Repeated from daysInYearRow because the corrected choice is stored as well as used.
    if (daysChoice < 0 || daysChoice > 3) daysChoice = 0;
    const DaysInYearRow row = daysInYearRow(daysChoice);
    mortgage.DaysChoice = daysChoice;
    mortgage.DaysInYear = row.daysInYear;
    mortgage.BiweeklyFactor = row.biweeklyFactor;
    mortgage.WeeklyFactor = row.weeklyFactor;
}

void sizeMortgageTables(SharedState& state, MortgageState& mortgage) {
    // The extra row and column let numbers counted from 1 serve directly as indexes.
    state.ResultTable.resize(kScheduleRows + 1, ScheduleColumn::Date + 1);
    state.GraphValues.resize(kScheduleYears + 1, 7);
    state.PlanInputs.assign(6, Money());
    // Must come before the lines below: it replaces the whole state, tables and renewals included.
    mortgage = MortgageState();
    mortgage.AnnualTable.resize(kScheduleYears + 1, ScheduleColumn::Date + 1);
    mortgage.PrePayTable.resize(kScheduleYears + 1, PrePayColumn::Amount + 1);
    applyDaysChoice(mortgage, 1);
}

void releaseMortgageTables(SharedState& state, MortgageState& mortgage) {
    releasePlannerTables(state);
    mortgage.AnnualTable.release();
    mortgage.PrePayTable.release();
    mortgage.PrePayListed = 0;
    mortgage.ListedYears.clear();
    mortgage.GridRows = 0;
    mortgage.PrePayCount = 0;
}

void erasePrePayments(MortgageState& mortgage) {
    mortgage.PrePayTable.clear();
    mortgage.PrePayCount = 0;
}

void openPrePayments(const SharedState& state, MortgageState& mortgage) {
    const double years = planInput(state.PlanInputs, MortgageInput::Term).toDouble();
    // Rounds to the nearest year: a loan of 1.6667 years shows 2 rows.
    mortgage.PrePayYears = std::clamp(static_cast<int>(std::lround(years)), 0, kScheduleYears);
    mortgage.GridRows = mortgage.PrePayYears + 1;
    if (mortgage.PrePayTable.at(1, PrePayColumn::Amount) == Money()) {
        for (int y = 1; y <= mortgage.PrePayYears; ++y) {
            mortgage.PrePayTable.at(y, PrePayColumn::Year) = Money::fromInt(y);
        }
    }
}

void acceptPrePayments(MortgageState& mortgage) {
    // Counted afresh each time, so accepting twice does not double it; amounts beyond PrePayYears
    // are left out.
    mortgage.PrePayCount = 0;
    for (int y = 1; y <= mortgage.PrePayYears; ++y) {
        if (mortgage.PrePayTable.at(y, PrePayColumn::Amount) > Money()) ++mortgage.PrePayCount;
    }
}

// A part year counts as one more: 25 gives 25, 1.6667 gives 2, and 0 gives 0, which leaves no year
// for a renewal.
int lastRenewalYear(Money termYears) {
    const int64_t whole = termYears.wholePart();
    const bool fraction = termYears != Money::fromInt(whole);
    return static_cast<int>(std::clamp<int64_t>(whole + (fraction ? 1 : 0), 0, kScheduleYears));
}

void keepRenewalsWithinTerm(MortgageState& mortgage, Money termYears) {
    const int last = lastRenewalYear(termYears);
    // Dropped renewals are gone for good; lengthening the term again does not bring them back.
    std::erase_if(mortgage.Renewals, [last](const Renewal& r) { return r.year > last; });
}

// 1 January 1900 becomes 2. An invalid date gives 0, which reads back as day zero itself.
Money dateToCell(const QDate& date) { return Money::fromInt(kDayZero.daysTo(date)); }

QDate cellToDate(Money cell) { return kDayZero.addDays(cell.wholePart()); }
