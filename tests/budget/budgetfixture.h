#pragma once

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

#include "budget.h"
#include "budgetperiods.h"
#include "budgetrefresh.h"

// A fresh budget as the window opens it, with helpers that enter records as the entry
// boxes do (the three figures, then Add).
struct BudgetFixture {
    // Enters amount, payments and budgeted amount per payment (decimal texts) and adds.
    // Returns 0, or the message of the refusal (its text in msgText).
    int add(BudgetList list, const QString& description, const char* amount, const char* payments,
            const char* budgeted) {
        entry = {Money::leadingNumber(QString::fromLatin1(amount)),
                 Money::leadingNumber(QString::fromLatin1(payments)),
                 Money::leadingNumber(QString::fromLatin1(budgeted))};
        return refusal(budget.add(list, description, entry));
    }
    // 0 for an edit that was made, else the refusal's message (its text in msgText).
    int refusal(const std::optional<BudgetRefusal>& refused) {
        msgText = refused ? refused->msgText : QString();
        return refused ? refused->msgNum : 0;
    }

    // Sorts the budget by the sort choice and forms its figures for the period choice.
    BudgetFigures refresh(const QString& period = defaultPeriodChoice(),
                          const QString& sort = defaultSortChoice()) {
        budget.sortBy(sortModeFor(sort));
        return refreshBudget(budget, budgetPeriod(period), QStringLiteral("$"));
    }

    // Record `i` (from 1) of a list.
    const BudgetRecord& record(BudgetList list, int i) const { return budget.records(list)[i - 1]; }

    Budget budget;
    BudgetEntry entry;  // the figures entered last
    QString msgText;    // the text of the last refusal
};

// A printed line laid out by hand: each text starts at its column (from 1).
inline QString placed(std::initializer_list<std::pair<int, QString>> items) {
    QString line;
    for (const auto& [column, text] : items) line = line.leftJustified(column - 1, u' ') + text;
    return line;
}

inline QString periodNamed(const char* choice) { return QString::fromLatin1(choice); }
