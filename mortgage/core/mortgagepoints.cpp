/*
 * Turns the last schedule into the start-of-year balances a chart draws. Control runs from the
 * plan's shared state through a small input struct to the routine that fills the graph table,
 * whose returned count then tells the chart builder how many rows to read.
 */
#include "mortgagepoints.h"

#include <algorithm>
#include <cmath>

#include "mortgagestate.h"

namespace {

// A point past the last row is dropped: with rows 0 to 45 and 45 years, point 46 goes unwritten,
// and the returned count of 45 does not reach it.
void setPoint(MoneyTable& graphValues, int point, Money value) {
    if (point >= graphValues.rows() || graphValues.columns() <= ChartColumn::Value) return;
    graphValues.at(point, ChartColumn::Label) = Money::fromInt(point);
    graphValues.at(point, ChartColumn::Value) = value;
}

}  // namespace

int MortgagePoints(const MortgageChartInputs& in, MoneyTable& graphValues) {
    // A part year counts as a whole one: 24.3 gives 24.79 and so 25, while 25.0 gives 25.49 and
    // stays 25.
    const double years = std::nearbyint(static_cast<double>(in.yearsToFinal) + 0.49);
    if (!std::isfinite(years) || years < 0.0 || in.resultTable == nullptr) return 0;
    const int Y = static_cast<int>(years);
    const MoneyTable& table = *in.resultTable;
    const int lastRow = std::min(in.lastRow, table.rows() - 1);
    if (lastRow < 1) return 0;
    if (in.subMode != 2) {
        for (int j = 1; j <= Y; ++j) {
            setPoint(graphValues, j + 1, table.at(std::min(j, lastRow), ScheduleColumn::Balance));
        }
    } else {
        const int P = in.paymentsPerYear;
        const Money one = Money::fromInt(1);
        for (int i = 1; i <= Y; ++i) {
            // From year 2 the scan begins on the last row of the year before, so a debt already
            // down to 1 or less stops it at once. With 12 payments, year 2 scans rows 12 to 24.
            const int first = i == 1 ? 1 : (i - 1) * P;
            const int last = std::min(i * P, lastRow);
            // Past the last payment the debt is paid: its balance holds.
            Money balance = table.at(std::min(first, lastRow), ScheduleColumn::Balance);
            for (int row = first; row <= last; ++row) {
                balance = table.at(row, ScheduleColumn::Balance);
                if (balance <= one) break;
            }
            setPoint(graphValues, i + 1, balance);
        }
    }
    setPoint(graphValues, 1, in.principal);
    return Y;
}

int MortgagePoints(SharedState& state) {
    MortgageChartInputs in;
    in.resultTable = &state.ResultTable;
    in.principal = planInput(state.PlanInputs, MortgageInput::Principal);
    in.subMode = state.SubMode;
    in.yearsToFinal = state.YearsToFinal;
    in.paymentsPerYear = state.PaymentsPerYear;
    in.lastRow = state.SubMode == 2 ? state.GraphPoints - 1 : state.GraphPoints;
    return MortgagePoints(in, state.GraphValues);
}

ChartPoints mortgageChartPoints(SharedState& state) {
    // This must run first, as it fills the table read below.
    const int n = MortgagePoints(state);
    return tableChartPoints(state.GraphValues, n, ChartColumn::Label, ChartColumn::Value,
                            state.GraphTitle);
}
