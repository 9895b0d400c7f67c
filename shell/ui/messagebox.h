#pragma once

#include <QDialog>

#include "messagereporter.h"
#include "sharedstate.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows message `msgNum` of the catalogue in the message window (MsgNum is set); a
// `detail` (such as why a file could not be written) goes on a line under it.
void showMessage(SharedState& state, int msgNum, const QString& detail = QString());
// Asks yes/no question `question` (YesNo is set, then read back); true for Yes.
bool askQuestion(SharedState& state, int question);
// The same, with the focus on No: for a question whose Yes cannot be undone.
bool askQuestionNoFirst(SharedState& state, int question);
// Asks a question of the program's own that the catalogue does not hold, in the same
// window; YesNo is 6 for Yes and 0 otherwise (also when the window is closed).
bool askOwnQuestion(SharedState& state, const QString& question);

// The windows' reporter: each message is shown in the message window.
class MessageWindowReporter : public MessageReporter {
public:
    explicit MessageWindowReporter(SharedState& state) : mState(state) {}
    void report(int msgNum) override { showMessage(mState, msgNum); }

private:
    SharedState& mState;
};

// The message window: the catalogue text for MsgNum, read-only, and "E&xit".
class Amsgbox : public QDialog {
    Q_OBJECT
public:
    explicit Amsgbox(SharedState& state, QWidget* parent = nullptr,
                     const QString& detail = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* mText;
    QPushButton* mExit;
};

// The confirmation window: the question for YesNo with "&Yes" and "&No".
class AllYesNo : public QDialog {
    Q_OBJECT
public:
    explicit AllYesNo(SharedState& state, QWidget* parent = nullptr);
    // The same window asking `question` instead of the catalogue's question for YesNo.
    AllYesNo(SharedState& state, const QString& question, QWidget* parent = nullptr);
    // No has the focus and answers Enter.
    void offerNoFirst();

private:
    SharedState& mState;
    QLabel* mLabel;
    QPushButton* mNo = nullptr;
};
