/*
 * Builds a window that asks for one number and hands back what was typed as text. The constructor
 * wires the box and buttons; once the window has closed, a subclass reads the entry through
 * typed().
 */
#include "numberinputdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessiblename.h"
#include "entrybox.h"

// The edit session is declared before the box in the class and so exists when the box is given it;
// keep that order.
NumberInputDialog::NumberInputDialog(const QString& question, DialogKind kind, int preset,
                                     QWidget* parent)
    : QDialog(parent), mValue(new EntryBox(mEdit, EntryKind::Digits, this)) {
    setWindowTitle(QStringLiteral("Input "));
    auto* label = new QLabel(question, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(mValue);
    mValue->setObjectName(QStringLiteral("CurVal"));
    label->setAccessibleName(spokenCaption(question));
    mValue->setAccessibleName(spokenCaption(question));
    mValue->setFirstKeyReplaces(false);
    // A preset of 0 means none and leaves the box empty instead of showing "0".
    if (preset != 0) mValue->setText(QString::number(preset));

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Accept"));
    ok->setAccessibleName(QStringLiteral("OK"));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("NoAccept"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    // Enter in the box only moves the focus to OK; it takes a second Enter to accept.
    connect(mValue, &EntryBox::enterPressed, ok, qOverload<>(&QWidget::setFocus));
    connect(ok, &QPushButton::clicked, this, &NumberInputDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &NumberInputDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(mValue);
    layout->addLayout(buttons);
    installPlacement(*this, kind);
    mValue->setFocus();
    mValue->selectAll();
}

// The result code stays Rejected until OK accepts the window. The text comes back unconverted, so
// turning it into a number is left to the subclass.
std::optional<QString> NumberInputDialog::typed() const {
    if (result() != QDialog::Accepted) return std::nullopt;
    return mValue->text();
}
