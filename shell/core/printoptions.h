#pragma once

#include <QString>

// The printout options of the command line: --header TEXT, --font courier|standard
// and --pdf OUT.pdf.
struct PrintOptions {
    QString header;
    int fontChoice = 0;  // as PrinterFontChoice: 1 = "Courier New" 11 point
    QString pdfPath;     // empty: the printout as text on stdout
};

// Reads `option` with its `value` into `print`. False when `option` is not a printout
// option; otherwise true, with `error` naming what is wrong with the value (empty when
// the value was taken).
bool readPrintOption(const QString& option, const QString& value, PrintOptions& print,
                     QString* error);
