/*
 * Turns sheets, single values and the net worth into the texts shown in the window, without
 * changing the sheet it is given.
 */
#include "worthgridtexts.h"

#include "numberformat.h"

WorthGridTexts worthGridTexts(const WorthSheet& sheet, WorthSide side, const QString& currency) {
    const bool assets = side == WorthSide::Assets;
    WorthGridTexts texts;
    texts.heading = assets ? QStringLiteral(" Assets") : QStringLiteral(" Liabilities");
    for (int number = 1; number <= sheet.count; ++number) {
        const WorthRow& row = sheet.row(number);
        texts.cells[number][0] = row.name.value_or(QString());
        texts.cells[number][1] = worthValueText(row.value);
    }
    // Two rows stay free below the last one: 5 rows put the total in grid row 8, and 30 rows in
    // row 33, still inside the 35 slots.
    auto& total = texts.cells[sheet.count + 3];
    total[0] = assets ? QStringLiteral("Total Assets") : QStringLiteral("Total Liabilities");
    total[1] = currency + formatNumber(sheet.total, QStringLiteral("####,,##0.00"));
    return texts;
}

QString worthValueText(const std::optional<Money>& value) {
    if (!value || *value <= Money()) return QString();
    return formatNumber(*value, QStringLiteral("####,,###.00"));
}

QString typedValueText(const std::optional<Money>& value) {
    // Zero goes through the pattern here, unlike in worthValueText, so a zero being typed is not
    // blanked.
    if (!value) return QString();
    return formatNumber(*value, QStringLiteral("###,,###.00"));
}

QString netWorthText(Money netWorth, const QString& currency) {
    return currency + formatNumber(netWorth, QStringLiteral("####,,###.00"));
}
