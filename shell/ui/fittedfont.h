#pragma once

#include <QFont>
#include <QString>

// `font`, made smaller in half points (down to 5.5 points) until `text` fits in `room`
// pixels: a long figure shows whole in a box measured for shorter ones, never cut.
QFont fittedFont(QFont font, const QString& text, int room);
