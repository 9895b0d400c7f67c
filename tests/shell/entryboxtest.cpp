/*
 * Drives EntryBox with key, mouse, clipboard, input-method and focus events and checks the text,
 * the signals and the EditSession it was given. While that session has not started, the first
 * typed character replaces the whole text, unless the box opts out; once it has started, keys edit
 * at the caret. Tests therefore call start() or end() on the session to choose the state they
 * need. Pasted and composed text has to obey the same rules as typed keys. The focus tests need a
 * window that is really active, so they wait for it before going on.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "entrybox.h"
#include "localefigures.h"

namespace {

// A window with two entry boxes and a button, shown and active.
struct Form {
    explicit Form(EditSession& edit, EntryKind kind = EntryKind::Amount)
        : first(new EntryBox(edit, kind, &window)),
          second(new EntryBox(edit, kind, &window)),
          button(new QPushButton(QStringLiteral("OK"), &window)) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        // Only an active window hands out the focus, so this wait comes before setFocus. It is an
        // EXPECT because the ASSERT macros return from the function, which a constructor does not
        // allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::TabFocusReason);
    }
    // Declared first so that it exists before the children that take it as parent. It also deletes
    // them, so the three pointers below own nothing.
    QWidget window;
    EntryBox* first;
    EntryBox* second;
    QPushButton* button;
};

// Types `keys` into a fresh box of `kind` that started empty.
QString typed(EntryKind kind, const char* keys, int decimals = 2, bool minus = false) {
    // A session of its own for each call: the first key starts the edit on an empty box, so there
    // is no old text to replace and no state left from an earlier case.
    EditSession edit;
    EntryBox box(edit, kind);
    box.setDecimals(decimals);
    box.setAllowMinus(minus);
    QTest::keyClicks(&box, QString::fromLatin1(keys));
    return box.text();
}

}  // namespace

// The limits work key by key, so a refused key is skipped and the following ones still count:
// "12.345" loses only its 5, and of thirteen whole digits the last is dropped. Twelve whole digits
// still leave room for a point and two decimals. In "1.2.3" the second point passes, while the 3
// after it is refused.
TEST(EntryBox, KeysPassTheFiltersOfItsKind) {
    struct Case {
        EntryKind kind;
        const char* keys;
        int decimals;
        bool minus;
        const char* expected;
    } const cases[] = {
        {EntryKind::Amount, "12.345", 2, false, "12.34"},
        {EntryKind::Amount, "7.2505", 3, false, "7.250"},
        {EntryKind::Amount, "1a2-3,4 5$", 2, false, "12345"},
        {EntryKind::Amount, "1234567890123", 2, false, "123456789012"},
        {EntryKind::Amount, "123456789012.55", 2, false, "123456789012.55"},
        {EntryKind::Amount, "-12.5", 2, true, "-12.5"},
        {EntryKind::Amount, "1-2", 2, true, "12"},
        {EntryKind::Amount, "--5", 2, true, "-5"},
        {EntryKind::Amount, "-12", 2, false, "12"},
        {EntryKind::Amount, "1.2.3", 2, false, "1.2."},
        {EntryKind::Digits, "12.5-a7", 2, false, "1257"},
        {EntryKind::Digits, "98765432109876", 2, false, "987654321098"},
        {EntryKind::Text, "a-b.c 1\"", 2, false, "a-b.c 1\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typed(c.kind, c.keys, c.decimals, c.minus), QString::fromLatin1(c.expected))
            << c.keys;
    }
}

TEST(EntryBox, CaretEditsKeepTheLimits) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Amount);
    QTest::keyClicks(&box, "12345");
    // A point is taken wherever it is typed, even in front of four digits.
    QTest::keyClick(&box, Qt::Key_Home);
    // Puts the caret between the 1 and the 2, so the point gives 1.2345, with more decimals than
    // could be typed one after the other.
    QTest::keyClick(&box, Qt::Key_Right);
    QTest::keyClick(&box, Qt::Key_Period);
    EXPECT_EQ(box.text(), QStringLiteral("1.2345"));
    // The decimals are counted in the whole text: no further digit, not even in front.
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_9);
    EXPECT_EQ(box.text(), QStringLiteral("1.2345"));
    // With a selection the whole text counts too, the selected digits included.
    box.setText(QStringLiteral("12.34"));
    // The session is still running from the keys typed above, so setText does not make the next
    // key replace the whole text.
    box.setSelection(3, 2);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), QStringLiteral("12.34"));
    box.setText(QStringLiteral("12.3"));
    // Only one decimal is counted here, so the 5 is within the limit and takes the place of the
    // selected 3.
    box.setSelection(3, 1);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), QStringLiteral("12.5"));

    box.setText(QStringLiteral("123456789012.34"));
    // Twelve digits and the point lie before the caret, so Backspace aims at the point itself.
    box.setCursorPosition(13);
    // Removing the point would leave fourteen digits before it.
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("123456789012.34"));
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_9);
    EXPECT_EQ(box.text(), QStringLiteral("123456789012.34"));
    // Deleting a decimal breaks no limit, so the same Backspace that was refused at the point
    // works at the end.
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("123456789012.3"));
}

TEST(EntryBox, MinusOnlyInFront) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Amount);
    box.setAllowMinus(true);
    QTest::keyClicks(&box, "25");
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Minus);
    EXPECT_EQ(box.text(), QStringLiteral("-25"));
    // The caret is in front of the existing minus, which is the right place for a sign, yet a
    // second one is refused.
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Minus);
    EXPECT_EQ(box.text(), QStringLiteral("-25"));
}

TEST(EntryBox, FirstKeyReplacesTheText) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Amount);
    box.setText(QStringLiteral("$1,234.00"));
    // The caret position plays no part for the first key: the 5 replaces all of "$1,234.00" and is
    // not inserted at position 3.
    box.setCursorPosition(3);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(box.text(), QStringLiteral("5"));
    EXPECT_TRUE(edit.started());
    QTest::keyClick(&box, Qt::Key_6);
    EXPECT_EQ(box.text(), QStringLiteral("56"));

    // A refused first key still empties the box; Backspace as first key empties it too.
    edit.end();
    // Ending the session makes the next key a first key again; without that, the A would simply be
    // refused and the text would stay.
    box.setText(QStringLiteral("12.00"));
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(box.text(), QString());
    edit.end();
    box.setText(QStringLiteral("12.00"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QString());
    EXPECT_TRUE(edit.started());

    EntryBox name(edit, EntryKind::Text);
    // Without replacement the "e" is inserted at the caret behind "Ann", and the session stays
    // unstarted as well.
    name.setFirstKeyReplaces(false);
    edit.end();
    name.setText(QStringLiteral("Ann"));
    name.setCursorPosition(3);
    QTest::keyClicks(&name, "e");
    EXPECT_EQ(name.text(), QStringLiteral("Anne"));
    EXPECT_FALSE(edit.started());
}

TEST(EntryBox, DoubleQuoteRefusedWithoutStartingTheEdit) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Text);
    box.setRefuseDoubleQuote(true);
    box.setText(QStringLiteral("old"));
    // The quote has to be refused before the first-key rule is applied, otherwise "old" would be
    // wiped by a character that never appears.
    QTest::keyClicks(&box, "\"");
    EXPECT_EQ(box.text(), QStringLiteral("old"));
    EXPECT_FALSE(edit.started());
    // The "s" is the first accepted key: it replaces "old" and starts the edit, and both quotes
    // are then dropped on the way.
    QTest::keyClicks(&box, "say \"hi\"");
    EXPECT_EQ(box.text(), QStringLiteral("say hi"));
}

TEST(EntryBox, PasteFollowsTheKeyRules) {
    struct Case {
        EntryKind kind;
        bool refuseQuote;
        const char* clip;
        const char* expected;
    } const cases[] = {
        {EntryKind::Amount, false, "1a2.345", "12.34"},
        {EntryKind::Amount, false, "$12,345,678,901,234", "123456789012"},
        {EntryKind::Digits, false, "4.5\n6", "456"},
        {EntryKind::Text, true, "say \"hi\"", "say hi"},
    };
    for (const Case& c : cases) {
        EditSession edit;
        EntryBox box(edit, c.kind);
        box.setRefuseDoubleQuote(c.refuseQuote);
        // The session is fresh, so the paste acts as the first key and has to remove the 999. Left
        // in place, the digits would also use up part of the limit.
        box.setText(QStringLiteral("999"));
        QSignalSpy edited(&box, &EntryBox::userEdited);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(c.clip));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.expected)) << c.clip;
        // Only the fact that the change is announced matters here, not how many signals one paste
        // sends.
        EXPECT_GT(edited.count(), 0);
    }
}

TEST(EntryBox, FiguresReadAsTheLocaleWritesThem) {
    forEachLocaleFigure({FigureWay::Keys, FigureWay::Keypad, FigureWay::Paste},
                        [](const std::function<void(QWidget*)>& enter) {
                            // Built anew for each way of entering: with a session already started
                            // by the round before, the figure would be added to the 999 instead of
                            // replacing it.
                            EditSession edit;
                            EntryBox box(edit, EntryKind::Amount);
                            box.setText(QStringLiteral("999"));
                            enter(&box);
                            EXPECT_EQ(box.text(), QStringLiteral("1234.56"));
                        });
    // Whole-number and text boxes take the comma as it is.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    // The comma is not turned into a point in this kind of box; it is dropped like any other
    // character that is no digit.
    EXPECT_EQ(typed(EntryKind::Digits, "12,5"), QStringLiteral("125"));
    EXPECT_EQ(typed(EntryKind::Text, "A, b"), QStringLiteral("A, b"));
}

TEST(EntryBox, MiddleClickAndInputMethodsFollowTheKeyRules) {
    EditSession edit;
    // With the edit already going on, each insertion is added to the text, which is how "45" grows
    // to "4567" below.
    edit.start();
    EntryBox box(edit, EntryKind::Digits);
    box.show();
    QInputMethodEvent composed(QString(), {});
    // Committed text reaches the widget without any key press, so a filter on key events alone
    // would let the "x" through.
    composed.setCommitString(QStringLiteral("4x5"));
    QApplication::sendEvent(&box, &composed);
    EXPECT_EQ(box.text(), QStringLiteral("45"));
    // The selection clipboard exists only on some platforms, such as X11; elsewhere this part is
    // left out.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(QStringLiteral("6.7"), QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton);
        EXPECT_EQ(box.text(), QStringLiteral("4567"));
    }
}

TEST(EntryBox, ContextMenuPasteFollowsTheKeyRules) {
    EditSession edit;
    edit.start();
    EntryBox box(edit, EntryKind::Amount);
    box.show();
    QGuiApplication::clipboard()->setText(QStringLiteral("x4.567"));
    bool pasted = false;
    // Queued before the menu opens, because the test counts on sendEvent returning only after the
    // menu has closed. The timer fires while the menu is up, triggers the paste and closes the
    // menu, which would otherwise wait for a user. If no menu is found, `pasted` stays false and
    // the check below fails.
    QTimer::singleShot(0, &box, [&] {
        auto* menu = box.findChild<QMenu*>();
        if (menu == nullptr) return;
        // Looked up by the object name Qt gives the action in its standard menu, which does not
        // depend on the language of the labels.
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            paste->trigger();
            pasted = true;
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                            box.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&box, &event);
    EXPECT_TRUE(pasted);
    EXPECT_EQ(box.text(), QStringLiteral("4.56"));
}

TEST(EntryBox, EnterIsConsumedAndSignalled) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Amount);
    QTest::keyClicks(&box, "12");
    // Both spies are set up after the typing, so they count only what the two Enter keys cause.
    QSignalSpy enter(&box, &EntryBox::enterPressed);
    QSignalSpy edited(&box, &EntryBox::userEdited);
    QTest::keyClick(&box, Qt::Key_Return);
    // Return and the Enter of the keypad are different key codes in Qt, and the box has to treat
    // them alike.
    QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(enter.count(), 2);
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(box.text(), QStringLiteral("12"));
}

TEST(EntryBox, UserEditedOnlyForTheUsersChanges) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Amount);
    QSignalSpy edited(&box, &EntryBox::userEdited);
    box.setText(QStringLiteral("12.00"));
    EXPECT_EQ(edited.count(), 0);
    // Otherwise Backspace would be a first key and empty the box. Here it removes one character,
    // giving "12.0", and the later 5 makes "12.05".
    edit.start();
    box.setCursorPosition(5);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(edited.count(), 1);
    QTest::keyClick(&box, Qt::Key_X);  // refused
    EXPECT_EQ(edited.count(), 1);
    QTest::keyClick(&box, Qt::Key_5);
    EXPECT_EQ(edited.count(), 2);
    QTest::keyClick(&box, Qt::Key_Left);
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(box.text(), QStringLiteral("12.05"));
}

TEST(EntryBox, FocusInSelectsTheWholeText) {
    EditSession edit;
    Form form(edit);
    form.second->setText(QStringLiteral("1,250.00"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    ASSERT_TRUE(form.second->hasFocus());
    EXPECT_EQ(form.second->selectedText(), QStringLiteral("1,250.00"));

    form.first->setText(QStringLiteral("77"));
    // A plain click would leave a caret and no selection, so the box has to keep the whole text
    // selected past the mouse press.
    QTest::mouseClick(form.first, Qt::LeftButton);
    ASSERT_TRUE(form.first->hasFocus());
    EXPECT_EQ(form.first->selectedText(), QStringLiteral("77"));
}

TEST(EntryBox, TheBoxWithTheFocusSelectsItsTextWhenItsWindowOpens) {
    EditSession edit;
    QWidget window;
    auto* box = new EntryBox(edit, EntryKind::Amount, &window);
    box->setText(QStringLiteral("1,250.00"));
    new QVBoxLayout(&window);
    window.layout()->addWidget(box);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Nothing sets the focus explicitly; the box gets it as the only control when the window
    // opens, which may come a little after the activation.
    ASSERT_TRUE(QTest::qWaitFor([box] { return box->hasFocus(); }));
    EXPECT_EQ(box->selectedText(), QStringLiteral("1,250.00"));

    // Back with its window to an edit still going on, the text stays as the user left it.
    QTest::keyClick(box, Qt::Key_7);
    QTest::keyClick(box, Qt::Key_Left);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    EXPECT_TRUE(box->selectedText().isEmpty());
}

TEST(EntryBox, OnlyKeysThatTypeACharacterStartAnEdit) {
    EditSession edit;
    Form form(edit);
    form.first->setText(QStringLiteral("12.00"));
    QSignalSpy started(form.first, &EntryBox::editStarted);
    form.first->setFocus(Qt::MouseFocusReason);
    // Escape and Tab carry a control character as their text in Qt, so having some text is not
    // enough to count as typing. None of these keys may start the session or touch the amount.
    for (const Qt::Key key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_F5, Qt::Key_Escape, Qt::Key_Shift}) {
        QTest::keyClick(form.first, key);
    }
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(edit.started());
    EXPECT_EQ(form.first->text(), QStringLiteral("12.00"));
    QTest::keyClick(form.first, Qt::Key_Tab);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(form.first->text(), QStringLiteral("12.00"));
    // A refused key is typed all the same: the first one empties the box.
    form.first->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(form.first, Qt::Key_A);
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(form.first->text().isEmpty());
}

TEST(EntryBox, AWholeNumberBoxRefusesAKeyBeforeTheFirstKeyEmptiesIt) {
    EditSession edit;
    EntryBox box(edit, EntryKind::Digits);
    box.setText(QStringLiteral("25"));
    // Unlike an amount box, which a refused first key empties, this kind checks the key first. The
    // 25 survives both refusals, and the 3 is the first key that counts.
    QTest::keyClick(&box, Qt::Key_Period);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(box.text(), QStringLiteral("25"));
    EXPECT_FALSE(edit.started());
    QTest::keyClick(&box, Qt::Key_3);
    EXPECT_EQ(box.text(), QStringLiteral("3"));
}

TEST(EntryBox, EditEndsWhenTheFocusMovesToAnotherControl) {
    EditSession edit;
    Form form(edit);
    QSignalSpy ended(form.first, &EntryBox::editEnded);
    QTest::keyClick(form.first, Qt::Key_Tab);
    EXPECT_EQ(ended.count(), 1);
    form.first->setFocus();
    QTest::mouseClick(form.button, Qt::LeftButton);
    // On some platforms a click does not give a button the focus, so it is set here as well. Where
    // the click has already moved it, this changes nothing and the count stays at two.
    form.button->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ended.count(), 2);
}

TEST(EntryBox, WindowDeactivationIsNoEditEnd) {
    EditSession edit;
    Form form(edit);
    QSignalSpy ended(form.first, &EntryBox::editEnded);
    // Sent by hand, these events carry the reason without moving the focus, so the box is tested
    // on the reason alone.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.first, &away);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(form.first, &popup);
    EXPECT_EQ(ended.count(), 0);

    // Another window becomes active and the focus comes back to the same box.
    QWidget other;
    auto* otherBox = new EntryBox(edit, EntryKind::Text, &other);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    otherBox->setFocus();
    form.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    EXPECT_TRUE(form.first->hasFocus());
    EXPECT_EQ(ended.count(), 0);

    // The focus moved on while the window was inactive: the edit ends on its return.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // In an inactive window this only notes which control gets the focus later. The first box sees
    // no ordinary loss of focus, so its edit can end only once the window is active again.
    form.second->setFocus();
    EXPECT_EQ(ended.count(), 0);
    form.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form.window));
    EXPECT_TRUE(form.second->hasFocus());
    EXPECT_EQ(ended.count(), 1);
}

TEST(EntryBox, WorksAsTheLineEditOfAComboBox) {
    EditSession edit;
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    auto* box = new EntryBox(edit, EntryKind::Text, combo);
    box->setRefuseDoubleQuote(true);
    // The combo box takes ownership of the line edit and becomes its focus proxy. Focus and keys
    // therefore go to the combo box, which passes them on, and the box must work that way too.
    combo->setLineEdit(box);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(button);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    combo->setFocus(Qt::TabFocusReason);
    QSignalSpy ended(box, &EntryBox::editEnded);
    QSignalSpy enter(box, &EntryBox::enterPressed);
    QTest::keyClicks(combo, "Rent \"x\"");
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("Rent x"));
    // The combo box handles Return as well, yet the signal has to come exactly once.
    EXPECT_EQ(enter.count(), 1);
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ended.count(), 1);
}
