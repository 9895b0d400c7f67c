#pragma once

#include <QString>
#include <vector>

#include "chartpoints.h"
#include "messagereporter.h"
#include "money.h"
#include "moneytable.h"

// The six entries of the growth calculation, as typed (percent figures in percent).
struct GrowthInputs {
    Money lumpSum;
    Money annual;  // the annual investment
    Money ratePercent;
    Money years;             // a whole number
    Money inflationPercent;  // may be negative
    Money increasePercent;   // may be negative

    bool operator==(const GrowthInputs&) const = default;
};

// One row of the growth table: a year, or the totals.
struct GrowthRow {
    Money year;      // year number; in the totals row the number of years shown
    Money invested;  // amount invested in the year; in the totals row all of it
    Money interest;  // interest of the year; in the totals row value minus invested
    Money value;     // value at the end of the year, after inflation
};

struct GrowthResult {
    int msgNum = 0;                // 0, or the message that stopped the calculation (4 or 3)
    std::vector<GrowthRow> years;  // rows 1..T-1
    GrowthRow totals;              // row T
    int graphPoints = 0;           // the time in years (0 for a time of 0)
};

inline const QString kGrowthGraphTitle = QStringLiteral("Investment value at end of each Year");

// The longest time the calculation takes, in years; the window's term box keeps to it.
constexpr int kGrowthYearLimit = 50;

// Interest of a year: balance times the single-precision rate, formed in double
// precision and rounded to a ten-thousandth. Throws MoneyOverflow out of range.
Money interestFor(double balance, float rate);

// Grows the investment year by year. A time beyond kGrowthYearLimit gives message 4;
// a figure beyond the money range gives message 3; either way there are no rows.
GrowthResult growInvestment(const GrowthInputs& inputs);

// The columns of the savings table: one row a year, then the totals row. The chart
// labels its points by the year.
struct GrowthColumn {
    enum : int { Year = 1, Invested = 2, Interest = 3, Value = 4 };
};

// Rows and columns of the savings table (rows 0..101, columns 0..5).
constexpr int kSavingsTableRows = 102;
constexpr int kSavingsTableColumns = 6;
static_assert(kSavingsTableColumns > GrowthColumn::Value);

// The savings plan the savings window owns: the six entries and the table of the last
// calculation.
struct SavingsPlan {
    GrowthInputs inputs;
    MoneyTable table;  // by GrowthColumn: years 1 to T, then the totals row
    int years = 0;     // year rows of the last calculation (GraphPoints); 0 = none

    SavingsPlan() { table.resize(kSavingsTableRows, kSavingsTableColumns); }
};

// Runs the growth calculation on the plan's entries: rows 1..T of its table and its
// years. On a refusal the message goes to `reporter`, nothing is written and false is
// returned.
bool calculatePlan(SavingsPlan& plan, MessageReporter& reporter);

// The chart of the last calculation: the value at the end of each of its years, under
// kGrowthGraphTitle.
ChartPoints savingsChartPoints(const SavingsPlan& plan);
