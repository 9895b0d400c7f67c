#pragma once

#include <QString>
#include <array>

// One display period of the budget: its list text, how many periods make a year, and
// the captions the window and the printout show for it.
struct BudgetPeriod {
    QString choice;  // the period list's item, leading blanks included
    int divisor = 1;
    QString incomeCaption;
    QString expenseCaption;
    QString netWord;  // "Monthly" in "Monthly Net Balance"

    // The net balance caption: the word and " Net Balance".
    QString netCaption() const { return netWord + QStringLiteral(" Net Balance"); }
};

// The seven periods in the order of the period list, weekly to annual.
const std::array<BudgetPeriod, 7>& budgetPeriods();
// The period of a list text; the annual period for a text that is not in the list.
const BudgetPeriod& budgetPeriod(const QString& choice);
// The period list text the window opens with ("      Annual").
const QString& defaultPeriodChoice();

// One sort order: the sort list's item and its SortMode (1 to 4).
struct BudgetSortChoice {
    QString choice;
    int sortMode = 1;
};

// The four sort orders in the order of the sort list.
const std::array<BudgetSortChoice, 4>& budgetSortChoices();
// The SortMode of a sort list text; 1 (names A to Z) for a text not in the list.
int sortModeFor(const QString& choice);
// The sort list text the window opens with ("   Names A - Z").
const QString& defaultSortChoice();
