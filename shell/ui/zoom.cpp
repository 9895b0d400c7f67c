#include "zoom.h"

#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "placement.h"

namespace {

// What a widget keeps of its twips places and of its font at zoom 1.
constexpr const char* kGeometry = "kestrovaTwipsGeometry";
constexpr const char* kFixedSize = "kestrovaTwipsFixedSize";
constexpr const char* kFixedWidth = "kestrovaTwipsFixedWidth";
constexpr const char* kMinimumSize = "kestrovaTwipsMinimumSize";
constexpr const char* kPointSize = "kestrovaPointSize";

double& factor() {
    static double zoom = 1.0;
    return zoom;
}

// The application's font at zoom 1, kept when the zoom first changes.
std::optional<QFont>& applicationFontAtOne() {
    static std::optional<QFont> font;
    return font;
}

void applyGeometry(QWidget* w, const QRect& r) {
    w->setGeometry(twipsRect(r.x(), r.y(), r.width(), r.height()));
}
void applyFixedSize(QWidget* w, const QSize& s) {
    w->setFixedSize(twipsToPixels(s.width()), twipsToPixels(s.height()));
}
void applyMinimumSize(QWidget* w, const QSize& s) {
    if (s.width() > 0) w->setMinimumWidth(twipsToPixels(s.width()));
    if (s.height() > 0) w->setMinimumHeight(twipsToPixels(s.height()));
}
void applyFont(QWidget* w, QFont font, double points) {
    font.setPointSizeF(points * zoomFactor());
    w->setFont(font);
}

void relayout(QWidget* w) {
    // A control with a style sheet of its own does not follow its window's font: it is
    // given the interface font of the nearest window around it that has one, or the
    // application's.
    if (!w->styleSheet().isEmpty() && !w->property(kPointSize).isValid()) {
        QWidget* p = w->parentWidget();
        while (p != nullptr && !p->property(kPointSize).isValid()) p = p->parentWidget();
        if (p != nullptr)
            applyFont(w, p->font(), p->property(kPointSize).toDouble());
        else
            w->setFont(QApplication::font());
    }
    if (const QVariant points = w->property(kPointSize); points.isValid()) {
        applyFont(w, w->font(), points.toDouble());
    }
    if (const QVariant size = w->property(kFixedSize); size.isValid()) {
        applyFixedSize(w, size.toSize());
    }
    if (const QVariant width = w->property(kFixedWidth); width.isValid()) {
        w->setFixedWidth(twipsToPixels(width.toInt()));
    }
    if (const QVariant size = w->property(kMinimumSize); size.isValid()) {
        applyMinimumSize(w, size.toSize());
    }
    if (const QVariant rect = w->property(kGeometry); rect.isValid()) {
        applyGeometry(w, rect.toRect());
    }
}

}  // namespace

double zoomFactor() { return factor(); }

void setZoomFactor(double zoom) {
    if (zoom == factor()) return;
    factor() = zoom;
    // The interface font: the application's, which every control without a font of its
    // own shows, then the fonts the windows set.
    if (!applicationFontAtOne()) applicationFontAtOne() = QApplication::font();
    QFont font = *applicationFontAtOne();
    if (font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() * zoom);
    QApplication::setFont(font);
    // The windows on screen take the new font through posted events: deliver them now, so
    // that what follows measures the new texts.
    QCoreApplication::sendPostedEvents();
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) relayout(w);
    Q_EMIT zoomNotifier().zoomChanged(zoom);
    // Layouts place their controls by their new sizes now, and dialogs sized by their
    // layouts take the size their new contents ask for.
    for (QWidget* w : widgets) {
        if (w->layout() != nullptr) w->layout()->invalidate();
    }
    for (QWidget* w : widgets) {
        if (w->layout() != nullptr) w->layout()->activate();
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w) != nullptr && w->isVisible() &&
            !w->property(kFixedSize).isValid()) {
            w->adjustSize();
        }
    }
}

void setTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    const QRect twips(left, top, width, height);
    widget->setProperty(kGeometry, twips);
    applyGeometry(widget, twips);
}

void setTwipsFixedSize(QWidget* widget, int width, int height) {
    widget->setProperty(kFixedSize, QSize(width, height));
    applyFixedSize(widget, QSize(width, height));
}

void setTwipsFixedWidth(QWidget* widget, int width) {
    widget->setProperty(kFixedWidth, width);
    widget->setFixedWidth(twipsToPixels(width));
}

void setTwipsMinimumSize(QWidget* widget, int width, int height) {
    widget->setProperty(kMinimumSize, QSize(width, height));
    applyMinimumSize(widget, QSize(width, height));
}

void setInterfaceFont(QWidget* widget, const QFont& atOne) {
    const double points = atOne.pointSizeF() > 0 ? atOne.pointSizeF() : 8.0;
    widget->setProperty(kPointSize, points);
    applyFont(widget, atOne, points);
}

ZoomNotifier& zoomNotifier() {
    static ZoomNotifier notifier;
    return notifier;
}
