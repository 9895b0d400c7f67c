#pragma once

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// Shows message `msgNum` of the catalogue in the message window, naming `subject` where
// the message names one; a `detail` (such as why a file could not be written) goes on a
// line under it.
void showMessage(int msgNum, const QString& detail = QString(), const QString& subject = QString());
// Message 13 about the file `path` that could not be opened, with `reason` under it.
void showReadFailure(const QString& path, const QString& reason);
// The button of the confirmation window that has the focus, and so answers Enter, when
// it opens: No for a question whose Yes destroys something (a record, a file).
enum class YesNoFocus { Yes, No };

// Asks yes/no question `question` of the catalogue, naming `subject` where it names one;
// true for Yes (No and closing the window answer No). The questions whose Yes destroys
// open on No.
bool askQuestion(int question, const QString& subject = QString());
// Asks a question of the program's own that the catalogue does not hold, in the same
// window; true for Yes.
bool askOwnQuestion(const QString& question, YesNoFocus focus = YesNoFocus::Yes);

// The answers to question 3, asked before work that is not saved would be lost.
enum class SaveAnswer { Save, DontSave, Cancel };
// Asks question 3 about the work `workName` (its file's name, or "The budget") with
// "&Save", "&Don't Save" and "Cancel", the focus on Save; Escape and closing the window
// answer Cancel.
SaveAnswer askToSaveChanges(const QString& workName);

// The message window: the catalogue text of message `msgNum` (naming `subject`), a
// `detail` line under it, read-only, and "E&xit".
class Amsgbox : public QDialog {
    Q_OBJECT
public:
    explicit Amsgbox(int msgNum, QWidget* parent = nullptr, const QString& detail = QString(),
                     const QString& subject = QString());
    // The number of the message shown.
    int msgNum() const { return mMsgNum; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int mMsgNum;
    QPlainTextEdit* mText;
    QPushButton* mExit;
};

// A question over a row of answer buttons, placed as the confirmation window is.
class QuestionWindow : public QDialog {
    Q_OBJECT
protected:
    QuestionWindow(const QString& question, const char* objectName, QWidget* parent);
    // The next button of the row; the first is described by the question for a screen
    // reader, which starts there.
    QPushButton* addAnswer(const QString& caption, const char* objectName,
                           const QString& accessibleName);

private:
    QString mQuestion;
    QHBoxLayout* mAnswers;
};

// The confirmation window: question `question` of the catalogue (naming `subject`) with
// "&Yes" and "&No".
class AllYesNo : public QuestionWindow {
    Q_OBJECT
public:
    explicit AllYesNo(int question, QWidget* parent = nullptr, const QString& subject = QString());
    // The same window asking `question`, a text of the program's own.
    AllYesNo(const QString& question, QWidget* parent = nullptr,
             YesNoFocus focus = YesNoFocus::Yes);
    // True once "&Yes" was pressed; No, Escape and the close box leave it false.
    bool saidYes() const { return mYes; }

private:
    bool mYes = false;
};

// Question 3: save the work before it is left, leave it unsaved, or stay with it.
class SaveChanges : public QuestionWindow {
    Q_OBJECT
public:
    explicit SaveChanges(const QString& workName, QWidget* parent = nullptr);
    SaveAnswer answer() const { return mAnswer; }

private:
    SaveAnswer mAnswer = SaveAnswer::Cancel;
};
