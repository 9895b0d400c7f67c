/*
 * Shows a message box without an icon, repeating its text as the accessible description, through
 * the shared modal call.
 */
#include "standardmessage.h"

#include <QMessageBox>

#include "modal.h"
#include "placement.h"

void showStandardMessage(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, placementContainer());
    box.setObjectName(QStringLiteral("StandardMessage"));
    box.setAccessibleDescription(text);
    showModal(box);
}
