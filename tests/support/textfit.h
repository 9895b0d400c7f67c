#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>

#include "accessibility.h"

// Checks that a window's texts fit: every label, button, option and result text lies
// within its control, and no two controls overlap (a label counts where its text is
// drawn, so a caption above its box may share the box's frame).
namespace textfit {

using accessibility::describe;

// A caption without its "&" marker.
inline QString plainCaption(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size()) ++i;
        text.append(caption.at(i));
    }
    return text;
}

// Where a label draws its text, in its parent's coordinates; empty for no text.
inline QRect labelInk(const QLabel* label) {
    if (label->text().isEmpty()) return {};
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                     -label->margin(), -label->margin());
    int flags = static_cast<int>(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    const QRect ink = label->fontMetrics().boundingRect(box, flags, plainCaption(label->text()));
    return ink.translated(label->pos());
}

// The space a control's text needs beyond the text itself.
inline int buttonChrome(const QAbstractButton* button) {
    QStyle* style = button->style();
    if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
    }
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button) + 2;
}

inline void expectTextFits(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
        const QRect ink = labelInk(label);
        const QRect box = label->geometry();
        EXPECT_TRUE(box.contains(ink))
            << describe(label) << ": \"" << label->text().toStdString() << "\" needs "
            << ink.width() << "x" << ink.height() << " in " << box.width() << "x" << box.height();
        return;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const QString text = plainCaption(button->text());
        if (text.isEmpty()) return;
        const int needed = button->fontMetrics().horizontalAdvance(text) + buttonChrome(button);
        EXPECT_LE(needed, button->width())
            << describe(button) << ": \"" << text.toStdString() << "\"";
        EXPECT_LE(button->fontMetrics().height(), button->height()) << describe(button);
    }
}

// The part of a control that must not be covered by another: a label's text, any other
// control whole; empty for what is not drawn (a hidden control, an empty label).
inline QRect ink(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        return label->textFormat() == Qt::RichText ? label->geometry() : labelInk(label);
    }
    return control->geometry();
}

inline bool checked(const QWidget* widget) {
    return qobject_cast<const QLabel*>(widget) != nullptr ||
           qobject_cast<const QAbstractButton*>(widget) != nullptr ||
           qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

// Checks every shown control of `top` (a window or dialog, shown).
inline void expectTextsFitAndNothingOverlaps(QWidget& top) {
    QList<QWidget*> controls;
    for (QWidget* widget : top.findChildren<QWidget*>()) {
        if (widget->window() != top.window() || !widget->isVisible() || !checked(widget)) continue;
        // The parts of a compound control (a list's box, a grid's headings) are its own.
        bool part = false;
        for (QWidget* p = widget->parentWidget(); p != nullptr && p != &top;
             p = p->parentWidget()) {
            if (checked(p)) part = true;
        }
        if (part) continue;
        controls.append(widget);
        expectTextFits(widget);
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->parentWidget() != b->parentWidget()) continue;
            const QRect inkA = ink(a);
            const QRect inkB = ink(b);
            if (inkA.isEmpty() || inkB.isEmpty()) continue;
            EXPECT_FALSE(inkA.intersects(inkB)) << describe(a) << " overlaps " << describe(b);
        }
    }
}

}  // namespace textfit
