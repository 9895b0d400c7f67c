#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>

// How a test answers question 3, the window that asks to save work before it is left.
enum class SaveReply { Save, DontSave, Cancel, Escape, Close };

// Answers the window `dialog` with a click on one of its three buttons, with Escape, or by
// closing it without any.
inline void answerSaveChanges(QDialog& dialog, SaveReply reply) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("SaveChanges"));
    const char* button = nullptr;
    switch (reply) {
        case SaveReply::Save:
            button = "SaveChangesSave";
            break;
        case SaveReply::DontSave:
            button = "SaveChangesDontSave";
            break;
        case SaveReply::Cancel:
            button = "SaveChangesCancel";
            break;
        case SaveReply::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        case SaveReply::Close:
            dialog.close();
            return;
    }
    auto* pressed = dialog.findChild<QPushButton*>(QLatin1StringView(button));
    ASSERT_NE(pressed, nullptr) << button;
    QTest::mouseClick(pressed, Qt::LeftButton);
}
