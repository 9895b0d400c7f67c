#include "fittedfont.h"

#include <QFontMetricsF>
#include <cmath>

QFont fittedFont(QFont font, const QString& text, int room) {
    constexpr qreal kSmallestPoints = 5.5;
    // Measured in fractions, as the text is laid out when drawn.
    while (font.pointSizeF() > kSmallestPoints &&
           std::ceil(QFontMetricsF(font).horizontalAdvance(text)) > room) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    return font;
}
