#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QSet>
#include <QStringList>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <utility>

// Checks of what a screen reader and a keyboard user get from a window: every control
// the user can reach has a name to read, Tab visits every control the mouse can use,
// and boxes and result fields are named after the labels that caption them.
namespace accessibility {

// How a failure names a control: its control name and class.
inline std::string describe(const QWidget* widget) {
    return widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ')';
}

// A caption as it should be read: without the "&" marker and with single blanks.
inline QString readCaption(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;  // "&&" reads as "&"
        text.append(caption.at(i));
    }
    return text.simplified();
}

inline QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face != nullptr ? face->text(kind) : QString();
}

// The name a screen reader reads for a control.
inline QString readName(QWidget* widget) { return accessibleText(widget, QAccessible::Name); }

// The controls of `top`'s window a user can give the focus to: shown, taking the focus
// in some way, and not passing it on to another control (that one is the control).
inline QList<QWidget*> focusableControls(QWidget& top) {
    QList<QWidget*> controls;
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->window() != top.window() || widget->isWindow()) continue;
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() != nullptr) continue;
        if (!widget->isVisibleTo(&top)) continue;
        controls.append(widget);
    }
    return controls;
}

// The text a text panel shows, or nothing for another control.
inline QString panelText(QWidget* widget) {
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(widget)) return rich->toPlainText();
    return {};
}

// Every reachable control has a name; names are read captions, not raw ones; a text
// panel is not named by the text it shows (read after its name, it would be read twice);
// no two controls read alike (two lists' "Add" buttons tell their lists apart).
inline void expectNamedControls(QWidget& top) {
    const QList<QWidget*> controls = focusableControls(top);
    EXPECT_FALSE(controls.isEmpty()) << describe(&top);
    QList<std::pair<QString, QWidget*>> readings;
    for (QWidget* widget : controls) {
        const QString name = readName(widget);
        const QString shown = panelText(widget).simplified();
        EXPECT_TRUE(shown.isEmpty() || name.simplified() != shown)
            << describe(widget) << " is named by the text it shows";
        const QString reading = name + u'|' + accessibleText(widget, QAccessible::Description);
        for (const auto& [earlier, other] : readings) {
            EXPECT_NE(earlier, reading) << describe(widget) << " reads as " << describe(other)
                                        << ": \"" << name.toStdString() << '"';
        }
        readings.append({reading, widget});
        EXPECT_FALSE(name.trimmed().isEmpty()) << describe(widget) << " has no accessible name";
        EXPECT_EQ(name, name.simplified())
            << describe(widget) << ": \"" << name.toStdString() << "\" has stray blanks";
        EXPECT_FALSE(name.contains(u'&'))
            << describe(widget) << ": \"" << name.toStdString() << "\" keeps its \"&\" marker";
        // What labels it (a frame's title, a buddy label) is read with it.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        for (const auto& [label, relation] : face->relations(QAccessible::Label)) {
            const QString caption = label->text(QAccessible::Name);
            EXPECT_EQ(caption, caption.simplified())
                << describe(widget) << " is labelled by \"" << caption.toStdString()
                << "\" with stray blanks";
        }
    }
}

// A drop-down list's list, once dropped down, is read by the list's own name.
inline void expectDroppedListsNamed(QWidget& top) {
    for (QComboBox* combo : top.findChildren<QComboBox*>()) {
        if (combo->window() != top.window() || !combo->isVisibleTo(&top)) continue;
        EXPECT_EQ(readName(combo->view()).toStdString(), readName(combo).toStdString())
            << describe(combo) << " drops down a list read otherwise";
    }
}

// Every shown column of a grid reads a heading, so that a cell is read with its column.
inline void expectGridHeadingsRead(QWidget& top) {
    for (QTableView* grid : top.findChildren<QTableView*>()) {
        if (grid->window() != top.window() || !grid->isVisibleTo(&top)) continue;
        if (grid->horizontalHeader()->isHidden() || grid->model() == nullptr) continue;
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            if (grid->isColumnHidden(column) || grid->columnWidth(column) == 0) continue;
            QString heading = grid->model()
                                  ->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole)
                                  .toString();
            if (heading.isEmpty()) {
                heading = grid->model()->headerData(column, Qt::Horizontal).toString();
            }
            EXPECT_FALSE(heading.trimmed().isEmpty())
                << describe(grid) << ": column " << column << " reads no heading";
        }
    }
}

// No shown control reads as one the keyboard can reach when the control it hands the
// focus to takes none (a chart's drawing area under a view the keyboard skips).
inline void expectNoDeadFocus(QWidget& top) {
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->window() != top.window() || !widget->isVisibleTo(&top)) continue;
        if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() == nullptr) continue;
        QWidget* target = widget->focusProxy();
        while (target->focusProxy() != nullptr) target = target->focusProxy();
        EXPECT_NE(target->focusPolicy(), Qt::NoFocus)
            << describe(widget) << " reads as focusable but hands the focus to " << describe(target)
            << ", which takes none";
    }
}

// No shown text or frame reads as a blank: decorations are read as plain panes.
inline void expectNoBlankTexts(QWidget& top) {
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->window() != top.window() || !widget->isVisibleTo(&top)) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (face == nullptr) continue;
        const QAccessible::Role role = face->role();
        if (role != QAccessible::StaticText && role != QAccessible::Border) continue;
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
            << describe(widget) << " reads as a blank";
    }
}

// The control of `controls` that holds the focus now (or a control inside it).
inline QWidget* focusedControl(const QList<QWidget*>& controls) {
    for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
         widget = widget->parentWidget()) {
        if (controls.contains(widget)) return widget;
    }
    return nullptr;
}

// Whether the focus reached `widget` or a control inside it (a frame holding a window).
inline bool wasReached(const QSet<QWidget*>& reached, QWidget* widget) {
    for (QWidget* focused : reached) {
        if (focused == widget || widget->isAncestorOf(focused)) return true;
    }
    return false;
}

// Makes `top`'s window active so that the focus moves as for a user.
inline void activate(QWidget& top) {
    QWidget* window = top.window();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 1000)) QApplication::setActiveWindow(window);
}

// Tab, from the first control of the tab order, visits every enabled control; option
// buttons of one group count when the arrow keys reach them from one Tab reached.
inline void expectKeyboardReachesAll(QWidget& top) {
    activate(top);
    QList<QWidget*> controls;
    for (QWidget* widget : focusableControls(top)) {
        if (widget->isEnabled()) controls.append(widget);
    }
    ASSERT_FALSE(controls.isEmpty()) << describe(&top);

    // The first control of the tab order: the focus chain starts at the window.
    QWidget* first = nullptr;
    for (QWidget* widget = top.window()->nextInFocusChain(); widget != top.window();
         widget = widget->nextInFocusChain()) {
        if (controls.contains(widget)) {
            first = widget;
            break;
        }
    }
    ASSERT_NE(first, nullptr) << describe(&top);
    // The control holding the focus as the window opens is reached (a help panel that
    // closes when the focus leaves it is reached only so).
    QSet<QWidget*> reached;
    if (QWidget* focused = focusedControl(controls)) reached.insert(focused);
    first->setFocus(Qt::TabFocusReason);

    for (qsizetype step = 0; step < 2 * controls.size() + 2; ++step) {
        QWidget* focused = focusedControl(controls);
        if (focused == nullptr) break;  // the focus left the window
        reached.insert(focused);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Option buttons: the arrow keys move within a group (a column or a row of them).
    for (QWidget* widget : controls) {
        auto* option = qobject_cast<QAbstractButton*>(widget);
        if (option == nullptr || !option->autoExclusive() || !reached.contains(widget)) continue;
        option->setFocus(Qt::TabFocusReason);
        for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            for (qsizetype step = 0; step < controls.size(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
                if (QWidget* focused = focusedControl(controls)) reached.insert(focused);
            }
        }
    }
    for (QWidget* widget : controls) {
        EXPECT_TRUE(wasReached(reached, widget)) << describe(widget) << " is not reached by Tab";
    }
}

// Whether `name` is one text said twice ("Exit Exit", "Total Total").
inline bool isDoubled(const QString& name) {
    const QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2 || words.size() % 2 != 0) return false;
    return words.mid(0, words.size() / 2) == words.mid(words.size() / 2);
}

// The captions of the shown labels of `top`'s window, as read.
inline QStringList labelCaptions(QWidget& top) {
    QStringList captions;
    for (QLabel* label : top.findChildren<QLabel*>()) {
        if (label->window() == top.window() && label->isVisibleTo(&top) &&
            !label->text().trimmed().isEmpty()) {
            captions.append(readCaption(label->text()));
        }
    }
    return captions;
}

// Every reachable control reads its own caption (a button, an option) or, for a box, a
// list or a result field, the caption of its label (the label it is the buddy of, else a
// label of the window); no name says one text twice or repeats itself as its description.
inline void expectCaptionsRead(QWidget& top) {
    const QStringList captions = labelCaptions(top);
    QList<QWidget*> controls = focusableControls(top);
    for (QLabel* label : top.findChildren<QLabel*>()) {
        // A result field: a label read by a name other than its text.
        if (label->window() == top.window() && label->isVisibleTo(&top) &&
            !label->accessibleName().isEmpty() &&
            readCaption(label->accessibleName()) != readCaption(label->text()) &&
            !controls.contains(label)) {
            controls.append(label);
        }
    }
    for (QWidget* widget : controls) {
        const QString name = readName(widget);
        EXPECT_FALSE(isDoubled(name))
            << describe(widget) << ": \"" << name.toStdString() << "\" says one text twice";
        const QString description = accessibleText(widget, QAccessible::Description);
        EXPECT_TRUE(description.isEmpty() || description != name)
            << describe(widget) << " reads its name twice";
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button != nullptr && !button->text().isEmpty()) {
            EXPECT_EQ(name.toStdString(), readCaption(button->text()).toStdString())
                << describe(widget) << " is not read by its caption";
            continue;
        }
        if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
            !qobject_cast<QLabel*>(widget)) {
            continue;  // a grid or a text panel: named by the window, checked above
        }
        QLabel* buddy = nullptr;
        for (QLabel* label : top.findChildren<QLabel*>()) {
            if (label->buddy() == widget) buddy = label;
        }
        if (buddy != nullptr) {
            EXPECT_EQ(name.toStdString(), readCaption(buddy->text()).toStdString())
                << describe(widget) << " is not read by the caption of " << describe(buddy);
            continue;
        }
        // A field under a heading reads its label's caption first ("Total Income budgeted").
        bool captioned = false;
        for (const QString& caption : captions) {
            if (name == caption || name.startsWith(caption + u' ')) captioned = true;
        }
        EXPECT_TRUE(captioned) << describe(widget) << ": \"" << name.toStdString()
                               << "\" is the caption of no label of the window";
    }
}

// Everything a screen-reader and keyboard user meets in a window: names, captions and
// the controls Tab reaches.
inline void expectReadAndReached(QWidget& top) {
    expectNamedControls(top);
    expectDroppedListsNamed(top);
    expectGridHeadingsRead(top);
    expectNoDeadFocus(top);
    expectNoBlankTexts(top);
    expectCaptionsRead(top);
    expectKeyboardReachesAll(top);
}

// The control `name` is named after the caption of label `labelName`; a result label
// also gives its figure (without the blanks that right-align it) as its value or
// description.
inline void expectLabelledBy(QWidget& top, const char* name, const char* labelName) {
    auto* widget = top.findChild<QWidget*>(QString::fromLatin1(name));
    auto* label = top.findChild<QLabel*>(QString::fromLatin1(labelName));
    ASSERT_NE(widget, nullptr) << name;
    ASSERT_NE(label, nullptr) << labelName;
    EXPECT_EQ(readName(widget).toStdString(), readCaption(label->text()).toStdString()) << name;
    if (auto* field = qobject_cast<QLabel*>(widget); field != nullptr && !field->text().isEmpty()) {
        const QString value = accessibleText(widget, QAccessible::Value);
        const QString description = accessibleText(widget, QAccessible::Description);
        const QString shown = field->text().trimmed();
        EXPECT_TRUE(value == shown || description == shown)
            << name << " shows \"" << field->text().toStdString() << "\" but reads value \""
            << value.toStdString() << "\", description \"" << description.toStdString() << '"';
    }
}

// All three checks: names, the label-backed fields and keyboard reach.
inline void expectAccessible(
    QWidget& top, std::initializer_list<std::pair<const char*, const char*>> labelled = {}) {
    // The fields first: the walk moves the focus, which may end edits.
    expectNamedControls(top);
    expectDroppedListsNamed(top);
    expectGridHeadingsRead(top);
    expectNoDeadFocus(top);
    expectNoBlankTexts(top);
    for (const auto& [name, label] : labelled) expectLabelledBy(top, name, label);
    expectKeyboardReachesAll(top);
}

}  // namespace accessibility
