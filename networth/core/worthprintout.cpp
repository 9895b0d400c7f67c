/*
 * Prints a calculated statement as lines of text placed at fixed columns, the assets on the left
 * from column 2 and the liabilities on the right from column 42. The Printer passed in decides
 * whether this becomes plain text or a PDF, so the layout is the same for both. The font is set up
 * first, the lines follow from top to bottom, and endPrintout() closes the job and gives the
 * result.
 */
#include "worthprintout.h"

#include <algorithm>

#include "numberformat.h"
#include "rightalign.h"

namespace {

const QString kMoneyPattern = QStringLiteral("####,,###.00");
// The leading space and 78 underscores, printed from column 1, draw the rule from column 2 to 79,
// the right edge of the liabilities values.
const QString kRule = u' ' + QString(78, u'_');
constexpr int kNameWidth = 25;

void emptyLine(Printer& printer) { printer.printLine({}); }

void textAt(Printer& printer, int column, const QString& text) {
    printer.printLine({PrintItem::column(column), PrintItem::text(text)});
}

// One side of a row line: the name's first 25 characters and the value (no value prints
// as zero) right-aligned in 12 characters.
void addRow(PrintLine& line, int nameColumn, const WorthRow& row) {
    // For the assets the name fills columns 2 to 26 at most, and the value starts at 2 + 26 = 28
    // and ends at 39. A longer name is cut so that it cannot run into the value.
    line.push_back(PrintItem::column(nameColumn));
    line.push_back(PrintItem::text(row.name.value_or(QString()).left(kNameWidth)));
    line.push_back(PrintItem::column(nameColumn + 26));
    line.push_back(
        PrintItem::text(rightAlign(formatNumber(row.value.value_or(Money()), kMoneyPattern), 12)));
}

}  // namespace

bool printWorth(const NetWorthStatement& statement, const PrintSettings& settings,
                Printer& printer) {
    const QString& symbol = settings.currencySymbol;
    const WorthSheet& assets = statement.assets;
    const WorthSheet& liabilities = statement.liabilities;

    setUpPrintFont(settings.fontChoice, printer);
    emptyLine(printer);
    textAt(printer, 2, settings.header);
    emptyLine(printer);
    textAt(printer, 32, QStringLiteral("NET WORTH STATEMENT"));
    emptyLine(printer);
    emptyLine(printer);
    printer.printLine({PrintItem::column(2), PrintItem::text(QStringLiteral("ASSETS")),
                       PrintItem::column(42), PrintItem::text(QStringLiteral("LIABILITIES"))});
    printer.printLine({PrintItem::column(2), PrintItem::text(QStringLiteral("______")),
                       PrintItem::column(42), PrintItem::text(QStringLiteral("___________"))});
    emptyLine(printer);

    // The longer side sets the number of lines; the shorter one adds nothing to a line once its
    // rows run out, and the column items keep the other side in place.
    const int rows = std::max(assets.count, liabilities.count);
    for (int number = 1; number <= rows; ++number) {
        PrintLine line;
        if (number <= assets.count) addRow(line, 2, assets.row(number));
        if (number <= liabilities.count) addRow(line, 42, liabilities.row(number));
        printer.printLine(line);
    }

    emptyLine(printer);
    textAt(printer, 1, kRule);
    emptyLine(printer);
    // Totals start one column before the row values and are one character wider, which makes room
    // for a one-character symbol: 27 + 13 and 28 + 12 both end at column 39, so the figures line
    // up.
    const auto total = [&symbol](Money value) {
        return rightAlign(symbol + formatNumber(value, kMoneyPattern), 13);
    };
    printer.printLine({PrintItem::column(2), PrintItem::text(QStringLiteral("Total Assets")),
                       PrintItem::column(27), PrintItem::text(total(assets.total)),
                       PrintItem::column(42), PrintItem::text(QStringLiteral("Total Liabilities")),
                       PrintItem::column(67), PrintItem::text(total(liabilities.total))});
    emptyLine(printer);
    emptyLine(printer);
    textAt(printer, 30,
           QStringLiteral("Net Worth = ") +
               rightAlign(symbol + formatNumber(statement.netWorth, kMoneyPattern), 14));
    // Whether the job was written is known only once the printout has ended, so this result is
    // what the caller gets.
    return endPrintout(printer);
}
