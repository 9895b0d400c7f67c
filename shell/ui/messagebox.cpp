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
#include "zoom.h"

void showMessage(SharedState& state, int msgNum, const QString& detail) {
    state.MsgNum = msgNum;
    Amsgbox box(state, placementContainer(), detail);
    showModal(box);
}

bool destroysOnYes(int question) {
    return question == kAskDeleteRecord || question == kAskReplaceChangedFile ||
           question == kAskOpenFileInUse;
}

bool askQuestion(SharedState& state, int question) {
    state.YesNo = question;
    AllYesNo box(state, placementContainer());
    showModal(box);
    return state.YesNo == kAnswerYes;
}

bool askOwnQuestion(SharedState& state, const QString& question, YesNoFocus focus) {
    state.YesNo = 0;
    AllYesNo box(state, question, placementContainer(), focus);
    showModal(box);
    return state.YesNo == kAnswerYes;
}

Amsgbox::Amsgbox(SharedState& state, QWidget* parent, const QString& detail)
    : QDialog(parent), mText(new QPlainTextEdit(this)), mExit(new QPushButton(tr("E&xit"), this)) {
    setObjectName(QStringLiteral("Amsgbox"));
    setWindowTitle(programName());
    mText->setObjectName(QStringLiteral("Textmsg"));
    const QString message = messageText(state.MsgNum, state);
    mText->setPlainText(detail.isEmpty() ? message : message + u'\n' + detail);
    // Named for what it is: a screen reader reads its text after its name.
    mText->setAccessibleName(QStringLiteral("Message"));
    // Tab leaves the text for the button; it never types into the message.
    mText->setTabChangesFocus(true);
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
    installPlacement(*this, DialogKind::MessageBox, state);
    mExit->setFocus();
}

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
    if (watched == mText &&
        (event->type() == QEvent::InputMethod || event->type() == QEvent::Drop)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

AllYesNo::AllYesNo(SharedState& state, QWidget* parent)
    : AllYesNo(state, questionText(state.YesNo, state), parent,
               destroysOnYes(state.YesNo) ? YesNoFocus::No : YesNoFocus::Yes) {}

AllYesNo::AllYesNo(SharedState& state, const QString& question, QWidget* parent, YesNoFocus focus)
    : QDialog(parent), mState(state), mLabel(new QLabel(this)) {
    setObjectName(QStringLiteral("AllYesNo"));
    setWindowTitle(programName());
    mLabel->setObjectName(QStringLiteral("Label1"));
    mLabel->setWordWrap(true);
    setTwipsMinimumSize(mLabel, 3600, 0);
    if (!question.isEmpty()) mLabel->setText(question);

    auto* yes = new QPushButton(tr("&Yes"), this);
    yes->setObjectName(QStringLiteral("AllYes"));
    yes->setAccessibleName(QStringLiteral("Yes"));
    yes->setAccessibleDescription(question);
    auto* no = new QPushButton(tr("&No"), this);
    no->setObjectName(QStringLiteral("AllNo"));
    no->setAccessibleName(QStringLiteral("No"));
    connect(yes, &QPushButton::clicked, this, [this] {
        mState.YesNo = kAnswerYes;
        accept();
    });
    connect(no, &QPushButton::clicked, this, [this] {
        mState.YesNo = 0;
        reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mLabel);
    layout->addLayout(buttons);
    setAccessibleDescription(question);
    installPlacement(*this, DialogKind::YesNo, state);
    (focus == YesNoFocus::No ? no : yes)->setFocus();
}
