#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStringList>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "zoom.h"

// Sets the zoom for one test and puts it back to 1 at its end.
class ScopedZoom {
public:
    explicit ScopedZoom(double zoom) { setZoomFactor(zoom); }
    ~ScopedZoom() { setZoomFactor(1.0); }
    ScopedZoom(const ScopedZoom&) = delete;
    ScopedZoom& operator=(const ScopedZoom&) = delete;
};

// The point size of every named, shown control's font.
inline QMap<QString, double> controlFonts(QWidget& window) {
    QMap<QString, double> points;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(&window) || w->isWindow()) continue;
        points.insert(w->objectName(), w->font().pointSizeF());
    }
    return points;
}

// The place and size of every named, shown control of `window`, in its coordinates (the
// text box inside a drop-down list is the list's, placed by its style).
inline QMap<QString, QRect> controlRects(QWidget& window) {
    QMap<QString, QRect> rects;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_") ||
            !w->isVisibleTo(&window) || w->isWindow() ||
            qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) {
            continue;
        }
        rects.insert(w->objectName(), QRect(w->mapTo(&window, QPoint(0, 0)), w->size()));
    }
    return rects;
}

// The widths the texts of `window`'s named controls need, against the widths they have;
// every one that does not fit is reported.
inline void expectTextsFit(QWidget& window, const char* when) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(&window) || w->isWindow()) continue;
        const QFontMetrics fm(w->font());
        QString text;
        int room = 0;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
            text = label->text();
            room =
                label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
            // Wrapped at its blanks or broken at its line ends, no line may be wider.
            const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
            const QRect needed = fm.boundingRect(QRect(0, 0, room, 100000), flags, text);
            EXPECT_LE(needed.width(), room) << when << ": " << w->objectName().toStdString()
                                            << " \"" << text.toStdString() << "\"";
            continue;
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            text = radio->text().remove(u'&');
            room = radio->width() -
                   radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                   radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = button->text().remove(u'&');
            room = button->width() - 4;
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (qobject_cast<QComboBox*>(edit->parentWidget()) != nullptr) continue;
            text = edit->text();
            room = edit->width() - 4;
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            text = combo->currentText();
            room = combo->width() - combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
        } else {
            continue;
        }
        if (text.isEmpty()) continue;
        EXPECT_LE(fm.horizontalAdvance(text), room)
            << when << ": " << w->objectName().toStdString() << " \"" << text.toStdString() << "\"";
    }
}

// At zoom 2 every named control of `window` stands at twice its place, has twice its
// size and a font of twice the points at zoom 1 (within the pixels of rounding, one for
// each twips length added up), and no text is wider than its box at either zoom. The
// width of the controls in `sizedToText` follows their text, which grows with the font.
inline void expectZoomDoublesEverything(QWidget& window, const QStringList& sizedToText = {}) {
    setZoomFactor(1.0);
    QCoreApplication::processEvents();
    const QMap<QString, QRect> atOne = controlRects(window);
    const QMap<QString, double> fontsAtOne = controlFonts(window);
    const QSize windowAtOne = window.size();
    expectTextsFit(window, "zoom 1");
    ASSERT_FALSE(atOne.isEmpty());
    ScopedZoom zoom(2.0);
    QCoreApplication::processEvents();
    EXPECT_NEAR(window.width(), 2 * windowAtOne.width(), 2);
    EXPECT_NEAR(window.height(), 2 * windowAtOne.height(), 2);
    const QMap<QString, QRect> atTwo = controlRects(window);
    const QMap<QString, double> fontsAtTwo = controlFonts(window);
    for (auto it = fontsAtOne.cbegin(); it != fontsAtOne.cend(); ++it) {
        EXPECT_DOUBLE_EQ(fontsAtTwo.value(it.key()), 2 * it.value()) << it.key().toStdString();
    }
    for (auto it = atOne.cbegin(); it != atOne.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(atTwo.contains(it.key()));
        const QRect one = it.value();
        const QRect two = atTwo.value(it.key());
        EXPECT_NEAR(two.x(), 2 * one.x(), 3);
        EXPECT_NEAR(two.y(), 2 * one.y(), 3);
        if (!sizedToText.contains(it.key())) {
            EXPECT_NEAR(two.width(), 2 * one.width(), 2);
        }
        EXPECT_NEAR(two.height(), 2 * one.height(), 2);
    }
    expectTextsFit(window, "zoom 2");
}
