/*
 * Builds the message window and the question windows, with the free functions that show them and
 * hand back an answer. Each function makes its window on the stack over placementContainer(), runs
 * it through showModal() and, for a question, then reads the answer from the window itself, not
 * from the result code. QuestionWindow lays out the text and an empty row of buttons; its
 * subclasses fill the row and record which button was pressed. Their answer fields start at the
 * value that stands for closing the window, so Escape and the close box need no handler.
 */
#include "messagebox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "messages.h"
#include "modal.h"
#include "placement.h"
#include "programname.h"
#include "readfailure.h"
#include "zoom.h"

namespace {

// Whether Yes to catalogue question `question` destroys or overrides something (deleting a
// record, replacing a file changed on disk, opening a file another copy has open), so
// that the question opens on No.
bool destroysOnYes(int question) {
    // A question not listed here opens on Yes, so a new one whose Yes loses data has to be added
    // to this test.
    return question == kAskDeleteRecord || question == kAskReplaceChangedFile ||
           question == kAskOpenFileInUse;
}

}  // namespace

void showMessage(int msgNum, const QString& detail, const QString& subject) {
    // With no container set, or one already destroyed, the parent is null and the window stands on
    // its own.
    Amsgbox box(msgNum, placementContainer(), detail, subject);
    showModal(box);
}

void showReadFailure(const QString& path, const QString& reason) {
    showMessage(kMsgFileNotFound, readFailureLine(path, reason));
}

bool askQuestion(int question, const QString& subject) {
    AllYesNo box(question, placementContainer(), subject);
    showModal(box);
    return box.saidYes();
}

bool askOwnQuestion(const QString& question, YesNoFocus focus) {
    // The focus as third argument selects the constructor that takes the text as it is, without
    // the catalogue and without destroysOnYes(); the caller decides which button is the careful
    // one.
    AllYesNo box(question, placementContainer(), focus);
    showModal(box);
    return box.saidYes();
}

SaveAnswer askToSaveChanges(const QString& workName) {
    SaveChanges box(workName, placementContainer());
    showModal(box);
    return box.answer();
}

Amsgbox::Amsgbox(int msgNum, QWidget* parent, const QString& detail, const QString& subject)
    : QDialog(parent),
      mMsgNum(msgNum),
      mText(new QPlainTextEdit(this)),
      mExit(new QPushButton(tr("E&xit"), this)) {
    setObjectName(QStringLiteral("Amsgbox"));
    setWindowTitle(programName());
    mText->setObjectName(QStringLiteral("Textmsg"));
    const QString message = messageText(msgNum, subject);
    // The detail becomes a second paragraph; without one no line break is added.
    mText->setPlainText(detail.isEmpty() ? message : message + u'\n' + detail);
    // Named for what it is: a screen reader reads its text after its name.
    mText->setAccessibleName(QStringLiteral("Message"));
    // Tab leaves the text for the button; it never types into the message.
    mText->setTabChangesFocus(true);
    // The box is not put in Qt's read-only mode. Keys that would edit it are stopped in
    // eventFilter(), and these settings deal with the context menu and dropped text.
    mText->setUndoRedoEnabled(false);
    mText->setContextMenuPolicy(Qt::NoContextMenu);
    mText->setAcceptDrops(false);
    mText->installEventFilter(this);
    // A reason under the message gets the room of its own line or two.
    setTwipsFixedSize(mText, 3600, detail.isEmpty() ? 1100 : 1800);
    mExit->setObjectName(QStringLiteral("AmsgExit"));
    mExit->setAccessibleName(QStringLiteral("Exit"));
    // The focus starts on the button: a screen reader reads the message with it.
    mExit->setAccessibleDescription(mText->toPlainText());
    setAccessibleDescription(mText->toPlainText());
    mExit->setDefault(true);
    connect(mExit, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mText);
    layout->addWidget(mExit, 0, Qt::AlignHCenter);
    installPlacement(*this, DialogKind::MessageBox);
    mExit->setFocus();
}

// Lets Tab, Backtab, Escape and the copy shortcut through to the text box and swallows other key
// presses with a beep. That takes in Enter: pressed in the text it beeps and does not reach the
// default button. Escape has to pass, because the dialog closes on it.
bool Amsgbox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mText && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                                key->key() == Qt::Key_Escape;
        if (!navigation && !key->matches(QKeySequence::Copy)) {
            // The text is the program's message: typing changes nothing.
            QApplication::beep();
            return true;
        }
    }
    // An input method can put in text without a key press, so the test above would not catch it.
    // These events are dropped without a beep.
    if (watched == mText &&
        (event->type() == QEvent::InputMethod || event->type() == QEvent::Drop)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The answer row is still empty when this returns; the subclass constructor adds its buttons
// afterwards with addAnswer().
QuestionWindow::QuestionWindow(const QString& question, const char* objectName, QWidget* parent)
    : QDialog(parent), mQuestion(question), mAnswers(new QHBoxLayout) {
    setObjectName(QLatin1StringView(objectName));
    setWindowTitle(programName());
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    setTwipsMinimumSize(label, 3600, 0);
    if (!question.isEmpty()) label->setText(question);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    // The row was made without a parent; adding it here gives it its owner.
    layout->addLayout(mAnswers);
    setAccessibleDescription(question);
    installPlacement(*this, DialogKind::YesNo);
}

QPushButton* QuestionWindow::addAnswer(const QString& caption, const char* objectName,
                                       const QString& accessibleName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1StringView(objectName));
    button->setAccessibleName(accessibleName);
    // The row is empty only before the first button goes in, so this test must stay ahead of
    // addWidget().
    if (mAnswers->count() == 0) button->setAccessibleDescription(mQuestion);
    mAnswers->addWidget(button);
    return button;
}

// Looks up the catalogue text and the opening button, then leaves the rest to the text
// constructor. For kAskDeleteRecord the focus is No, so pressing Enter straight away deletes
// nothing.
AllYesNo::AllYesNo(int question, QWidget* parent, const QString& subject)
    : AllYesNo(questionText(question, subject), parent,
               destroysOnYes(question) ? YesNoFocus::No : YesNoFocus::Yes) {}

AllYesNo::AllYesNo(const QString& question, QWidget* parent, YesNoFocus focus)
    : QuestionWindow(question, "AllYesNo", parent) {
    QPushButton* yes = addAnswer(tr("&Yes"), "AllYes", QStringLiteral("Yes"));
    QPushButton* no = addAnswer(tr("&No"), "AllNo", QStringLiteral("No"));
    connect(yes, &QPushButton::clicked, this, [this] {
        mYes = true;
        accept();
    });
    // Ends as Escape does: rejected, with the answer false.
    connect(no, &QPushButton::clicked, this, [this] {
        mYes = false;
        reject();
    });
    (focus == YesNoFocus::No ? no : yes)->setFocus();
}

// Save and Don't Save both accept, so the result code cannot tell them apart; callers must read
// answer().
SaveChanges::SaveChanges(const QString& workName, QWidget* parent)
    : QuestionWindow(questionText(kAskSaveFileInMemory, workName), "SaveChanges", parent) {
    QPushButton* save = addAnswer(tr("&Save"), "SaveChangesSave", QStringLiteral("Save"));
    QPushButton* dontSave =
        addAnswer(tr("&Don't Save"), "SaveChangesDontSave", QStringLiteral("Don't Save"));
    QPushButton* cancel = addAnswer(tr("Cancel"), "SaveChangesCancel", QStringLiteral("Cancel"));
    connect(save, &QPushButton::clicked, this, [this] {
        mAnswer = SaveAnswer::Save;
        accept();
    });
    connect(dontSave, &QPushButton::clicked, this, [this] {
        mAnswer = SaveAnswer::DontSave;
        accept();
    });
    // Cancel, Escape and the close box all reject, which keeps the answer Cancel.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    save->setDefault(true);
    save->setFocus();
}
