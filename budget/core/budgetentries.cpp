/*
 * Turns the text of an entry box into a stored figure and the tidy text the box shows next. The
 * number is read first, then stored by box, then formatted.
 */
#include "budgetentries.h"

#include "numberformat.h"
#include "rightalign.h"

QString storeBudgetEntry(BudgetEntry& entry, BudgetBox box, const QString& text) {
    const Money value = Money::leadingNumber(text);
    switch (box) {
        case BudgetBox::Amount:
            entry.amount = value;
            break;
        case BudgetBox::Payments:
            entry.payments = value;
            break;
        case BudgetBox::Budgeted:
            entry.budgeted = value;
            break;
        case BudgetBox::Description:
            // A description is handed back unchanged and leaves `entry` untouched.
            return text;
    }
    // The figure is already stored as zero here; only the display stays blank.
    if (text.isEmpty()) return QString();
    if (box == BudgetBox::Payments) return rightAlign(formatNumber(value, QStringLiteral("##")), 8);
    return rightAlign(formatNumber(value, QStringLiteral("###,,###.00")), 10);
}

bool paymentsReadAsZero(const QString& text) { return Money::leadingNumber(text) == Money(); }
