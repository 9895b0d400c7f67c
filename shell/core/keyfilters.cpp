#include "keyfilters.h"

#include "decimalmark.h"

int AmountKeyFilter(SharedState& state, int key) {
    const int decimals = state.FilterDecimals;
    state.FilterDecimals = 0;
    if (key > 0 && key <= 0xFFFF) key = figureCharacter(QChar(key)).unicode();
    if (key == kKeyBackspace || key == kKeyDelete || key == '.') return key;
    if (key < '0' || key > '9') return 0;
    const qsizetype point = state.FilterText.indexOf(u'.') + 1;  // 1-based; 0 = none
    if (point == 0) return key;
    const qsizetype allowed = point + (decimals > 2 ? decimals : 2);
    return state.FilterText.size() >= allowed ? 0 : key;
}

int DigitKeyFilter(int key) {
    if (key == kKeyBackspace || key == kKeyDelete) return key;
    if (key < '0' || key > '9') return 0;
    return key;
}
