#include "keyboardrules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>

namespace {

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            auto* button = qobject_cast<QAbstractButton*>(watched);
            // An ambiguous shortcut only moves the focus, as the button itself does.
            if (button != nullptr && !static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
                pressByShortcut(button);
                return true;
            }
        } else if (event->type() == QEvent::KeyPress) {
            auto* button = qobject_cast<QPushButton*>(watched);
            if (button != nullptr && isEnter(static_cast<QKeyEvent*>(event))) {
                if (button->isEnabled()) button->click();
                return true;
            }
        }
        return false;
    }

private:
    static bool isEnter(const QKeyEvent* key) {
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        return enter && mods == Qt::NoModifier && !key->isAutoRepeat();
    }

    // The focus moves first: the control that had it ends its edit (its store rule may
    // show a message) before the button's own work starts.
    static void pressByShortcut(QAbstractButton* button) {
        const QPointer<QAbstractButton> guard(button);
        if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
        if (guard && guard->isEnabled() && guard->isVisible()) guard->click();
    }
};

}  // namespace

void installKeyboardRules() {
    static QPointer<KeyboardRules> installed;
    if (installed || qApp == nullptr) return;
    installed = new KeyboardRules(qApp);
    qApp->installEventFilter(installed);
}
