#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionViewItem>
#include <QTableView>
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

// The width a line edit draws its text in.
inline int lineEditTextWidth(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    return contents.width() - 2 * 2;  // the line edit keeps two pixels free on each side
}

// The width a drop-down list draws its current text in.
inline int comboTextWidth(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

// Every heading and cell text of a table within its column (the aligning blanks left out).
inline void expectCellsFit(const QTableView* table) {
    const QAbstractItemModel* model = table->model();
    if (model == nullptr) return;
    const QFontMetrics headingMetrics = table->horizontalHeader()->fontMetrics();
    const int headingMargin =
        2 * table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (table->isColumnHidden(column)) continue;
        const int width = table->columnWidth(column);
        if (width <= 0) continue;
        // A heading wraps at its blanks to the heading row's height.
        static const QRegularExpression longGap(QStringLiteral("(?<=\\S) {3,}(?=\\S)"));
        QString heading =
            model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
        heading.replace(longGap, QStringLiteral("\n"));
        const QHeaderView* header = table->horizontalHeader();
        if (header->isVisible() && !heading.isEmpty()) {
            const QRect space(0, 0, width - headingMargin, header->height());
            const QRect needed =
                headingMetrics.boundingRect(space, Qt::AlignCenter | Qt::TextWordWrap, heading);
            EXPECT_TRUE(space.contains(needed))
                << describe(table) << ": heading \"" << heading.toStdString() << "\" needs "
                << needed.width() << "x" << needed.height() << " in " << space.width() << "x"
                << space.height();
        }
        int failures = 0;
        for (int row = 0; row < model->rowCount() && failures < 3; ++row) {
            const QString text =
                model->index(row, column).data(Qt::DisplayRole).toString().trimmed();
            if (text.isEmpty()) continue;
            // The delegate's measure, given the cell: it may draw a long text smaller.
            const QModelIndex index = model->index(row, column);
            QStyleOptionViewItem option;
            option.initFrom(table);
            option.widget = table;
            option.font = table->font();
            option.rect = QRect(0, 0, width, table->rowHeight(row));
            const int needed = table->itemDelegateForIndex(index)->sizeHint(option, index).width();
            if (needed > width) {
                ++failures;
                ADD_FAILURE() << describe(table) << ": \"" << text.toStdString() << "\" needs "
                              << needed << " in column " << column << " of " << width;
            }
        }
    }
}

inline void expectTextFits(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        const QString text = edit->text().trimmed();
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(text), lineEditTextWidth(edit))
            << describe(edit) << ": \"" << text.toStdString() << "\"";
        EXPECT_LE(edit->fontMetrics().height(), edit->height()) << describe(edit);
        return;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i).trimmed();
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(text), comboTextWidth(combo))
                << describe(combo) << ": \"" << text.toStdString() << "\"";
        }
        return;
    }
    if (const auto* table = qobject_cast<const QTableView*>(control)) {
        expectCellsFit(table);
        return;
    }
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

// A read-only text laid over another control on purpose: a quick help text shown above
// the tables it takes the place of.
inline bool laidOver(const QWidget* over, const QWidget* under) {
    const auto* panel = qobject_cast<const QPlainTextEdit*>(over);
    if (panel == nullptr || !panel->isReadOnly()) return false;
    const QObjectList& siblings = over->parentWidget()->children();
    return siblings.indexOf(over) > siblings.indexOf(under);
}

// Checks every shown control of `top` (a window or dialog, shown).
inline void expectTextsFitAndNothingOverlaps(QWidget& top) {
    top.repaint();  // a result field chooses its size when it draws its text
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
        // A control wholly under a later one of its window (a help text laid over the
        // tables) is not seen.
        bool covered = false;
        const QObjectList& siblings = widget->parentWidget()->children();
        for (qsizetype k = siblings.indexOf(widget) + 1; k < siblings.size(); ++k) {
            auto* above = qobject_cast<QWidget*>(siblings[k]);
            if (above != nullptr && above->isVisible() && !above->isWindow() &&
                above->geometry().contains(widget->geometry())) {
                covered = true;
            }
        }
        if (covered) continue;
        controls.append(widget);
        expectTextFits(widget);
        // Nothing drawn past the edge of what holds it.
        const QRect inkRect = ink(widget);
        if (!inkRect.isEmpty()) {
            EXPECT_TRUE(widget->parentWidget()->rect().contains(inkRect))
                << describe(widget) << " at " << inkRect.x() << "," << inkRect.y() << " size "
                << inkRect.width() << "x" << inkRect.height() << " reaches out of "
                << describe(widget->parentWidget()) << " of " << widget->parentWidget()->width()
                << "x" << widget->parentWidget()->height();
        }
    }
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            if (a->parentWidget() != b->parentWidget()) continue;
            if (laidOver(a, b) || laidOver(b, a)) continue;
            const QRect inkA = ink(a);
            const QRect inkB = ink(b);
            if (inkA.isEmpty() || inkB.isEmpty()) continue;
            EXPECT_FALSE(inkA.intersects(inkB)) << describe(a) << " overlaps " << describe(b);
        }
    }
}

}  // namespace textfit
