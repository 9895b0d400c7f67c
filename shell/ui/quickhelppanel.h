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

    // `table` is the grid the panel takes the place of; nullptr for a panel that lies over
    // part of the window and leaves its tables as they are.
    void attach(QAbstractButton* button, Grid* table, const QList<QWidget*>& disabledWhileShown);
    bool isShown() const;
    // Swaps the table for `text` and gives the panel the focus.
    void showHelp(const QString& text);
    // Empties the text and blanks the table (if any); brings the table back when the help
    // was shown, and then answers true.
    bool closeAndBlank();

private:
    QAbstractButton* mButton = nullptr;
    Grid* mTable = nullptr;
    QList<QWidget*> mDisabledWhileShown;
};
