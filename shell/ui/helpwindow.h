#pragma once

#include <QMainWindow>

#include "helpsections.h"

class QTextBrowser;
class QUrl;

// Where the help file is found: the program's folder, then the folders of the files
// shipped with the program (programDataFolders()); empty when none holds a readable one.
QString findHelpFile(const QString& programFolder);

// The program's help viewer: a maximized, read-only window showing the help file
// (a main window, so that a screen reader announces it as a window).
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the HTML page of `path`; false when it is not a readable text file.
    bool load(const QString& path);
    // Scrolls to the section with `anchor` (the top for the contents or an unknown one).
    void showSection(const QString& anchor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void scrollToSection();
    // Links within the page move to their section; nothing else is followed.
    void followLink(const QUrl& link);

    QTextBrowser* mText;
    // The section shown; kept in view while the window is laid out (maximizing reflows
    // the text) until the user scrolls.
    QString mSection;
};
