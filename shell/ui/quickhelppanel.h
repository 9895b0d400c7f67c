#pragma once

#include <QList>
#include <QPlainTextEdit>

class Grid;
class QAbstractButton;

// The Quick Help of a planner window: a cyan read-only text in the place of the
// window's table. While it is shown its button reads "Close &Help" and the buttons
// that print or chart are disabled.
class QuickHelpPanel : public QPlainTextEdit {
    Q_OBJECT
public:
    // A hidden panel named `objectName`; call attach() once the window's controls exist.
    QuickHelpPanel(QWidget* parent, const char* objectName);

    // Without a `table` the panel is laid over the window's tables (the budget's two
    // grids) and leaves them as they are.
    void attach(QAbstractButton* button, Grid* table, const QList<QWidget*>& disabledWhileShown);
    bool isShown() const;
    // Swaps the table for `text` and gives the panel the focus.
    void showHelp(const QString& text);
    // Empties the text and blanks the table; brings the table back when the help was
    // shown, and then answers true.
    bool closeAndBlank();

private:
    QAbstractButton* mButton = nullptr;
    Grid* mTable = nullptr;
    QList<QWidget*> mDisabledWhileShown;
};
