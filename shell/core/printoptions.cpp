/*
 * Takes one command-line option at a time into a PrintOptions. The return value tells only whether
 * the option was recognised: a bad value also returns true, with the message set and the field
 * left as it was, so a caller has to look at both.
 */
#include "printoptions.h"

bool readPrintOption(const QString& option, const QString& value, PrintOptions& print,
                     QString* error) {
    // Cleared before any test, so a message from an earlier option does not linger.
    error->clear();
    if (option == QStringLiteral("--header")) {
        // Headers are printed and saved like the window's, which refuses the quote.
        if (value.contains(u'"')) {
            *error = QStringLiteral("--header must not hold a double quote");
        } else {
            print.header = value;
        }
        return true;
    }
    if (option == QStringLiteral("--pdf")) {
        if (value.isEmpty()) {
            *error = QStringLiteral("--pdf needs a file name");
        } else {
            print.pdfPath = value;
        }
        return true;
    }
    if (option == QStringLiteral("--font")) {
        if (value == QStringLiteral("courier")) {
            print.fontChoice = 1;
        } else if (value == QStringLiteral("standard")) {
            print.fontChoice = 0;
        } else {
            *error = QStringLiteral("bad value '%1' for --font").arg(value);
        }
        return true;
    }
    return false;
}
