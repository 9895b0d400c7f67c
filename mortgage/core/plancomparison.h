#pragma once

#include <QString>
#include <vector>

#include "money.h"
#include "mortgageplan.h"

// The figures of one calculated plan that a comparison sets side by side, each rounded as
// it is shown (cents; the years to two places), so that a difference is that of the shown
// figures.
struct PlanFigures {
    QString name;   // what the plan is called: "Plan A", a file name
    Money payment;  // the first period's payment
    int paymentsPerYear = 0;
    Money yearsToFinal;
    Money totalPaid;
    Money totalInterest;
    Money interestSaved;  // against the plain monthly schedule of the plan's own rate
    // The balance owing at the start of each year, from year 1 (the principal) until the
    // plan is paid off (a last 0).
    std::vector<Money> balanceByYear;
};

// The figures of the plan's last successful calculation.
PlanFigures planFigures(const MortgagePlan& plan, const QString& name);

// One line of the comparison: the figure of each plan and the difference B - A, as texts.
struct ComparisonLine {
    QString caption;  // "Payment", ...
    QString csvName;  // "payment", ...
    QString a;
    QString b;
    QString difference;  // with its sign, "+" or "-"; no sign for none
};

// The six lines: payment, payments per year, years to the final payment, total paid,
// total interest and interest saved; money with `currency` in front.
std::vector<ComparisonLine> comparisonLines(const PlanFigures& a, const PlanFigures& b,
                                            const QString& currency);

// The table as the command prints it: a heading with the plans' names and a line each.
QString comparisonTable(const PlanFigures& a, const PlanFigures& b, const QString& currency);
// The same figures as CSV with a point for decimals and no thousands separators.
QString comparisonCsv(const PlanFigures& a, const PlanFigures& b);
