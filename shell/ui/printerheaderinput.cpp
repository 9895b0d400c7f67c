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

namespace {

const QString kCancelledHeader = QStringLiteral("1");

}  // namespace

bool askPrintHeader(SharedState& state) {
    PrinterHeaderInput dialog(state, placementContainer());
    showModal(dialog);
    return state.HeaderText != kCancelledHeader;
}

PrinterHeaderInput::PrinterHeaderInput(SharedState& state, QWidget* parent)
    : QDialog(parent),
      mState(state),
      mHeader(new EntryBox(mEdit, EntryKind::Text, this)),
      mAccept(new QPushButton(tr("Continue &Printout"), this)) {
    setObjectName(QStringLiteral("PrinterHeaderInput"));
    setWindowTitle(QStringLiteral("Input"));
    // Until "Continue &Printout" is pressed the answer is the cancelled one.
    mState.HeaderText = kCancelledHeader;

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
    connect(mAccept, &QPushButton::clicked, this, &PrinterHeaderInput::accept);
    connect(cancel, &QPushButton::clicked, this, &PrinterHeaderInput::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(mAccept);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(mHeader);
    layout->addLayout(buttons);
    installPlacement(*this, DialogKind::PrinterHeader, state);
    mHeader->setFocus();
}

void PrinterHeaderInput::accept() {
    mState.HeaderText = mHeader->text();
    QDialog::accept();
}

void PrinterHeaderInput::reject() {
    mState.HeaderText = kCancelledHeader;
    QDialog::reject();
}
