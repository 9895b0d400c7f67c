#pragma once

#include <QString>

#include "money.h"

// The entry boxes of the savings window, in their Enter order.
enum class SavingsBox { LumpSum, Annual, Increase, Rate, Inflation, Term };

struct GrowthInputs;

// The entry a box's figure is kept in.
Money& savingsEntry(GrowthInputs& inputs, SavingsBox box);
// The figure a box holds when the window opens (the command line's default too).
Money savingsStartValue(SavingsBox box);
// Whether a box takes a leading minus (the increase and inflation rates).
bool savingsBoxAllowsMinus(SavingsBox box);

// The text a savings entry box shows for `value`: at the window's start
// (`afterEdit` false) or after the user edited it.
QString savingsBoxText(SavingsBox box, Money value, const QString& symbol, bool afterEdit);

// An amount of the investments-during-the-year dialog: the symbol and the amount in
// "####,,###.00", right-aligned to 13 characters.
QString yearAmountText(Money value, const QString& symbol);
// The dialog's rate: "###.00" right-aligned to 15 characters, then "%".
QString yearRateText(Money value);
