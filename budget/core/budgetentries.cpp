/*
 * Turns the text left in an entry box into the figure kept in PlanInputs and the right-aligned
 * text shown in its place.
 */
#include "budgetentries.h"

#include "numberformat.h"
#include "rightalign.h"

QString storeBudgetEntry(SharedState& state, BudgetList list, BudgetBox box, const QString& text) {
    // Budgeted in the expense list gives 4 + 4 - 2 = 6; Description has no cell.
    const int cell = amountCell(list) + static_cast<int>(box) - static_cast<int>(BudgetBox::Amount);
    const Money value = Money::leadingNumber(text);
    if (static_cast<int>(state.PlanInputs.size()) <= cell) state.PlanInputs.resize(cell + 1);
    state.PlanInputs[cell] = value;
    if (text.isEmpty()) return QString();
    if (box == BudgetBox::Payments) return RightAlign(formatNumber(value, QStringLiteral("##")), 8);
    return RightAlign(formatNumber(value, QStringLiteral("###,,###.00")), 10);
}

bool paymentsReadAsZero(const QString& text) { return Money::leadingNumber(text) == Money(); }
