#pragma once

#include <QString>

#include "personalsettings.h"
#include "printer.h"

// What a printout takes from the user's settings and from the header dialog.
struct PrintSettings {
    QString header;      // the header line the user typed
    int fontChoice = 0;  // 1 = "Courier New" 11 point, else the standard printer font
    QString currencySymbol;
};

// The print settings of a printout headed `header` under the user's `settings`.
PrintSettings printSettings(const QString& header, const PersonalSettings& settings);

// Starts a page of a printout: one empty line, then the font of `fontChoice`. Returns the
// printable lines per page: 58 for "Courier New" 11 point, else 53.
int setUpPrintFont(int fontChoice, Printer& printer);
// Ends the printout: a new page, then the end of the document.
bool endPrintout(Printer& printer);
