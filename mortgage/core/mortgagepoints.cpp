#include "mortgagepoints.h"

#include <algorithm>
#include <cmath>

namespace {

using Column = MortgagePointColumn;

void setPoint(MoneyTable& graphValues, int point, Money value) {
    if (point >= graphValues.rows() || graphValues.columns() <= Column::Value) return;
    graphValues.at(point, Column::Label) = Money::fromInt(point);
    graphValues.at(point, Column::Value) = value;
}

}  // namespace

int mortgagePoints(const MortgageChartInputs& in, MoneyTable& graphValues) {
    const double years = std::nearbyint(static_cast<double>(in.yearsToFinal) + 0.49);
    if (!std::isfinite(years) || years < 0.0 || in.resultTable == nullptr) return 0;
    const int Y = static_cast<int>(years);
    const MoneyTable& table = *in.resultTable;
    const int lastRow = std::min(in.lastRow, table.rows() - 1);
    if (lastRow < 1) return 0;
    if (in.tableMode != TableMode::EveryPayment) {
        for (int j = 1; j <= Y; ++j) {
            setPoint(graphValues, j + 1, table.at(std::min(j, lastRow), ScheduleColumn::Balance));
        }
    } else {
        const int P = in.paymentsPerYear;
        const Money one = Money::fromInt(1);
        for (int i = 1; i <= Y; ++i) {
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

MortgageChartInputs chartInputs(const MortgagePlan& plan) {
    const ScheduleResult& schedule = plan.schedule();
    MortgageChartInputs in;
    in.resultTable = &schedule.table;
    in.principal = plan.principal();
    in.tableMode = plan.tableMode();
    in.yearsToFinal = schedule.yearsToFinal;
    in.paymentsPerYear = schedule.paymentsPerYear;
    in.lastRow = plan.hasSchedule() ? schedule.lastRow : 0;
    return in;
}

ChartPoints mortgageChartPoints(const MortgagePlan& plan) {
    return mortgageChartPoints(chartInputs(plan), plan.mode());
}

ChartPoints mortgageChartPoints(const MortgageChartInputs& inputs, MortgageMode mode) {
    MoneyTable values(kScheduleYears + 1, Column::Value + 1);
    const int n = mortgagePoints(inputs, values);
    ChartPoints points;
    points.title = mode == MortgageMode::Loan
                       ? QStringLiteral("Personal Loan balance at start of each Year")
                       : QStringLiteral("Mortgage balance at start of each Year");
    points.count = std::max(n, 0);
    if (n <= 0) return points;
    // The chart needs two bars: a single point is followed by the next, worth nothing.
    for (int point = 1; point <= std::max(n, 2); ++point) {
        points.labels.append(QString::number(point));
        points.values.push_back(point <= n ? values.at(point, Column::Value).toDouble() : 0.0);
    }
    return points;
}
