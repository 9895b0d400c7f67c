#include "savingscontrols.h"

#include <QPalette>
#include <QWidget>

#include "placement.h"

QRect rectFromTwips(const QRect& twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

QString spokenCaption(const QString& caption) {
    QString text = caption;
    text.remove(u'&');
    return text.simplified();
}

void fillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
