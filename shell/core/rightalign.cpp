/*
 * Pads on the left: "42" in width 5 gets three blanks.
 */
#include "rightalign.h"

QString rightAlign(const QString& text, int width) {
    if (text.size() >= width) return text;
    return QString(width - text.size(), u' ') + text;
}
