/*
 * Breaks a calculated schedule into yearly interest, principal and closing balance, and hands them
 * with a title to the chart. An empty result means there is no schedule or no usable number of
 * years.
 */
#include "paymentsplit.h"

#include <algorithm>
#include <cmath>

std::vector<YearSplit> yearSplits(const MortgagePlan& plan) {
    std::vector<YearSplit> years;
    const ScheduleResult& schedule = plan.schedule();
    // Adding 0.49 makes a part year count as a whole one: 4.2 becomes 4.69 and rounds to 5, while
    // 5 becomes 5.49 and stays 5.
    const double rounded = std::nearbyint(static_cast<double>(schedule.yearsToFinal) + 0.49);
    if (!std::isfinite(rounded) || rounded < 1 || !plan.hasSchedule()) return years;
    const MoneyTable& table = schedule.table;
    const bool everyPayment = plan.everyPayment();
    const int lastRow = std::min(schedule.lastRow, table.rows() - 1);
    const int perYear = everyPayment ? std::max(schedule.paymentsPerYear, 1) : 1;
    for (int y = 1; y <= static_cast<int>(rounded); ++y) {
        Money interest;
        Money principal;
        Money balance;
        // At 12 payments a year, year 2 sums rows 13 to 24; a short final year stops at lastRow.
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

void addPaymentSplit(ChartPoints& points, const MortgagePlan& plan) {
    points.years = yearSplits(plan);
    points.splitTitle = plan.isLoan()
                            ? QStringLiteral("Where the Personal Loan payments go each Year")
                            : QStringLiteral("Where the Mortgage payments go each Year");
}
