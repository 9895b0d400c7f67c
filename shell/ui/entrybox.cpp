#include "entrybox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPalette>
#include <QStyle>

#include "decimalmark.h"
#include "fittedfont.h"
#include "keyfilters.h"
#include "paintedcolour.h"
#include "palette.h"

namespace {

// Digits before the first point (all digits when there is none).
int wholeDigits(const QString& text) {
    int count = 0;
    for (const QChar c : text) {
        if (c == u'.') break;
        if (c.isDigit()) ++count;
    }
    return count;
}

}  // namespace

// The same test the line edit applies before it types the text of a key.
bool isTypingKey(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        return false;
    }
    const QChar c = text.at(0);
    return c.isPrint() || c.category() == QChar::Other_Format ||
           c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

EntryBox::EntryBox(EditSession& edit, EntryKind kind, QWidget* parent)
    : QLineEdit(parent), mEdit(edit), mKind(kind) {
    setPaintedColour(this, QPalette::Base, Palette::kYellowEntry);
    // Dropped text would bypass the key rules; the keyboard and paste reach the same.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &EntryBox::onTextEdited);
    connect(this, &QLineEdit::textChanged, this, &EntryBox::fitText);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

void EntryBox::setDecimals(int decimals) { mDecimals = decimals; }
void EntryBox::setAllowMinus(bool allow) { mAllowMinus = allow; }
void EntryBox::setMaxWholeDigits(int digits) { mMaxWholeDigits = digits; }
void EntryBox::setFirstKeyReplaces(bool on) { mFirstKeyReplaces = on; }
void EntryBox::setRefuseDoubleQuote(bool on) { mRefuseDoubleQuote = on; }

void EntryBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    fitText();
}

void EntryBox::fitText() {
    const QFont base = parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int room = contentsRect().width() - 2 * frame - 4;  // the line edit's text margins
    const QFont font = fittedFont(base, text().trimmed(), room);
    if (font != this->font()) setFont(font);
}

void EntryBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        if (!isReadOnly()) typeText(QGuiApplication::clipboard()->text());
        return;
    }
    if (isTypingKey(event)) {
        event->accept();
        typeText(event->text());
        return;
    }
    const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    if (erases && !isReadOnly() && mFirstKeyReplaces && !mEdit.started()) {
        event->accept();
        startEditIfFirst();
        return;
    }
    guardedEdit([&] { QLineEdit::keyPressEvent(event); });
}

void EntryBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // The composed text is typed through the key rules; the composition itself ends.
    QInputMethodEvent rest(QString(), event->attributes());
    rest.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&rest);
    typeText(committed);
    event->accept();
}

void EntryBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Back from a popup, or back with its window to an edit still going on: the text
    // stays as the user left it. Any other arrival, the opening of its window
    // included, selects the whole text.
    const bool windowBack = event->reason() == Qt::ActiveWindowFocusReason && mFocusAway;
    if (event->reason() == Qt::PopupFocusReason || windowBack) return;
    mFocusAway = false;
    selectAll();
    mSelectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void EntryBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    mSelectOnRelease = false;
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        // Another window became active (a dialog, another program) or a menu opened: the
        // edit goes on. If the focus comes back to another control, the edit ends then.
        mFocusAway = true;
        return;
    }
    mFocusAway = false;
    Q_EMIT editEnded();
}

void EntryBox::onFocusChanged(QWidget* now) {
    if (!mFocusAway || now == nullptr) return;
    QWidget* owner = focusOwner();
    if (now == owner || now == this) {
        mFocusAway = false;
    } else if (now->window() == owner->window()) {
        mFocusAway = false;
        Q_EMIT editEnded();
    }
}

QWidget* EntryBox::focusOwner() const {
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (combo != nullptr && combo->lineEdit() == this) return combo;
    return const_cast<EntryBox*>(this);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        if (!isReadOnly()) typeText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (mSelectOnRelease && !hasSelectedText()) selectAll();
    mSelectOnRelease = false;
}

void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    // The line edit's own menu would paste around the key rules, so the box has its own.
    QMenu menu(this);
    const bool editable = !isReadOnly();
    const auto add = [&](const QString& caption, const char* name, QKeySequence::StandardKey key,
                         bool enabled, auto slot) {
        QAction* action = menu.addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("&Undo"), "edit-undo", QKeySequence::Undo, editable && isUndoAvailable(),
        &QLineEdit::undo);
    add(tr("&Redo"), "edit-redo", QKeySequence::Redo, editable && isRedoAvailable(),
        &QLineEdit::redo);
    menu.addSeparator();
    const bool selected = hasSelectedText() && echoMode() == QLineEdit::Normal;
    add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, editable && selected, &QLineEdit::cut);
    add(tr("&Copy"), "edit-copy", QKeySequence::Copy, selected, &QLineEdit::copy);
    add(tr("&Paste"), "edit-paste", QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { typeText(QGuiApplication::clipboard()->text()); });
    add(tr("Delete"), "delete", QKeySequence::Delete, editable && hasSelectedText(),
        &QLineEdit::del);
    menu.addSeparator();
    add(tr("Select All"), "select-all", QKeySequence::SelectAll, !text().isEmpty(),
        &QLineEdit::selectAll);
    guardedEdit([&] { menu.exec(event->globalPos()); });
    event->accept();
}

void EntryBox::typeText(const QString& typed) {
    bool refused = false;
    // A figure pasted as the locale writes it ("1.234,56" under de_DE) reads as it is meant.
    const QString text = mKind == EntryKind::Amount ? pastedFigure(typed) : typed;
    for (const QChar c : text) {
        if (!typeCharacter(c)) refused = true;
    }
    if (refused) QApplication::beep();
}

bool EntryBox::typeCharacter(QChar character) {
    if (isReadOnly()) return false;
    if (mRefuseDoubleQuote && character == u'"') return false;
    if (!character.isPrint() && character.category() != QChar::Other_Format) return false;
    // A whole-number box filters the key before the first key empties it; an amount box
    // empties first, then filters (so a refused first key still replaces the text).
    if (mKind == EntryKind::Digits && digitKeyFilter(character.unicode()) == 0) return false;
    startEditIfFirst();

    QString base = text();
    qsizetype position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        base.remove(position, selectedText().size());
    }
    if (base.size() >= maxLength()) return false;
    const QChar typed = typedCharacter(character, base, position);
    if (typed.isNull()) return false;
    QString candidate = base;
    candidate.insert(position, typed);
    if (!acceptable(candidate)) return false;
    insert(QString(typed));
    return true;
}

void EntryBox::startEditIfFirst() {
    if (!mFirstKeyReplaces || mEdit.started()) return;
    mEdit.start();
    Q_EMIT editStarted();
    if (text().isEmpty()) return;
    selectAll();
    del();  // emits textEdited, so the window hears of the change
}

QChar EntryBox::typedCharacter(QChar character, const QString& base, qsizetype position) {
    switch (mKind) {
        case EntryKind::Text:
            return character;
        case EntryKind::Digits:
            return character;  // filtered before the edit started
        case EntryKind::Amount:
            if (character == u'-') {
                const bool allowed =
                    mAllowMinus && !base.contains(u'-') && base.left(position).trimmed().isEmpty();
                return allowed ? character : QChar();
            }
            // The filter counts the decimals in the box's whole current text, selection
            // included, wherever the caret is; the decimal comma of the locale types the
            // point the figure holds.
            return QChar(amountKeyFilter(text(), character.unicode(), mDecimals));
    }
    return QChar();
}

bool EntryBox::acceptable(const QString& candidate) const {
    if (mRefuseDoubleQuote && candidate.contains(u'"')) return false;
    return mKind == EntryKind::Text || wholeDigits(candidate) <= mMaxWholeDigits;
}

template <typename Edit>
void EntryBox::guardedEdit(Edit edit) {
    const QString before = text();
    const int cursor = cursorPosition();
    mDeferEdited = true;
    mEditedPending = false;
    edit();
    mDeferEdited = false;
    if (text() != before && !acceptable(text())) {
        // Deleting a point, undo and the like must not break the rules either.
        setText(before);
        setCursorPosition(cursor);
        QApplication::beep();
        mEditedPending = false;
        return;
    }
    if (mEditedPending) {
        mEditedPending = false;
        noteEdited();
    }
}

void EntryBox::onTextEdited() {
    if (mDeferEdited) {
        mEditedPending = true;
        return;
    }
    noteEdited();
}

void EntryBox::noteEdited() {
    if (mFirstKeyReplaces) mEdit.start();
    Q_EMIT userEdited();
}
