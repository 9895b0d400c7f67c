#pragma once

#include <QString>

// Key codes the filters treat specially.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyDoubleQuote = 34;
constexpr int kKeyDelete = 127;

// Filters one key of an amount or rate box whose current text is `text`: digits, the
// point, backspace and delete pass; a digit is refused once the text holds two decimals
// (`decimals` when above 2). The locale's decimal separator passes as the point (a comma
// under de_DE). Returns the key to use, or 0 when refused (the caller beeps).
int amountKeyFilter(const QString& text, int key, int decimals = 0);
// Filters one key of a whole-number box: digits, backspace and delete pass.
int digitKeyFilter(int key);
