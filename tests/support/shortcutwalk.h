#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QPointer>
#include <QTest>
#include <functional>

#include "entrybox.h"
#include "modal.h"

// The letter key of a caption's shortcut ("&Calculate" gives C), or 0 when it has none.
inline int shortcutKey(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&') continue;
        const QChar letter = caption.at(i + 1).toUpper();
        if (letter == u'&') {
            ++i;
            continue;
        }
        if (letter >= u'A' && letter <= u'Z') return Qt::Key_A + (letter.unicode() - u'A');
        if (letter >= u'0' && letter <= u'9') return Qt::Key_0 + (letter.unicode() - u'0');
    }
    return 0;
}

// For every entry box of a window and every button with a shortcut in it: opens the window
// afresh (`open` returns it shown and active), types `keys` into the box, presses the
// shortcut and expects the box's edit to have ended (its store rule ran) before the button
// acted, with the button holding the focus then. A letter two buttons share only moves the
// focus to one of them, and presses nothing. Dialogs the buttons open are closed.
// Returns the number of pairs tried.
inline int expectShortcutsEndEditsFirst(const std::function<QWidget&()>& open,
                                        const QString& keys) {
    QStringList boxes;
    QStringList buttons;
    QList<int> letters;
    {
        QWidget& window = open();
        for (EntryBox* box : window.findChildren<EntryBox*>()) {
            if (box->isVisible() && box->isEnabled()) boxes << box->objectName();
        }
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->isEnabled() && shortcutKey(button->text()) != 0) {
                buttons << button->objectName();
                letters << shortcutKey(button->text());
            }
        }
    }
    int pairs = 0;
    for (const QString& boxName : boxes) {
        for (const QString& buttonName : buttons) {
            SCOPED_TRACE((boxName + u" then "_qs + buttonName).toStdString());
            ModalScripts::setEnabled(true);
            QWidget& window = open();
            auto* box = window.findChild<EntryBox*>(boxName);
            QPointer<QAbstractButton> button = window.findChild<QAbstractButton*>(buttonName);
            if (box == nullptr || button == nullptr) {
                ADD_FAILURE() << "control missing";
                continue;
            }
            QStringList steps;
            QObject scope;  // the recordings end with this round
            QObject::connect(box, &EntryBox::editEnded, &scope, [&] { steps << u"stored"_qs; });
            QObject::connect(button, &QAbstractButton::pressed, &scope, [&] {
                steps << (button->hasFocus() ? u"pressed with focus"_qs : u"pressed"_qs);
            });
            QObject::connect(button, &QAbstractButton::clicked, &scope,
                             [&] { steps << u"clicked"_qs; });
            box->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(QApplication::focusWidget(), keys);
            const int letter = shortcutKey(button->text());
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(letter),
                            Qt::AltModifier);
            if (letters.count(letter) > 1) {
                EXPECT_EQ(steps.join(u", ").toStdString(), "stored");
                auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
                EXPECT_TRUE(focused != nullptr && shortcutKey(focused->text()) == letter);
            } else {
                EXPECT_EQ(steps.join(u", ").toStdString(), "stored, pressed with focus, clicked");
            }
            ++pairs;
        }
    }
    ModalScripts::setEnabled(true);
    return pairs;
}
