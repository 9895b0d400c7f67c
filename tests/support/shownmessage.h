#pragma once

#include <QDialog>

#include "messagebox.h"

// The number of the message a modal script found in the message window; 0 for another
// dialog.
inline int shownMessage(QDialog& dialog) {
    const auto* box = qobject_cast<Amsgbox*>(&dialog);
    return box != nullptr ? box->msgNum() : 0;
}
