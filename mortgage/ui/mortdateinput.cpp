/*
 * Lets the user edit the first payment date held in the shared state. The date is stored when
 * editing of the box ends, not when OK is clicked; OK just closes the dialog. The shared text is
 * replaced only after the input has parsed as a date.
 */
#include "mortdateinput.h"

#include <QLabel>
#include <QPushButton>

#include "dates.h"
#include "entrybox.h"
#include "messagebox.h"
#include "messages.h"
#include "placement.h"
#include "windowcontrols.h"
#include "zoom.h"

MortDateInput::MortDateInput(SharedState& state, QWidget* parent) : QDialog(parent), mState(state) {
    setObjectName(QStringLiteral("MortDateInput"));
    setWindowTitle(QStringLiteral("Date Input"));
    setTwipsFixedSize(this, 2925, 1815);
    useWindowFont(this);
    WindowControls c(this);
    QLabel* label = c.label(QStringLiteral(" Type in the date of the     first payment"), 540, 90,
                            1815, 495, "Label1");
    mInDate = c.entryBox(mEdit, EntryKind::Text, "InDate", 870, 660, 1185, 315, label);
    mOkExit = c.button(QStringLiteral("&OK"), "OkExit", 840, 1245, 1245, 390);
    installPlacement(*this, DialogKind::FirstPaymentDate);

    mEdit.end();
    const QDate first = parseShortDate(mState.FirstPayDate);
    // Stored text that does not parse is shown unchanged, so the user can see and correct it.
    mInDate->setText(first.isValid() ? formatShortDate(first) : mState.FirstPayDate);
    // Enter moves on to the OK button instead of closing the dialog.
    connect(mInDate, &EntryBox::enterPressed, this,
            [this] { mOkExit->setFocus(Qt::TabFocusReason); });
    connect(mInDate, &EntryBox::editEnded, this, &MortDateInput::storeDate);
    connect(mOkExit, &QPushButton::clicked, this, &QDialog::accept);
}

void MortDateInput::storeDate() {
    const QDate date = parseShortDate(mInDate->text());
    if (date.isValid()) {
        mInDate->setText(formatShortDate(date));
        mState.FirstPayDate = mInDate->text();
    } else {
        showMessage(kMsgBadDate);
        // The rejected input gives way to the last stored text, and the focus returns to the box
        // for another try.
        mInDate->setText(mState.FirstPayDate);
        mInDate->setFocus(Qt::OtherFocusReason);
    }
    mEdit.end();
}
