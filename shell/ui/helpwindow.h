#pragma once

#include <QMainWindow>

class QTextBrowser;

// The help file's name in the program's folder.
inline constexpr const char* kHelpFileName = "ksvuse.hlp";

// Where the help file is found: the program's folder, then the executable's folder;
// empty when neither holds a readable one.
QString findHelpFile(const QString& programFolder);

// The program's help viewer: a maximized, read-only window showing the help file
// (a main window, so that a screen reader announces it as a window).
class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the text of `path`; false when it is not a readable text file.
    bool load(const QString& path);

private:
    QTextBrowser* mText;
};
