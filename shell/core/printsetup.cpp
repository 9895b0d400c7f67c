#include "printsetup.h"

#include <exception>

PrintSettings printSettings(const SharedState& state) {
    return {state.HeaderText, state.settings.printerFontChoice, state.settings.currencySymbol};
}

int setUpPrintFont(int fontChoice, Printer& printer) {
    try {
        printer.printLine({});
        if (fontChoice == 1 && printer.setFont(QStringLiteral("Courier New"), 11)) return 58;
    } catch (const std::exception&) {
    }
    return 53;
}

void PrintFontSetup(SharedState& state, Printer& printer) {
    state.PageLen = setUpPrintFont(state.settings.printerFontChoice, printer);
}

bool PrintEnd(Printer& printer) {
    printer.newPage();
    return printer.endDoc();
}
