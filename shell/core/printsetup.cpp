/*
 * Starts and ends a printout through the Printer interface; a refused font or a standard exception
 * still leaves PageLen set, at 53.
 */
#include "printsetup.h"

#include <exception>

void PrintFontSetup(SharedState& state, Printer& printer) {
    try {
        printer.printLine({});
        if (state.PrinterFontChoice == 1 && printer.setFont(QStringLiteral("Courier New"), 11)) {
            state.PageLen = 58;
        } else {
            state.PageLen = 53;
        }
    } catch (const std::exception&) {
        state.PageLen = 53;
    }
}

bool PrintEnd(Printer& printer) {
    printer.newPage();
    return printer.endDoc();
}
