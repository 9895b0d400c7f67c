#include "savingsdisplay.h"

#include "numberformat.h"
#include "rightalign.h"

namespace {

QString percentText(Money value, int width) {
    return RightAlign(formatNumber(value, QStringLiteral("###.00")), width) + u'%';
}

}  // namespace

QString savingsBoxText(SavingsBox box, Money value, const QString& symbol, bool afterEdit) {
    switch (box) {
        case SavingsBox::LumpSum:
            return RightAlign(symbol + formatNumber(value, QStringLiteral("###,,###.00")),
                              afterEdit ? 13 : 16);
        case SavingsBox::Annual:
            return RightAlign(
                symbol + formatNumber(value, afterEdit ? QStringLiteral("####,,###.00")
                                                       : QStringLiteral("###,,###.00")),
                13);
        case SavingsBox::Increase:
        case SavingsBox::Rate:
        case SavingsBox::Inflation:
            return percentText(value, 14);
        case SavingsBox::Term:
            return RightAlign(formatNumber(value, QStringLiteral("###")), 17);
    }
    return QString();
}

QString yearAmountText(Money value, const QString& symbol) {
    return RightAlign(symbol + formatNumber(value, QStringLiteral("####,,###.00")), 13);
}

QString yearRateText(Money value) { return percentText(value, 15); }

