/*
 * Decides what a screen reader is told about result fields, drop-down lists, decorations and
 * charts. Factories registered with QAccessible create the readings: a combo box gets its own by
 * type, the other kinds only when a property marks the widget. The naming and marking functions
 * first install the factories, then set the name or property, and last drop a reading of another
 * type that Qt already holds. That order matters, because the factories look at the property when
 * they run.
 */
#include "accessiblename.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A result field: named by its caption, its figure read as value and description.
class ResultFieldAccessible : public QAccessibleWidget {
public:
    // The name of the mark, used both by nameResultField to set it and by markedFactory to test
    // it.
    static constexpr const char* kProperty = "kestrovaResultField";
    explicit ResultFieldAccessible(QLabel* field)
        : QAccessibleWidget(field, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        // The cast needs no check, as markedFactory creates this reading only for an object that
        // qobject_cast accepted as a QLabel.
        const auto* field = static_cast<const QLabel*>(widget());
        switch (kind) {
            case QAccessible::Name:
                return field->accessibleName();
            case QAccessible::Value:
            case QAccessible::Description:
                // Read from the label at each request, so a changed figure needs no update here.
                return field->text().trimmed();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
};

// A drop-down list read by its accessible name (this desktop's own reading names it by
// its text), its text as its value; its list (and the box typed into, for an editable
// one) are its children, as for any drop-down list.
class NamedListAccessible : public QAccessibleWidget {
public:
    explicit NamedListAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
            case QAccessible::Name:
                if (!combo()->accessibleName().isEmpty()) return combo()->accessibleName();
                // A list without a name is read by its text rather than as nothing.
                return text(QAccessible::Value);
            case QAccessible::Value:
                return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // The list counts as expanded while its view is visible, the same test doAction uses to
        // choose between opening and closing.
        state.expanded = combo()->view()->isVisible();
        state.editable = combo()->isEditable();
        return state;
    }
    // This count, child and indexOfChild must agree: the view is child 0, and the line edit is
    // child 1 only while the box is editable.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable()) {
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        }
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Guards the calls to object() below.
        if (child == nullptr) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QStringList actionNames() const override {
        // Puts the two actions handled here before those of the base class, which doAction passes
        // on.
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            // Both actions toggle the list, so repeating one closes what it opened.
            if (combo()->view()->isVisible()) {
                combo()->hidePopup();
            } else {
                combo()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// A painted background or strip: read as a plain pane, not as a blank text or a frame.
class DecorationAccessible : public QAccessibleWidget {
public:
    static constexpr const char* kProperty = "kestrovaDecoration";
    explicit DecorationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Client) {}
};

// A painted chart: read as a chart, not as a plain pane.
class ChartAccessible : public QAccessibleWidget {
public:
    static constexpr const char* kProperty = "kestrovaChart";
    explicit ChartAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Chart) {}
};

// Reads the widgets of kind `Widget` marked for it through `Reading`.
template <typename Reading, typename Widget>
QAccessibleInterface* markedFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    auto* widget = qobject_cast<Widget*>(object);
    // Null means "not mine" and leaves the object to Qt's other factories. Without the property
    // test every QLabel would be read as a result field.
    if (widget == nullptr || !widget->property(Reading::kProperty).toBool()) return nullptr;
    return new Reading(widget);
}

QAccessibleInterface* namedListFactory(const QString& className, QObject* object) {
    Q_UNUSED(className);
    auto* combo = qobject_cast<QComboBox*>(object);
    // Needs no mark, so combo boxes that were never given to nameComboBox are read this way too.
    return combo != nullptr ? new NamedListAccessible(combo) : nullptr;
}

// Replaces a reading of `widget` made before it was named or marked.
template <typename Reading>
void dropOtherReading(QWidget* widget) {
    // The query creates a reading if there is none yet. As the mark is already set, that one
    // normally has the wanted type and stays.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (face != nullptr && dynamic_cast<Reading*>(face) == nullptr) {
        // Removes the old reading from Qt's cache, so the next query goes through the factories
        // again.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
}

}  // namespace

QString spokenCaption(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and takes the character after it as it is: "&Save && Close" gives "Save
        // & Close". A lone "&" at the very end has nothing to mark and is kept.
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
        text.append(caption.at(i));
    }
    return text.simplified();
}

void installAccessibleReadings() {
    // The static value is initialised once, so the factories are registered a single time however
    // often the functions below call this. The returned true only gives it something to hold.
    static const bool installed = [] {
        QAccessible::installFactory(markedFactory<ResultFieldAccessible, QLabel>);
        QAccessible::installFactory(namedListFactory);
        QAccessible::installFactory(markedFactory<DecorationAccessible, QWidget>);
        QAccessible::installFactory(markedFactory<ChartAccessible, QWidget>);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameResultField(QLabel* field, const QString& caption) {
    installAccessibleReadings();
    // Must come before dropOtherReading, or a reading created there would be made without the
    // mark.
    field->setProperty(ResultFieldAccessible::kProperty, true);
    field->setAccessibleName(spokenCaption(caption));
    dropOtherReading<ResultFieldAccessible>(field);
}

void nameComboBox(QComboBox* combo, const QString& caption) {
    installAccessibleReadings();
    combo->setAccessibleName(spokenCaption(caption));
    // Its list, once dropped down, is read by the same name.
    combo->view()->setAccessibleName(spokenCaption(caption));
    // Needed when the combo box was already read by something before the factory was installed.
    dropOtherReading<NamedListAccessible>(combo);
}

void markDecoration(QWidget* widget) {
    installAccessibleReadings();
    widget->setProperty(DecorationAccessible::kProperty, true);
    dropOtherReading<DecorationAccessible>(widget);
}

void markChart(QWidget* widget) {
    installAccessibleReadings();
    widget->setProperty(ChartAccessible::kProperty, true);
    dropOtherReading<ChartAccessible>(widget);
}

void setCaption(QAbstractButton* button, const QString& caption) {
    button->setText(caption);
    // Sets the name along with the text, so a caption changed through this function never leaves
    // the old name behind.
    button->setAccessibleName(spokenCaption(caption));
}
