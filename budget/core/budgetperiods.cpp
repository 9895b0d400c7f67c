/*
 * Holds the fixed choices for period and sort order and looks them up by their exact text. The
 * position in each table matters: the last period and the first sort order serve as defaults.
 */
#include "budgetperiods.h"

const std::array<BudgetPeriod, 7>& budgetPeriods() {
    // The tables are static, so references returned from them stay valid. Leading blanks belong to
    // a choice's text: "Monthly" without them does not match the fourth row.
    static const std::array<BudgetPeriod, 7> periods{{
        {QStringLiteral("      Weekly"), 52, QStringLiteral(" Weekly income"),
         QStringLiteral(" Weekly expenses"), QStringLiteral("Weekly")},
        {QStringLiteral("     2 Weeks"), 26, QStringLiteral(" 2 weeks income"),
         QStringLiteral(" 2 weeks expenses"), QStringLiteral("2 Weeks")},
        {QStringLiteral(" Semi-monthly"), 24, QStringLiteral(" Semi-monthly income"),
         QStringLiteral(" Semi-monthly expenses"), QStringLiteral("Semi-monthly")},
        {QStringLiteral("     Monthly"), 12, QStringLiteral(" Monthly income"),
         QStringLiteral(" Monthly expenses"), QStringLiteral("Monthly")},
        {QStringLiteral("   Quarterly"), 4, QStringLiteral(" Quarterly income"),
         QStringLiteral(" Quarterly expenses"), QStringLiteral("Quarterly")},
        {QStringLiteral(" Semi-annual"), 2, QStringLiteral(" Semi-annual income"),
         QStringLiteral(" Semi-annual expenses"), QStringLiteral("Semi-annual")},
        {QStringLiteral("      Annual"), 1, QStringLiteral(" Annual income"),
         QStringLiteral(" Annual expenses"), QStringLiteral("Annual")},
    }};
    return periods;
}

const BudgetPeriod& budgetPeriod(const QString& choice) {
    for (const BudgetPeriod& period : budgetPeriods()) {
        if (period.choice == choice) return period;
    }
    // An unknown choice counts as Annual with its 1, so that row must stay last;
    // defaultPeriodChoice relies on it too.
    return budgetPeriods().back();
}

const QString& defaultPeriodChoice() { return budgetPeriods().back().choice; }

const std::array<BudgetSortChoice, 4>& budgetSortChoices() {
    static const std::array<BudgetSortChoice, 4> choices{{
        {QStringLiteral("   Names A - Z"), 1},
        {QStringLiteral("   Names Z - A"), 2},
        {QStringLiteral("Amounts Hi-Lo"), 3},
        {QStringLiteral("Amounts Lo-Hi"), 4},
    }};
    return choices;
}

int sortModeFor(const QString& choice) {
    for (const BudgetSortChoice& sort : budgetSortChoices()) {
        if (sort.choice == choice) return sort.sortMode;
    }
    // The fallback 1 is the mode of the first row, which defaultSortChoice returns; change both
    // together.
    return 1;
}

const QString& defaultSortChoice() { return budgetSortChoices().front().choice; }
