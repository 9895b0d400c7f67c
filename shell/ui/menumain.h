#pragma once

#include <QWidget>

#include "personalsettings.h"

class PersonalSettingsStore;
class QLabel;
class QListWidget;

// The planner windows the menu opens.
enum class Planner { Budget, Savings, Loan, Mortgage, NetWorth };

// The main menu: the title, the two panels, nine commands, the user's name and the files
// opened or saved last. Building it runs the menu's load steps (program folder, settings).
class MenuMain : public QWidget {
    Q_OBJECT
public:
    MenuMain(PersonalSettings& settings, PersonalSettingsStore& store, QWidget* parent = nullptr);

    // Lists `paths` under "Recent Files" beside the commands, by name (the whole path in
    // the tooltip and for a screen reader); with none the list is hidden.
    void showRecentFiles(const QStringList& paths);

Q_SIGNALS:
    // A planner command: the container opens it.
    void plannerChosen(Planner planner);
    void helpChosen();
    void exitChosen();
    // A recent file was chosen (Enter or a double-click in the list).
    void recentFileChosen(const QString& path);

private:
    void load();
    void showName();
    void about();
    void personalize();

    PersonalSettings& mSettings;
    PersonalSettingsStore& mStore;
    QLabel* mName;
    QLabel* mRecentCaption;
    QListWidget* mRecent;
};
