#pragma once

#include <QString>

// `text` flush right in exactly `width` characters: blanks on the left, or only the
// first `width` characters of a longer text.
QString RightAlign(const QString& text, int width);

// `text` right-aligned in `width` characters as RightAlign does, but a longer text is kept
// whole rather than cut, so a figure is never shown as a different one.
QString fitRight(const QString& text, int width);
