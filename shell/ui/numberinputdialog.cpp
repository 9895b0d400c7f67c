#include "numberinputdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessiblename.h"
#include "entrybox.h"

NumberInputDialog::NumberInputDialog(SharedState& state, const QString& question, DialogKind kind,
                                     QWidget* parent)
    : QDialog(parent), mState(state), mValue(new EntryBox(mEdit, EntryKind::Digits, this)) {
    setWindowTitle(QStringLiteral("Input "));
    auto* label = new QLabel(question, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setBuddy(mValue);
    mValue->setObjectName(QStringLiteral("CurVal"));
    label->setAccessibleName(spokenCaption(question));
    mValue->setAccessibleName(spokenCaption(question));
    mValue->setFirstKeyReplaces(false);
    if (state.SelRow != 0) mValue->setText(QString::number(state.SelRow));
    state.SelRow = 0;

    auto* ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Accept"));
    ok->setAccessibleName(QStringLiteral("OK"));
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("NoAccept"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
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
    installPlacement(*this, kind, state);
    mValue->setFocus();
    mValue->selectAll();
}

QString NumberInputDialog::answer() const { return mValue->text(); }

void NumberInputDialog::accept() {
    answerWith(true);
    QDialog::accept();
}

void NumberInputDialog::reject() {
    answerWith(false);
    QDialog::reject();
}
