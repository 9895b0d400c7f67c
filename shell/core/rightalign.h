#pragma once

#include <QString>

// `text` flush right in exactly `width` characters: blanks on the left, or only the
// first `width` characters of a longer text.
QString RightAlign(const QString& text, int width);
