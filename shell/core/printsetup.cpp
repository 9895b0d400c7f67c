/*
 * Opens a printout's page with an empty line and the font, and closes the printout with a page
 * break.
 */
#include "printsetup.h"

#include <exception>

PrintSettings printSettings(const QString& header, const PersonalSettings& settings) {
    return {header, settings.printerFontChoice, settings.currencySymbol};
}

int setUpPrintFont(int fontChoice, Printer& printer) {
    try {
        printer.printLine({});
        if (fontChoice == 1 && printer.setFont(QStringLiteral("Courier New"), 11)) return 58;
    } catch (const std::exception&) {
    }
    // Also the answer when the font is refused or the printer throws.
    return 53;
}

bool endPrintout(Printer& printer) {
    printer.newPage();
    return printer.endDoc();
}
