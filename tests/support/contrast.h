#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <cmath>

// Whether a user can read the texts of a window: each text's colour against the colour
// painted behind it, under whatever palette the application has.
namespace contrast {

// A palette like the dark ones of desktop themes: light texts on dark surfaces.
inline QPalette darkPalette() {
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::ToolTipBase, window);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Light, QColor(90, 90, 90));
    p.setColor(QPalette::Midlight, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(40, 40, 40));
    p.setColor(QPalette::Dark, QColor(25, 25, 25));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

// The relative luminance of a colour, as the web's accessibility guidelines define it.
inline double luminance(const QColor& colour) {
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// From 1 (the same colour) to 21 (black on white).
inline double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most of `area` of `image` shows: the background behind a text.
inline QColor commonest(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
}

// Least ratio a text keeps against its background (the guidelines' level for large text
// and for the controls' own parts).
inline constexpr double kLeast = 3.0;

// Every shown label with a text, entry box, drop-down list and grid of `window` has a
// text colour that reads against what is painted behind it.
inline void expectReadable(QWidget& window) {
    const QImage shot = window.grab().toImage();
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&window) || w->window() != window.window()) continue;
        QPalette::ColorRole role = QPalette::NoRole;
        QWidget* painted = w;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().trimmed().isEmpty() || label->pixmap().isNull() == false) continue;
            role = QPalette::WindowText;
        } else if (qobject_cast<QLineEdit*>(w) != nullptr) {
            role = QPalette::Text;
        } else if (auto* combo = qobject_cast<QComboBox*>(w);
                   combo != nullptr && !combo->isEditable()) {
            role = QPalette::ButtonText;
        } else if (qobject_cast<QHeaderView*>(w) != nullptr) {
            role = QPalette::ButtonText;
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w);
                   view != nullptr && view->model() != nullptr && view->model()->rowCount() > 0) {
            role = QPalette::Text;
            painted = view->viewport();
        }
        if (role == QPalette::NoRole) continue;
        const QColor text =
            w->palette().color(w->isEnabled() ? QPalette::Active : QPalette::Disabled, role);
        const QRect area(painted->mapTo(&window, QPoint(0, 0)), painted->size());
        // A control another covers (a grid under the Quick Help panel) is not read.
        const QWidget* onTop = window.childAt(area.center());
        if (onTop != nullptr && onTop != w && !w->isAncestorOf(onTop)) continue;
        const QColor behind = commonest(shot, area);
        EXPECT_GE(ratio(text, behind), kLeast)
            << qPrintable(w->objectName()) << " (" << w->metaObject()->className()
            << "): " << qPrintable(text.name()) << " on " << qPrintable(behind.name());
    }
}

}  // namespace contrast
