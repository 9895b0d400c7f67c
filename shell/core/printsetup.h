#pragma once

#include <QString>

#include "printer.h"
#include "sharedstate.h"

// What a printout takes from the user's settings and from the header dialog.
struct PrintSettings {
    QString header;      // the header line; "1" when the header dialog was cancelled
    int fontChoice = 0;  // 1 = "Courier New" 11 point, else the standard printer font
    QString currencySymbol;
};

// The print settings of the shared state: HeaderText, PrinterFontChoice, CurrencySymbol.
PrintSettings printSettings(const SharedState& state);

// Starts a page of a printout: one empty line, then the font of `fontChoice`. Returns the
// printable lines per page: 58 for "Courier New" 11 point, else 53.
int setUpPrintFont(int fontChoice, Printer& printer);
// setUpPrintFont with PrinterFontChoice, the page length kept in PageLen.
void PrintFontSetup(SharedState& state, Printer& printer);
// Ends the printout: a new page, then the end of the document.
bool PrintEnd(Printer& printer);
