/*
 * Works out how far a record lies from its budget and formats the result for fixed-width columns.
 */
#include "budgetgaps.h"

#include "budgetrefresh.h"
#include "numberformat.h"
#include "rightalign.h"

bool gapMissed(BudgetList list, Money amount, Money budgeted) {
    return list == BudgetList::Expense ? amount > budgeted : amount < budgeted;
}

BudgetGap budgetGap(BudgetList list, Money amount, Money budgeted, Money annualIncome,
                    int divisor) {
    BudgetGap gap;
    try {
        // At divisor 12, 100 against 50 gives 8.33 - 4.17 = 4.16, not the 4.17 of 50 / 12.
        gap.difference = perPeriod(amount, divisor) - perPeriod(budgeted, divisor);
    } catch (const MoneyOverflow&) {
        gap.difference.reset();
    }
    // Judged on the annual figures, so an expense of 100.01 against 100.00 is missed even where
    // the monthly difference shows 0.00.
    gap.missed = gapMissed(list, amount, budgeted);
    // The test keeps a zero income from being a divisor.
    if (annualIncome != Money()) gap.share = amount.toDouble() / annualIncome.toDouble() * 100.0;
    return gap;
}

BudgetGap budgetGap(BudgetList list, const BudgetRecord& record, Money annualIncome, int divisor) {
    return budgetGap(list, record.amount, record.budgeted, annualIncome, divisor);
}

QString gapDifferenceText(const BudgetGap& gap, int width, const QString& symbol) {
    if (!gap.difference) return QString(width, u' ');
    return rightAlign(symbol + formatNumber(*gap.difference, QStringLiteral("###,,###.00")), width);
}

QString gapShareText(const BudgetGap& gap, int width) {
    if (!gap.share) return QString(width, u' ');
    return rightAlign(QString::number(*gap.share, 'f', 1) + u'%', width);
}
