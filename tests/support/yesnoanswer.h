#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTest>

// How a test answers the confirmation window (AllYesNo).
enum class Answer { Yes, No, Close };

// Answers the confirmation window `dialog` with a click on "&Yes" or "&No", or closes it
// without either.
inline void answerYesNo(QDialog& dialog, Answer answer) {
    if (answer == Answer::Close) {
        dialog.close();
        return;
    }
    const QString button =
        answer == Answer::Yes ? QStringLiteral("AllYes") : QStringLiteral("AllNo");
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
}
