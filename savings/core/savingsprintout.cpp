/*
 * Turns a calculated savings plan into print lines: header, title, six summary entries, the year
 * table and its totals. Small helpers fix the column positions, while printSavingsTable keeps a
 * running line count and starts a new page, with the font set up and the headings repeated, when
 * the count reaches a multiple of the page length. The plan is only read, so it must have been
 * calculated beforehand.
 */
#include "savingsprintout.h"

#include "growthengine.h"
#include "numberformat.h"
#include "printsetup.h"
#include "rightalign.h"

namespace {

// Kept at 72 characters, the length of the rule below, so that both run from column 2 to column
// 73.
const QString kHeading =
    QStringLiteral("Year        Annual Investment      Interest/Growth         Current Value");
const QString kUnderline(72, u'_');
const QString kMoneyPattern = QStringLiteral("####,,###.00");

void emptyLine(Printer& printer) { printer.printLine({}); }

void textAt(Printer& printer, int column, const QString& text) {
    printer.printLine({PrintItem::column(column), PrintItem::text(text)});
}

// One entry of the summary: its caption at column 2, its figure at column 52.
void summaryLine(Printer& printer, const QString& caption, const QString& figure) {
    printer.printLine({PrintItem::column(2), PrintItem::text(caption), PrintItem::column(52),
                       PrintItem::text(figure)});
}

void columnHeading(Printer& printer) {
    textAt(printer, 2, kHeading);
    textAt(printer, 2, kUnderline);
    emptyLine(printer);
}

// A table line: the year (or "Total:") and the three money columns.
void tableLine(Printer& printer, const QString& first, const QString& invested,
               const QString& interest, const QString& value) {
    // Figures that fit line up on the right: the last one fills columns 61 to 73 and so ends where
    // the rule under the heading ends.
    printer.printLine({PrintItem::column(2), PrintItem::text(first), PrintItem::column(17),
                       PrintItem::text(rightAlign(invested, 14)), PrintItem::column(39),
                       PrintItem::text(rightAlign(interest, 13)), PrintItem::column(61),
                       PrintItem::text(rightAlign(value, 13))});
}

}  // namespace

bool printSavingsTable(const SavingsPlan& plan, const PrintSettings& settings, Printer& printer) {
    const QString& symbol = settings.currencySymbol;
    const GrowthInputs& in = plan.inputs;
    // The symbol counts towards the 14 characters, while the percent sign below comes after them,
    // so the digits of both kinds of entry end in the same column.
    auto amount = [&](Money entry) {
        return rightAlign(symbol + formatNumber(entry, QStringLiteral("##,,###.00")), 14);
    };
    auto percent = [&](Money entry) {
        return rightAlign(formatNumber(entry, QStringLiteral("###.00")), 14) + u'%';
    };

    // A length of zero or less means no page breaks in the loop below.
    int pageLength = setUpPrintFont(settings.fontChoice, printer);
    textAt(printer, 2, settings.header);
    emptyLine(printer);
    textAt(printer, 25, QStringLiteral("Investment Growth Calculation"));
    emptyLine(printer);
    emptyLine(printer);
    summaryLine(printer, QStringLiteral("Amount of Lump Sum Invested at Start"),
                amount(in.lumpSum));
    emptyLine(printer);
    summaryLine(printer, QStringLiteral("Annual Amount Invested each Year"), amount(in.annual));
    emptyLine(printer);
    summaryLine(printer, QStringLiteral("Increase the annual Investment Rate by"),
                percent(in.increasePercent));
    emptyLine(printer);
    summaryLine(printer, QStringLiteral("Annual Interest/Growth Rate(%)"), percent(in.ratePercent));
    emptyLine(printer);
    summaryLine(printer, QStringLiteral("Time in Years"),
                rightAlign(formatNumber(in.years, QStringLiteral("###")), 14));
    emptyLine(printer);
    summaryLine(printer, QStringLiteral("Adjust Current Value for Annual Inflation Rate(%)"),
                percent(in.inflationPercent));
    emptyLine(printer);
    emptyLine(printer);
    columnHeading(printer);

    const MoneyTable& table = plan.table;
    const int years = plan.years;
    // The 21 lines printed above plus the opening one. Adding or removing a line above means
    // changing this number, or the first page breaks at the wrong row.
    int lines = 22;  // lines of this page so far, the one setUpPrintFont opens it with included
    for (int row = 1; row <= years; ++row) {
        tableLine(
            printer,
            rightAlign(formatNumber(table.at(row, GrowthColumn::Year), QStringLiteral("###")), 3),
            formatNumber(table.at(row, GrowthColumn::Invested), kMoneyPattern),
            formatNumber(table.at(row, GrowthColumn::Interest), kMoneyPattern),
            formatNumber(table.at(row, GrowthColumn::Value), kMoneyPattern));
        ++lines;
        // The test for a positive length also keeps the remainder from dividing by zero. With a
        // length of 30 the first break follows row 8 (22 + 8) and the next follows row 32 (6 +
        // 24).
        if (pageLength > 0 && lines % pageLength == 0) {
            emptyLine(printer);
            emptyLine(printer);
            // Printed before newPage, so the number is that of the page being finished.
            textAt(printer, 40, QStringLiteral("Page %1").arg(printer.page()));
            printer.newPage();
            pageLength = setUpPrintFont(settings.fontChoice, printer);
            emptyLine(printer);
            emptyLine(printer);
            columnHeading(printer);
            // One opening line, two empty lines and three heading lines.
            lines = 6;
        }
    }

    // The totals sit in the table row after the last year: 10 years put them in row 11.
    const int totals = years + 1;
    textAt(printer, 2, kUnderline);
    emptyLine(printer);
    tableLine(printer, QStringLiteral("Total:"),
              symbol + formatNumber(table.at(totals, GrowthColumn::Invested), kMoneyPattern),
              symbol + formatNumber(table.at(totals, GrowthColumn::Interest), kMoneyPattern),
              symbol + formatNumber(table.at(totals, GrowthColumn::Value), kMoneyPattern));
    return endPrintout(printer);
}
