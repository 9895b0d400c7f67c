#pragma once

#include <QString>

#include "budget.h"

// The four entry boxes of a budget panel, in their Enter order.
enum class BudgetBox { Description = 1, Amount = 2, Payments = 3, Budgeted = 4 };

// Stores what the user left in an amount, payments or budgeted box: the number its text
// starts with (0 for an empty text) goes into the box's figure of `entry`. Returns the
// box's new text: the figure formatted "###,,###.00" in 10 characters (amounts) or "##" in
// 8 (payments); an empty box stays empty.
QString storeBudgetEntry(BudgetEntry& entry, BudgetBox box, const QString& text);

// True when a payments box text gives no payments (empty, zero or not a number): Add
// refuses the record with message 16.
bool paymentsReadAsZero(const QString& text);
