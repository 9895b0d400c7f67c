/*
 * Creates buttons and labels from positions in twips and gives them an object name and a spoken
 * name, so that the callers need not repeat these steps. The widgets belong to the parent passed
 * in, which deletes them.
 */
#include "savingscontrols.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

#include "placement.h"

QRect rectFromTwips(const QRect& twips) {
    return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
}

void fillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a child widget does not paint the Window colour of its palette.
    widget->setAutoFillBackground(true);
}

QPushButton* addButton(QWidget* parent, const QString& caption, const char* name,
                       const QRect& twips) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rectFromTwips(twips));
    button->setAccessibleName(spokenCaption(caption));
    return button;
}

QLabel* addLabel(QWidget* parent, const QString& caption, const char* name, const QRect& twips) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rectFromTwips(twips));
    // A QLabel centres its text vertically unless told otherwise.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleName(spokenCaption(caption));
    return label;
}
