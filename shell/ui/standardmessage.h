#pragma once

#include <QString>

// Shows `text` in the standard message box with `title` and an OK button, modally.
void showStandardMessage(const QString& title, const QString& text);
