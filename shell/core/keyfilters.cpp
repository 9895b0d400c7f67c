/*
 * Decides key by key what a number box accepts, returning the key or 0.
 */
#include "keyfilters.h"

#include "decimalmark.h"

int amountKeyFilter(const QString& text, int key, int decimals) {
    if (key > 0 && key <= 0xFFFF) key = figureCharacter(QChar(key)).unicode();
    if (key == kKeyBackspace || key == kKeyDelete || key == '.') return key;
    if (key < '0' || key > '9') return 0;
    const qsizetype point = text.indexOf(u'.') + 1;  // 1-based; 0 = none
    if (point == 0) return key;
    // "12.3" has its point at 3, so 5 characters are allowed: a digit passes at length 4 and is
    // refused at 5.
    const qsizetype allowed = point + (decimals > 2 ? decimals : 2);
    return text.size() >= allowed ? 0 : key;
}

int digitKeyFilter(int key) {
    if (key == kKeyBackspace || key == kKeyDelete) return key;
    if (key < '0' || key > '9') return 0;
    return key;
}
