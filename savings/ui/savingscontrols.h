#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include "accessiblename.h"

class QLabel;
class QPushButton;
class QWidget;

// Small helpers the savings window and its dialog share.
inline const QColor kSavingsLightGrey(192, 192, 192);

// A rectangle given in twips, in device-independent pixels.
QRect rectFromTwips(const QRect& twips);
// Paints the widget's background in `colour`.
void fillBackground(QWidget* widget, const QColor& colour);
// A button with its caption, control name and place in twips; its accessible name is
// the caption.
QPushButton* addButton(QWidget* parent, const QString& caption, const char* name,
                       const QRect& twips);
// A label with its caption, control name and place in twips, its text at the top left.
QLabel* addLabel(QWidget* parent, const QString& caption, const char* name, const QRect& twips);
