/*
 * Builds the about notice in the constructor: a centred text above one default button that accepts
 * the dialog, with both widgets owned by the dialog.
 */
#include "aboutbox.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "placement.h"

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About Kestrova"));
    // KESTROVA_VERSION must be a string literal, since the compiler joins it with the pieces on
    // either side.
    const QString text =
        QStringLiteral("Kestrova\nPersonal finance planner\nVersion " KESTROVA_VERSION
                       "\nCopyright 2026 Kestrova Developers\n"
                       "Proprietary licence: all rights reserved");
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(text);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    installPlacement(*this, DialogKind::About);
    ok->setFocus();
}
