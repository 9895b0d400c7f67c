#pragma once

#include <QString>
#include <optional>

#include "budgetlists.h"
#include "budgetrecord.h"
#include "money.h"

// The gap between what a record is and what it was budgeted at, for one period, and the
// share of the income it takes.
struct BudgetGap {
    // Current minus budgeted as the two columns show them for the period (each rounded to
    // the cent first, so that the column subtracts as read); nothing outside the money range.
    std::optional<Money> difference;
    // An expense above its budget or an income below it: shown in red.
    bool missed = false;
    // The record's annual amount in percent of the annual income; nothing without income.
    std::optional<double> share;
};

// Whether `amount` misses `budgeted` (annual figures of `list`): an expense above its
// budget or an income below it.
bool gapMissed(BudgetList list, Money amount, Money budgeted);
// The gap of `amount` against `budgeted` (annual figures of `list`) for one period of
// `divisor` a year, with its share of `annualIncome`.
BudgetGap budgetGap(BudgetList list, Money amount, Money budgeted, Money annualIncome, int divisor);
BudgetGap budgetGap(BudgetList list, const BudgetRecord& record, Money annualIncome, int divisor);

// The difference formatted "###,,###.00", `symbol` before it, right-aligned in `width`;
// blanks when there is none.
QString gapDifferenceText(const BudgetGap& gap, int width, const QString& symbol = QString());
// The share with one decimal and a percent sign ("25.0%"), right-aligned in `width`;
// blanks without income.
QString gapShareText(const BudgetGap& gap, int width);
