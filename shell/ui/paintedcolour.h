#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Paints the background `role` (Window, Base, AlternateBase or Button) of `widget` in
// `colour` together with the text role drawn on it, so that a colour the program sets
// never meets the text colour of a palette it does not know (white on yellow under a
// dark desktop theme). Disabled texts take a grey that still reads on it.
void setPaintedColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);
