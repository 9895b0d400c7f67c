/*
 * Reduces a calculated plan to a few rounded figures and sets two such sets side by side, as
 * display lines, a plain text table or CSV. planFigures comes first and does the rounding;
 * everything after it works on those rounded values, so the differences agree with the figures
 * shown. One table of figures drives both the display lines and the CSV, which keeps their rows in
 * the same order.
 */
#include "plancomparison.h"

#include "numberformat.h"
#include "rightalign.h"

namespace {

using C = ScheduleColumn;

// To two places, halves away from zero, as the figures are shown.
Money toCents(Money value) {
    // Half a cent is added with the value's own sign because integer division truncates towards
    // zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
    const int64_t units = value.units();
    const int64_t step = Money::kScale / 100;
    const int64_t half = units < 0 ? -step / 2 : step / 2;
    return Money::fromUnits((units + half) / step * step);
}

Money toCents(double value) { return toCents(Money::fromDouble(value)); }

const QString kMoneyPattern = QStringLiteral("###,,###.00");

// A figure of one kind: money, a count or years.
enum class Kind { Money, Count, Years };

QString shown(Money value, Kind kind, const QString& currency) {
    switch (kind) {
        case Kind::Money:
            return currency + formatNumber(value, kMoneyPattern);
        case Kind::Count:
            return QString::number(value.wholePart());
        case Kind::Years:
            return formatNumber(value, QStringLiteral("###.00"));
    }
    return QString();
}

// The sign is split off first, since an amount such as -0.05 has zero whole units and would
// otherwise lose it. Cents are padded to two digits, so five cents give 0.05. Digits beyond the
// cents are cut, not rounded, which loses nothing for values already passed through toCents.
QString plain(Money value, Kind kind) {
    if (kind == Kind::Count) return QString::number(value.wholePart());
    const Money magnitude = value < Money() ? Money() - value : value;
    const int64_t cents = magnitude.units() / (Money::kScale / 100);
    return QStringLiteral("%1%2.%3")
        .arg(value < Money() ? QStringLiteral("-") : QString())
        .arg(cents / 100)
        .arg(cents % 100, 2, 10, QChar(u'0'));
}

// A null member pointer stands for paymentsPerYear, which is an int and cannot be reached through
// a pointer to a Money member; valueOf converts it.
struct Figure {
    const char* caption;
    const char* csvName;
    Kind kind;
    Money PlanFigures::*money;
};

// A row added here appears in the window, the printed table and the CSV alike. A further figure
// that is not Money needs its own case in valueOf, because null already means the payment count.
const Figure kFigures[] = {
    {"Payment", "payment", Kind::Money, &PlanFigures::payment},
    {"Payments per year", "payments_per_year", Kind::Count, nullptr},
    {"Years to final payment", "years_to_final", Kind::Years, &PlanFigures::yearsToFinal},
    {"Total paid", "total_paid", Kind::Money, &PlanFigures::totalPaid},
    {"Total interest", "total_interest", Kind::Money, &PlanFigures::totalInterest},
    {"Interest saved", "interest_saved", Kind::Money, &PlanFigures::interestSaved},
};

Money valueOf(const PlanFigures& plan, const Figure& figure) {
    return figure.money ? plan.*figure.money : Money::fromInt(plan.paymentsPerYear);
}

}  // namespace

PlanFigures planFigures(const MortgagePlan& mortgage, const QString& name) {
    const ScheduleResult& schedule = mortgage.schedule();
    PlanFigures plan;
    plan.name = name;
    plan.payment = toCents(schedule.payment);
    plan.paymentsPerYear = schedule.paymentsPerYear;
    const int n = schedule.paymentsPerYear;
    const int rows = schedule.scheduleRows;
    if (n > 0) plan.yearsToFinal = toCents(static_cast<double>(rows) / n);
    plan.totalPaid = toCents(schedule.totalPaid);
    // SumInterest is a running sum, so its value in the last row is the interest of the whole
    // plan. If that row lies outside the table, totalInterest keeps its default.
    const int last = schedule.lastRow;
    if (last > 0 && last < schedule.table.rows())
        plan.totalInterest = toCents(schedule.table.at(last, C::SumInterest));
    plan.interestSaved = toCents(schedule.savings);
    // The balance at the start of each year: the principal, then each year's last balance.
    plan.balanceByYear.push_back(mortgage.principal());
    const bool annual = !mortgage.everyPayment();
    // Yearly rows are counted directly; payment rows are divided by n and rounded up, so 295 rows
    // at 12 a year make 25 years. With n at zero no years are added.
    const int years = annual ? last : (n > 0 ? (rows + n - 1) / n : 0);
    for (int y = 1; y <= years && y <= kScheduleYears; ++y) {
        // Year y ends at row y * n. The minimum catches a short final year: with 295 rows, year 25
        // reads row 295 instead of 300.
        const Money balance = annual ? schedule.annual.at(y, C::Balance)
                                     : schedule.table.at(std::min(y * n, rows), C::Balance);
        plan.balanceByYear.push_back(balance);
    }
    return plan;
}

std::vector<ComparisonLine> comparisonLines(const PlanFigures& a, const PlanFigures& b,
                                            const QString& currency) {
    std::vector<ComparisonLine> lines;
    for (const Figure& figure : kFigures) {
        const Money x = valueOf(a, figure);
        const Money y = valueOf(b, figure);
        const Money difference = y - x;
        const QString sign = difference > Money()   ? QStringLiteral("+")
                             : difference < Money() ? QStringLiteral("-")
                                                    : QString();
        // The magnitude is formatted without a sign so that the sign lands before the currency
        // symbol, as in -$12.00.
        const Money magnitude = difference < Money() ? x - y : difference;
        lines.push_back({QString::fromLatin1(figure.caption), QString::fromLatin1(figure.csvName),
                         shown(x, figure.kind, currency), shown(y, figure.kind, currency),
                         sign + shown(magnitude, figure.kind, currency)});
    }
    return lines;
}

QString comparisonTable(const PlanFigures& a, const PlanFigures& b, const QString& currency) {
    constexpr int kCaption = 24;
    constexpr int kFigure = 16;
    const auto row = [](const QString& caption, const QString& x, const QString& y,
                        const QString& z) {
        QString line = caption.leftJustified(kCaption) + rightAlign(x, kFigure) +
                       rightAlign(y, kFigure) + rightAlign(z, kFigure);
        while (line.endsWith(u' ')) line.chop(1);
        return line + u'\n';
    };
    QString text = row(QString(), QStringLiteral("Plan A"), QStringLiteral("Plan B"),
                       QStringLiteral("Difference"));
    // Names keep their last 15 characters, which leaves at least one space between the 16 wide
    // columns.
    text += row(QString(), a.name.right(kFigure - 1), b.name.right(kFigure - 1), QString());
    for (const ComparisonLine& line : comparisonLines(a, b, currency))
        text += row(line.caption, line.a, line.b, line.difference);
    return text;
}

QString comparisonCsv(const PlanFigures& a, const PlanFigures& b) {
    QString text = QStringLiteral("item,plan_a,plan_b,difference\n");
    for (const Figure& figure : kFigures) {
        const Money x = valueOf(a, figure);
        const Money y = valueOf(b, figure);
        // Plan names are left out of the CSV, so no field needs quoting.
        text += QString::fromLatin1(figure.csvName) + u',' + plain(x, figure.kind) + u',' +
                plain(y, figure.kind) + u',' + plain(y - x, figure.kind) + u'\n';
    }
    return text;
}
