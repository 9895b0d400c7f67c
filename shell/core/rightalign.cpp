#include "rightalign.h"

QString RightAlign(const QString& text, int width) {
    if (width <= 0) return QString();
    if (text.size() >= width) return text.left(width);
    return QString(width - text.size(), u' ') + text;
}

QString fitRight(const QString& text, int width) {
    return text.size() > width ? text : RightAlign(text, width);
}
