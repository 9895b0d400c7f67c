/*
 * Turns rows of a money table into labelled chart bars and writes those bars as text. Labels and
 * values are filled in step, so one index serves both.
 */
#include "chartpoints.h"

#include <algorithm>

#include "numberformat.h"

namespace {

bool holds(const MoneyTable& table, int row, int column) {
    return row >= 0 && row < table.rows() && column < table.columns();
}

}  // namespace

ChartPoints tableChartPoints(const MoneyTable& table, int n, int labelColumn, int valueColumn,
                             const QString& title) {
    ChartPoints points;
    points.title = title;
    points.count = std::max(n, 0);
    if (n <= 0) return points;
    // For n = 1 rows 1 and 2 are visited, while `count` stays 1.
    const int m = n == 1 ? 2 : n;
    for (int point = 1; point <= m; ++point) {
        const bool read = holds(table, point, valueColumn);
        // A row outside the table is labelled with its own number.
        const Money label = read ? table.at(point, labelColumn) : Money::fromInt(point);
        const QString text = QString::number(label.wholePart());
        // A repeated label becomes an empty entry rather than being dropped, which would shift
        // later labels against their values.
        points.labels.append(points.labels.contains(text) ? QString() : text);
        const bool filled = read && point <= n;
        points.values.push_back(filled ? table.at(point, valueColumn).toDouble() : 0.0);
    }
    return points;
}

QString pointText(const ChartPoints& points, int i) {
    const QString label = points.labels.value(i);
    // value() gives an empty string for an index out of range, so a negative `i` returns before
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
