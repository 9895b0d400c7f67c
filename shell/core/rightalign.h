#pragma once

#include <QString>

// `text` flush right in `width` characters: blanks on the left. A longer text is
// returned whole, so a figure never loses a digit (its line or box runs longer instead).
QString rightAlign(const QString& text, int width);

// The older name, until the mortgage planner's files move to the one above.
inline QString RightAlign(const QString& text, int width) { return rightAlign(text, width); }
