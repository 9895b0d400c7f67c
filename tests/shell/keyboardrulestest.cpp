/*
 * Checks the keyboard rules that hold across windows: a shortcut first moves the focus to its
 * button, which ends the edit in the entry box, and then presses it. A small form records the
 * stored text and the OK click in one list, so a test can compare their order. The last test
 * applies the same rule to the shell's own dialogs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "changefnt.h"
#include "entrybox.h"
#include "fundcurvalinput.h"
#include "inrecnum.h"
#include "printerheaderinput.h"
#include "settingsfile.h"
#include "shortcutwalk.h"
#include "windowtesting.h"

namespace {

// A window with an entry box whose edit ends by storing its text, and two buttons.
struct Form {
    // The members below are built before this body runs, in the order they are declared. `edit`
    // stands before `window`, so on destruction the window deletes the box while the session it
    // was given still exists.
    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(ok);
        layout->addWidget(other);
        QObject::connect(box, &EntryBox::editEnded, [this] { steps << "stored " + box->text(); });
        QObject::connect(ok, &QPushButton::clicked, [this] { steps << QStringLiteral("ok"); });
        showActive(&window);
        box->setFocus(Qt::MouseFocusReason);
    }
    EditSession edit;
    QWidget window;
    EntryBox* box = new EntryBox(edit, EntryKind::Amount, &window);
    QPushButton* ok = new QPushButton(QStringLiteral("&OK"), &window);
    QPushButton* other = new QPushButton(QStringLiteral("Ot&her"), &window);
    QStringList steps;
};

}  // namespace

// If the button acted before the focus left the box, its handler would work with the old value;
// the expected list has "stored 50" ahead of "ok".
TEST(KeyboardRules, AShortcutMovesTheFocusToItsButtonBeforeItActs) {
    Form form;
    QTest::keyClicks(form.box, "50");
    QTest::keyClick(form.box, Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(form.steps, QStringList({u"stored 50"_qs, u"ok"_qs}));
    EXPECT_EQ(QApplication::focusWidget(), form.ok);
}

TEST(KeyboardRules, ADisabledButtonOrAnAmbiguousShortcutPressesNothing) {
    Form form;
    form.ok->setEnabled(false);
    QTest::keyClick(form.box, Qt::Key_O, Qt::AltModifier);
    // The focus never leaves the box, so not even the edit ends.
    EXPECT_TRUE(form.steps.isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), form.box);

    // Two buttons with one letter: the focus moves between them, nothing is pressed.
    form.ok->setEnabled(true);
    // Both captions now claim Alt+O.
    form.other->setText(QStringLiteral("&Other"));
    QTest::keyClick(form.box, Qt::Key_O, Qt::AltModifier);
    // The box is empty, hence the bare "stored ": leaving it ended the edit, but no click
    // followed.
    EXPECT_EQ(form.steps, QStringList({u"stored "_qs}));
    // Either button will do, since the rule does not say which one gets the focus first.
    EXPECT_TRUE(QApplication::focusWidget() == form.ok ||
                QApplication::focusWidget() == form.other);
}

TEST(KeyboardRules, EnterAndReturnPressTheFocusedButton) {
    Form form;
    QSignalSpy clicked(form.ok, &QPushButton::clicked);
    form.ok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.ok, Qt::Key_Return);
    // The keypad's Enter is a key code of its own, so it is tried apart from Return.
    QTest::keyClick(form.ok, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicked.count(), 2);
    // Enter in the entry box stays the box's own key.
    form.box->setFocus(Qt::TabFocusReason);
    QSignalSpy enter(form.box, &EntryBox::enterPressed);
    QTest::keyClick(form.box, Qt::Key_Return);
    EXPECT_EQ(enter.count(), 1);
    EXPECT_EQ(clicked.count(), 2);
    // A radio button is no push button: Enter leaves it as it is.
    QRadioButton option(QStringLiteral("Option"), &form.window);
    QSignalSpy toggled(&option, &QRadioButton::toggled);
    // A child added to a window already on screen stays hidden until shown, and a hidden widget
    // cannot take the focus.
    option.show();
    option.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&option, Qt::Key_Return);
    EXPECT_EQ(toggled.count(), 0);
}

TEST(KeyboardRules, EveryShortcutOfTheShellDialogsStoresTheTypedEntryFirst) {
    PersonalSettings settings;
    QTemporaryDir dir;
    PersonalSettingsStore store(dir.path());
    std::unique_ptr<QDialog> dialog;
    // Takes over the new dialog and destroys the one before, so the reference holds until the next
    // call. `settings` and `store` are declared earlier and so outlive the dialogs.
    auto opened = [&](QDialog* fresh) -> QWidget& {
        dialog.reset(fresh);
        showActive(dialog.get());
        return *dialog;
    };
    // The walk is given a function that opens a fresh window and a text the entry box accepts,
    // such as digits for the number dialogs. Comparing its result with 2 keeps a walk that found
    // no shortcuts from passing.
    EXPECT_EQ(expectShortcutsEndEditsFirst(
                  [&]() -> QWidget& { return opened(new ChangeFnt(settings, store)); }, u"kr"_qs),
              2);
    EXPECT_EQ(expectShortcutsEndEditsFirst(
                  [&]() -> QWidget& { return opened(new PrinterHeaderInput); }, u"Plan"_qs),
              2);
    EXPECT_EQ(expectShortcutsEndEditsFirst([&]() -> QWidget& { return opened(new InRecNum({})); },
                                           u"3"_qs),
              2);
    EXPECT_EQ(expectShortcutsEndEditsFirst(
                  [&]() -> QWidget& { return opened(new FundCurValInput(0)); }, u"4"_qs),
              2);
}
