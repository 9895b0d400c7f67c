#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>

#include "everywindow.h"

// In every window and dialog of the program each Alt letter belongs to one control, so
// that Alt and the letter presses it rather than only moving the focus between two.
namespace {

class EveryWindowMnemonics : public EveryWindow {};

// The Alt letter of a caption ("Sav&e": E), or nothing.
QString altLetter(const QString& caption) {
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    return mnemonic.isEmpty() ? QString() : mnemonic.toString();
}

TEST_P(EveryWindowMnemonics, EachAltLetterBelongsToOneControl) {
    follow(GetParam(), [](QWidget& window) {
        QMap<QString, QStringList> owners;
        for (QWidget* w : window.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&window) || w->window() != window.window()) continue;
            QString caption;
            if (auto* button = qobject_cast<QAbstractButton*>(w)) caption = button->text();
            if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy())
                caption = label->text();
            if (auto* group = qobject_cast<QGroupBox*>(w)) caption = group->title();
            const QString letter = altLetter(caption);
            if (!letter.isEmpty()) owners[letter] << w->objectName();
        }
        // The menu bar's titles share the letters of the window they are in.
        if (auto* top = qobject_cast<QMainWindow*>(window.window());
            top != nullptr && top->menuWidget() != nullptr) {
            for (QAction* title : top->menuBar()->actions()) {
                const QString letter = altLetter(title->text());
                if (!letter.isEmpty()) owners[letter] << title->text();
            }
        }
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            EXPECT_EQ(it.value().size(), 1)
                << qPrintable(it.key()) << ": " << qPrintable(it.value().join(u", "));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Program, EveryWindowMnemonics, ::testing::ValuesIn(kRoutes), routeName);

}  // namespace
