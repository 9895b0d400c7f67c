/*
 * Turns a planner's result table into the bars of the chart, in two steps that share the table.
 * LoadChartPoints comes first, because for savings it fills the value column that chartPointsFor
 * then reads, and the count it returns is the n to pass on. A label that chartPointsFor leaves
 * empty also silences that bar in pointText and pointTexts.
 */
#include "chartpoints.h"

#include <algorithm>

#include "growthengine.h"
#include "mortgagepoints.h"
#include "numberformat.h"

namespace {

constexpr int kLabelColumn = ChartColumn::Label;
constexpr int kValueColumn = ChartColumn::Value;

const MoneyTable* tableOf(const SharedState& state) {
    if (state.GraphSource == kGraphFromSavings) return &state.ResultTable;
    if (state.GraphSource == kGraphFromMortgage) return &state.GraphValues;
    return nullptr;
}

bool holds(const MoneyTable& table, int row, int column) {
    return row >= 0 && row < table.rows() && column < table.columns();
}

}  // namespace

int LoadChartPoints(SharedState& state) {
    if (state.GraphSource == kGraphFromSavings) {
        MoneyTable& table = state.ResultTable;
        const int n = std::max(state.GraphPoints, 0);
        for (int row = 1; row <= n && holds(table, row, kValueColumn); ++row) {
            table.at(row, kValueColumn) = table.at(row, GrowthColumn::Value);
        }
        // Still the full n when the table ended sooner: chartPointsFor then uses the row number as
        // label and 0 as value for a row the table lacks.
        return n;
    }
    if (state.GraphSource == kGraphFromMortgage) return MortgagePoints(state);
    return 0;
}

ChartPoints chartPointsFor(const SharedState& state, int n) {
    ChartPoints points;
    points.title = state.GraphTitle;
    const MoneyTable* table = tableOf(state);
    if (table == nullptr || n <= 0) return points;
    // With n = 1 the loop also runs for point 2, which fails point <= n below and so gets 0
    // whatever its cell holds.
    const int m = n == 1 ? 2 : n;
    for (int point = 1; point <= m; ++point) {
        const bool read = holds(*table, point, kValueColumn);
        const Money label = read ? table->at(point, kLabelColumn) : Money::fromInt(point);
        const QString text = QString::number(label.wholePart());
        points.labels.append(points.labels.contains(text) ? QString() : text);
        const bool filled = read && point <= n;
        points.values.push_back(filled ? table->at(point, kValueColumn).toDouble() : 0.0);
    }
    return points;
}

QString pointText(const ChartPoints& points, int i) {
    const QString label = points.labels.value(i);
    // value(i) is empty for an index outside the list, -1 included, so a negative i does not reach
    // the cast below.
    if (label.isEmpty() || i >= static_cast<int>(points.values.size())) return {};
    const double value = points.values[static_cast<size_t>(i)];
    return label + QStringLiteral(": ") + formatNumber(value, QStringLiteral("####,,##0.00"));
}

QString pointTexts(const ChartPoints& points, const QString& separator) {
    QStringList texts;
    for (int i = 0; i < points.labels.size(); ++i) {
        if (const QString text = pointText(points, i); !text.isEmpty()) texts.append(text);
    }
    return texts.join(separator);
}
