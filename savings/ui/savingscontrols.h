#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

// Small helpers the savings window and its dialog share.
inline const QColor kSavingsLightGrey(192, 192, 192);

// A rectangle given in twips, in device-independent pixels.
QRect rectFromTwips(const QRect& twips);
// A caption as a screen reader reads it: no "&", no runs of blanks.
QString spokenCaption(const QString& caption);
// Paints the widget's background in `colour`.
void fillBackground(QWidget* widget, const QColor& colour);
