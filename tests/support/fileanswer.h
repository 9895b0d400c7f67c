#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "modal.h"
#include "sharedstate.h"

// Types `name` into the file window `dialog` and presses its first button ("&Save" or
// "&Open"); an empty name cancels it.
inline void answerFileWindow(QDialog& dialog, const QString& name) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FileDir"));
    if (name.isEmpty()) {
        dialog.reject();
        return;
    }
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("TextBox"));
    ASSERT_NE(box, nullptr);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, name);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("DlgButton0")), Qt::LeftButton);
}

// The next file window opens in `folder` and is answered with `name` as above.
inline void answerNextFileWindow(SharedState& state, const QString& folder, const QString& name) {
    state.ChosenPath = folder;
    ModalScripts::push([name](QDialog& dialog) { answerFileWindow(dialog, name); });
}
