#include "paymentsplit.h"

#include <algorithm>
#include <cmath>

#include "mortgagestate.h"

std::vector<YearSplit> yearSplits(const SharedState& state) {
    std::vector<YearSplit> years;
    const double rounded = std::nearbyint(static_cast<double>(state.YearsToFinal) + 0.49);
    if (!std::isfinite(rounded) || rounded < 1 || state.GraphPoints <= 0) return years;
    const MoneyTable& table = state.ResultTable;
    const bool everyPayment = state.SubMode == 2;
    // The payment rows end one before the chart's points; the yearly rows at them.
    const int lastRow =
        std::min(everyPayment ? state.GraphPoints - 1 : state.GraphPoints, table.rows() - 1);
    const int perYear = everyPayment ? std::max(state.PaymentsPerYear, 1) : 1;
    for (int y = 1; y <= static_cast<int>(rounded); ++y) {
        Money interest;
        Money principal;
        Money balance;
        const int last = std::min(y * perYear, lastRow);
        for (int row = (y - 1) * perYear + 1; row <= last; ++row) {
            interest += table.at(row, ScheduleColumn::Interest);
            principal += table.at(row, ScheduleColumn::Principal);
            balance = table.at(row, ScheduleColumn::Balance);
        }
        years.push_back({interest.toDouble(), principal.toDouble(), balance.toDouble()});
    }
    return years;
}

void addPaymentSplit(ChartPoints& points, const SharedState& state) {
    points.years = yearSplits(state);
    points.splitTitle = state.MortMode == 2
                            ? QStringLiteral("Where the Personal Loan payments go each Year")
                            : QStringLiteral("Where the Mortgage payments go each Year");
}
