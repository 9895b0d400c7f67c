/*
 * Recognises Sub Total names and finds a sheet's last named row, searching upwards from row 30.
 */
#include "worthsheet.h"

bool isSubTotalName(const QString& name) { return name.toUpper() == QStringLiteral("SUB TOTAL"); }

int WorthSheet::lastNamedRow() const {
    for (int number = kWorthRows; number >= 1; --number) {
        if (row(number).hasName()) return number;
    }
    return 0;
}
