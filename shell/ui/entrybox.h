#pragma once

#include <QLineEdit>

#include "editsession.h"
#include "money.h"

class QComboBox;
class QKeyEvent;

// True for a key that types a character (digits, letters, signs, blanks), as opposed to
// Tab, Enter, arrows, function keys and shortcuts: only such keys count as typed.
bool isTypingKey(const QKeyEvent* event);

// What an entry box accepts: any text, an amount (digits and a point, which the locale's
// decimal separator types too), or digits only.
enum class EntryKind { Text, Amount, Digits };

// A yellow entry box with the program's key rules, usable alone or as the line edit
// of an editable QComboBox. Every way text gets in (keys, paste, middle click, input
// methods, the context menu) passes the same rules, character by character.
class EntryBox : public QLineEdit {
    Q_OBJECT
public:
    EntryBox(EditSession& edit, EntryKind kind, QWidget* parent = nullptr);

    // Amount: decimals the key filter allows once the text holds a point (default 2;
    // more for the rate box).
    void setDecimals(int decimals);
    // Amount: a leading minus sign is allowed.
    void setAllowMinus(bool allow);
    // Amount and Digits: digits allowed before the point (default 12).
    void setMaxWholeDigits(int digits);
    // Before the edit session has started the first key typed replaces the whole text
    // and starts it (default on).
    void setFirstKeyReplaces(bool on);
    // The double quote is refused (texts that are saved or printed).
    void setRefuseDoubleQuote(bool on);

    EntryKind kind() const { return mKind; }

Q_SIGNALS:
    // Enter or Return was typed; the key itself is consumed.
    void enterPressed();
    // The focus moved to another control of the program (not a window deactivation).
    void editEnded();
    // The user changed the text.
    void userEdited();
    // The first key of an edit was typed (the edit session started), even one the rules refuse.
    void editStarted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void typeText(const QString& typed);
    bool typeCharacter(QChar character);
    // A text wider than the box is shown in a smaller size of the window's font, so a
    // figure of twelve digits shows whole, its symbol included.
    void fitText();
    void startEditIfFirst();
    // What `character` types at `position` of `base` (the text without its selection):
    // itself or the figure's point, or a null character when the box refuses it.
    QChar typedCharacter(QChar character, const QString& base, qsizetype position);
    bool acceptable(const QString& candidate) const;
    template <typename Edit>
    void guardedEdit(Edit edit);
    void onTextEdited();
    void noteEdited();
    void onFocusChanged(QWidget* now);
    QWidget* focusOwner() const;

    EditSession& mEdit;
    EntryKind mKind;
    int mDecimals = 2;
    bool mAllowMinus = false;
    int mMaxWholeDigits = Money::kEntryWholeDigits;
    bool mFirstKeyReplaces = true;
    bool mRefuseDoubleQuote = false;
    bool mDeferEdited = false;  // inside a checked edit: userEdited waits for the check
    bool mEditedPending = false;
    bool mFocusAway = false;        // focus left with the window's deactivation or a popup
    bool mSelectOnRelease = false;  // focus came by a click: select all once it is released
};
