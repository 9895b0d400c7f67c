#include "accessiblename.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

const char* const kResultFieldProperty = "kestrovaResultField";

// A result field: named by its caption, its figure read as value and description.
class ResultFieldAccessible : public QAccessibleWidget {
public:
    explicit ResultFieldAccessible(QLabel* field)
        : QAccessibleWidget(field, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* field = static_cast<const QLabel*>(widget());
        switch (kind) {
            case QAccessible::Name:
                return field->accessibleName();
            case QAccessible::Value:
            case QAccessible::Description:
                return field->text().trimmed();
            default:
                return QAccessibleWidget::text(kind);
        }
    }
};

QAccessibleInterface* resultFieldFactory(const QString& className, QObject* object) {
    auto* field = qobject_cast<QLabel*>(object);
    if (field == nullptr || !field->property(kResultFieldProperty).toBool()) return nullptr;
    Q_UNUSED(className);
    return new ResultFieldAccessible(field);
}

}  // namespace

QString spokenCaption(const QString& caption) {
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
        text.append(caption.at(i));
    }
    return text.simplified();
}

void nameResultField(QLabel* field, const QString& caption) {
    static const bool installed = [] {
        QAccessible::installFactory(resultFieldFactory);
        return true;
    }();
    Q_UNUSED(installed);
    field->setProperty(kResultFieldProperty, true);
    field->setAccessibleName(spokenCaption(caption));
    // A plain label's reading, made before the field was named, is replaced.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
    if (face != nullptr && dynamic_cast<ResultFieldAccessible*>(face) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    }
}
