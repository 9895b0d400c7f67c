#pragma once

#include "budget.h"
#include "budgetperiods.h"
#include "printer.h"
#include "printsetup.h"

enum class BudgetPrintOutcome {
    Printed,
    NoData,      // both lists empty: the caller shows message 1, nothing printed
    NotWritten,  // printed, but the printer could not finish the job (a PDF not written)
};

// Prints the "BUDGET STATEMENT" of both lists for `period`: the header line, the income and
// expense sections with their headings, records (first 20 characters of each
// description), totals with the currency symbol, page breaks with "Page" lines and
// repeated headings after a page's lines, and the two net balances. The caller asks for
// the header first. With `gaps`, each record and total line also shows its difference
// (current - budgeted) and its share of the income, under headings of their own.
BudgetPrintOutcome printBudget(const Budget& budget, const BudgetPeriod& period,
                               const PrintSettings& settings, Printer& printer, bool gaps = false);
