/*
 * Flattens a window's widget tree into strings, so two snapshots compare with a plain list
 * comparison. Lines follow the order of findChildren, so a snapshot matches another only while the
 * same controls stand in the same order.
 */
#pragma once

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTableView>
#include <QWidget>

// Everything a window shows as text, one line per control (its name, whether it is shown
// and enabled, its text; a table's headings and every cell), to compare a window before
// and after an action that should change nothing on screen.
inline QStringList screenTexts(const QWidget& window) {
    QStringList lines;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            text = edit->text();
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            text = combo->currentText();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // The checked state goes into the text, so a radio button or check box that flips
            // shows up as a difference: "Monthly" becomes "Monthly (on)".
            text = button->text() + (button->isChecked() ? QStringLiteral(" (on)") : QString());
        } else if (const auto* panel = qobject_cast<const QPlainTextEdit*>(widget)) {
            text = panel->toPlainText();
        } else if (const auto* table = qobject_cast<const QTableView*>(widget)) {
            // A table without a model gives an empty text, since both loops test for null first.
            const QAbstractItemModel* model = table->model();
            QStringList cells;
            for (int column = 0; model != nullptr && column < model->columnCount(); ++column)
                cells << model->headerData(column, Qt::Horizontal).toString();
            // Rows follow the headings in one flat list: headings A and B over one row 1, 2 give
            // "A|B|1|2".
            for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column)
                    cells << model->index(row, column).data().toString();
            }
            text = cells.join(u'|');
        } else {
            // Other widgets, such as plain containers, leave no line, so a change in them goes
            // unnoticed.
            continue;
        }
        // isVisibleTo leaves out whether the window itself is shown, so a hidden window still
        // tells its shown controls from its hidden ones.
        lines << widget->objectName() +
                     (widget->isVisibleTo(&window) ? QStringLiteral(" shown")
                                                   : QStringLiteral(" hidden")) +
                     (widget->isEnabled() ? QStringLiteral(" enabled: ")
                                          : QStringLiteral(" disabled: ")) +
                     text;
    }
    return lines;
}
