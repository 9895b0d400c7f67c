#pragma once

#include <QDialog>

#include "messagereporter.h"
#include "sharedstate.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows message `msgNum` of the catalogue in the message window (MsgNum is set); a
// `detail` (such as why a file could not be written) goes on a line under it.
void showMessage(SharedState& state, int msgNum, const QString& detail = QString());
// The same for a message that names something (`subject`: the file of message 14 and 40,
// the record of message 19).
void showMessageAbout(SharedState& state, int msgNum, const QString& subject,
                      const QString& detail = QString());
// The button of the confirmation window that has the focus, and so answers Enter, when
// it opens: No for a question whose Yes destroys something (a record, a file).
enum class YesNoFocus { Yes, No };

// Whether Yes to catalogue question `question` destroys or overrides something (deleting a
// record, replacing a file changed on disk, opening a file another copy has open), so
// that the question opens on No.
bool destroysOnYes(int question);
// Asks yes/no question `question` (YesNo is set, then read back), naming `subject` where
// the question names something (the record of question 4, the file of 5 to 7); true for
// Yes. The questions whose Yes destroys open on No.
bool askQuestion(SharedState& state, int question, const QString& subject = QString());
// Asks a question of the program's own that the catalogue does not hold, in the same
// window; YesNo is 6 for Yes and 0 otherwise (also when the window is closed).
bool askOwnQuestion(SharedState& state, const QString& question,
                    YesNoFocus focus = YesNoFocus::Yes);

// The answers to question 3, asked before work that is not saved would be lost.
enum class SaveAnswer { Save, DontSave, Cancel };
// Asks question 3 about `work` (a file's name, or "The budget") with "&Save", "&Don't
// Save" and "Cancel", the focus on Save; Escape and closing the window answer Cancel.
SaveAnswer askToSaveChanges(SharedState& state, const QString& work);

// The windows' reporter: each message is shown in the message window.
class MessageWindowReporter : public MessageReporter {
public:
    explicit MessageWindowReporter(SharedState& state) : mState(state) {}
    void report(int msgNum) override { showMessage(mState, msgNum); }

private:
    SharedState& mState;
};

// The message window: the catalogue text for MsgNum (naming `subject` where the message
// names something), read-only, and "E&xit".
class Amsgbox : public QDialog {
    Q_OBJECT
public:
    explicit Amsgbox(SharedState& state, QWidget* parent = nullptr,
                     const QString& detail = QString(), const QString& subject = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit* mText;
    QPushButton* mExit;
};

// A question over a row of answer buttons, placed as the confirmation window is.
class QuestionWindow : public QDialog {
    Q_OBJECT
protected:
    QuestionWindow(SharedState& state, const QString& question, const char* objectName,
                   QWidget* parent);
    // The next button of the row; the first is described by the question for a screen
    // reader, which starts there.
    QPushButton* addAnswer(const QString& caption, const char* objectName,
                           const QString& accessibleName);

    SharedState& mState;

private:
    QString mQuestion;
    QHBoxLayout* mAnswers;
};

// The confirmation window: the question for YesNo with "&Yes" and "&No".
class AllYesNo : public QuestionWindow {
    Q_OBJECT
public:
    explicit AllYesNo(SharedState& state, QWidget* parent = nullptr);
    // The same window asking `question` instead of the catalogue's question for YesNo.
    AllYesNo(SharedState& state, const QString& question, QWidget* parent = nullptr,
             YesNoFocus focus = YesNoFocus::Yes);
};

// Question 3 about `work`: save it before it is left, leave it unsaved, or stay with it.
class SaveChanges : public QuestionWindow {
    Q_OBJECT
public:
    SaveChanges(SharedState& state, const QString& work, QWidget* parent = nullptr);
    SaveAnswer answer() const { return mAnswer; }

private:
    SaveAnswer mAnswer = SaveAnswer::Cancel;
};
