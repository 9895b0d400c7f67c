/*
 * Builds a fixed-size window with a title, a notice and one exit button, centred between two
 * stretches.
 */
#include "placeholderwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessiblename.h"
#include "placement.h"
#include "zoom.h"

PlaceholderWindow::PlaceholderWindow(const QString& name, const QString& title,
                                     const QString& exitCaption, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    // The size is converted from twips once, here in the constructor.
    setTwipsFixedSize(this, 9510, 6825);
    auto* label =
        new QLabel(title + QStringLiteral("\n\nThis window is not part of this build yet."), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(label->text());
    auto* exit = new QPushButton(exitCaption, this);
    exit->setObjectName(QStringLiteral("Exit"));
    exit->setAccessibleName(spokenCaption(exitCaption));
    // The button only passes the click on as a signal; the window does not close itself, so its
    // owner must connect to exitClicked and remove it.
    connect(exit, &QPushButton::clicked, this, &PlaceholderWindow::exitClicked);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(label);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    layout->addStretch();
    exit->setFocus();
}
