/*
 * Runs a modal dialog that asks for one line of text and hands it back only when the dialog was
 * accepted. askPrintHeader blocks in showModal and then reads header(), which looks at the
 * dialog's result code before it looks at the box. The button and Enter in the box both end in
 * QDialog::accept, so an answer has a single route.
 */
#include "printerheaderinput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessiblename.h"
#include "entrybox.h"
#include "modal.h"
#include "placement.h"
#include "zoom.h"

std::optional<QString> askPrintHeader() {
    PrinterHeaderInput dialog(placementContainer());
    showModal(dialog);
    return dialog.header();
}

// mEdit is declared ahead of mHeader in the class, so it is already constructed when the EntryBox
// is given it; keep that order.
PrinterHeaderInput::PrinterHeaderInput(QWidget* parent)
    : QDialog(parent),
      mHeader(new EntryBox(mEdit, EntryKind::Text, this)),
      mAccept(new QPushButton(tr("Continue &Printout"), this)) {
    setObjectName(QStringLiteral("PrinterHeaderInput"));
    setWindowTitle(QStringLiteral("Input"));

    auto* label = new QLabel(QStringLiteral(" Type in one line header information."), this);
    label->setObjectName(QStringLiteral("FName"));
    label->setBuddy(mHeader);
    mHeader->setObjectName(QStringLiteral("InFName"));
    label->setAccessibleName(spokenCaption(label->text()));
    mHeader->setAccessibleName(spokenCaption(label->text()));
    mHeader->setFirstKeyReplaces(false);
    mHeader->setRefuseDoubleQuote(true);
    setTwipsMinimumSize(mHeader, 4200, 0);
    mAccept->setObjectName(QStringLiteral("Acept"));
    mAccept->setAccessibleName(QStringLiteral("Continue Printout"));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("NAcept"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));

    // One Enter in the box continues the printout, as the button does.
    connect(mHeader, &EntryBox::enterPressed, mAccept, &QPushButton::click);
    connect(mAccept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mAccept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(mHeader);
    layout->addLayout(buttons);
    installPlacement(*this, DialogKind::PrinterHeader);
    mHeader->setFocus();
}

std::optional<QString> PrinterHeaderInput::header() const {
    // A blank line that was accepted comes back as an empty string, not as nullopt, so a caller
    // can tell an empty header from a cancelled printout.
    if (result() != QDialog::Accepted) return std::nullopt;
    return mHeader->text();
}
