/*
 * Ties each SavingsBox value to a field of GrowthInputs, an opening figure and a display layout,
 * so the window can handle its six boxes in one loop. The window fetches the field through
 * savingsEntry, writes the new figure there and shows it again through savingsBoxText. The two
 * year functions format the figures of the during-the-year dialog in the same way.
 */
#include "savingsdisplay.h"

#include "growthengine.h"
#include "numberformat.h"
#include "rightalign.h"

namespace {

QString percentText(Money value, int width) {
    // The sign is added after the padding, so a width of 14 gives 15 characters for a figure that
    // fits.
    return rightAlign(formatNumber(value, QStringLiteral("###.00")), width) + u'%';
}

}  // namespace

Money& savingsEntry(GrowthInputs& inputs, SavingsBox box) {
    switch (box) {
        case SavingsBox::LumpSum:
            return inputs.lumpSum;
        case SavingsBox::Annual:
            return inputs.annual;
        case SavingsBox::Rate:
            return inputs.ratePercent;
        case SavingsBox::Term:
            return inputs.years;
        case SavingsBox::Inflation:
            return inputs.inflationPercent;
        case SavingsBox::Increase:
            break;
    }
    return inputs.increasePercent;
}

Money savingsStartValue(SavingsBox box) {
    switch (box) {
        case SavingsBox::Annual:
            return Money::fromInt(1000);
        case SavingsBox::Rate:
            return Money::fromInt(20);
        case SavingsBox::Term:
            return Money::fromInt(25);
        // Lump sum, increase and inflation open at zero.
        default:
            return Money();
    }
}

bool savingsBoxAllowsMinus(SavingsBox box) {
    return box == SavingsBox::Increase || box == SavingsBox::Inflation;
}

QString savingsBoxText(SavingsBox box, Money value, const QString& symbol, bool afterEdit) {
    switch (box) {
        case SavingsBox::LumpSum:
            // The symbol is joined before padding, so it counts towards the width: a longer symbol
            // uses up blanks and the figure's right edge stays put.
            return rightAlign(symbol + formatNumber(value, QStringLiteral("###,,###.00")),
                              afterEdit ? 13 : 16);
        case SavingsBox::Annual:
            return rightAlign(
                symbol + formatNumber(value, afterEdit ? QStringLiteral("####,,###.00")
                                                       : QStringLiteral("###,,###.00")),
                13);
        case SavingsBox::Increase:
        case SavingsBox::Rate:
        case SavingsBox::Inflation:
            return percentText(value, 14);
        case SavingsBox::Term:
            return rightAlign(formatNumber(value, QStringLiteral("###")), 17);
    }
    return QString();
}

QString yearAmountText(Money value, const QString& symbol) {
    return rightAlign(symbol + formatNumber(value, QStringLiteral("####,,###.00")), 13);
}

QString yearRateText(Money value) { return percentText(value, 15); }
