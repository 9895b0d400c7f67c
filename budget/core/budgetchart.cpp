/*
 * Builds the chart data for a budget's expenses, one label and one value per record in list order,
 * with each amount brought to the period before it becomes a double.
 */
#include "budgetchart.h"

#include "budgetrefresh.h"

ChartPoints budgetExpenseChartPoints(const Budget& budget, const BudgetPeriod& period) {
    ChartPoints points;
    points.title = period.netWord + QStringLiteral(" expenses by line");
    for (const BudgetRecord& record : budget.records(BudgetList::Expense)) {
        points.labels.append(record.description.trimmed());
        points.values.push_back(perPeriod(record.amount, period.divisor).toDouble());
    }
    points.count = static_cast<int>(points.values.size());
    return points;
}
