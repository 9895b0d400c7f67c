#include "resultfield.h"

#include <QApplication>
#include <QFontMetrics>

#include "fittedfont.h"

ResultField::ResultField(QWidget* parent) : QLabel(parent) {}

void ResultField::paintEvent(QPaintEvent* event) {
    // The size is chosen when the text is drawn: QLabel::setText cannot be watched.
    const QFont base = parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
    // A framed label keeps half an "x" free beside its text unless told otherwise.
    const int indentPixels = indent() >= 0      ? indent()
                             : frameWidth() > 0 ? QFontMetrics(base).horizontalAdvance(u'x') / 2
                                                : 0;
    const int room = contentsRect().width() - 2 * margin() - indentPixels;
    const QFont fitted = fittedFont(base, text().trimmed(), room);
    if (fitted != font()) setFont(fitted);
    QLabel::paintEvent(event);
}
