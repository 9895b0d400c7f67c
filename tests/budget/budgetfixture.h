#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "budgetlists.h"
#include "budgetperiods.h"
#include "budgetrefresh.h"
#include "sharedstate.h"

// A fresh budget as the window opens it, with helpers that enter records as the entry
// boxes do (the three cells, then Add).
struct BudgetFixture {
    BudgetFixture() {
        state.CurrencySymbol = QStringLiteral("$");
        openBudget(state);
    }

    // Enters amount, payments and budgeted amount per payment (decimal texts) and adds.
    int add(BudgetList list, const QString& description, const char* amount, const char* payments,
            const char* budgeted) {
        const int first = amountCell(list);
        state.PlanInputs[first] = Money::leadingNumber(QString::fromLatin1(amount));
        state.PlanInputs[first + 1] = Money::leadingNumber(QString::fromLatin1(payments));
        state.PlanInputs[first + 2] = Money::leadingNumber(QString::fromLatin1(budgeted));
        return AddRecord(state, list, description);
    }

    BudgetFigures refresh(const QString& period = defaultPeriodChoice(),
                          const QString& sort = defaultSortChoice()) {
        return RefreshBudget(state, period, sort);
    }

    const BudgetRecord& record(BudgetList list, int i) const { return listRecords(state, list)[i]; }

    SharedState state;
};

// A printed line laid out by hand: each text starts at its column (from 1).
inline QString placed(std::initializer_list<std::pair<int, QString>> items) {
    QString line;
    for (const auto& [column, text] : items) line = line.leftJustified(column - 1, u' ') + text;
    return line;
}

inline QString periodNamed(const char* choice) { return QString::fromLatin1(choice); }
