#pragma once

#include <QObject>
#include <vector>

#include "plannerwindow.h"

class MDIContainer;
class QAction;
class QMenu;

// The container's menu bar: File, Edit, View and Help with the desktop's standard keys.
// Each item acts on the open planner by pressing the button of its strip that does the
// same (so its rules and questions are the button's), and is enabled only while that
// button could be pressed.
class ContainerMenus : public QObject {
    Q_OBJECT
public:
    explicit ContainerMenus(MDIContainer& container);

    // The item named `objectName` ("FileSave", ...), or null.
    QAction* action(const QString& objectName) const;
    // Enables each item by what the window on top can do now.
    void refresh();

private:
    QAction* add(QMenu* menu, const char* name, const QString& text, QKeySequence keys);
    QAction* addCommand(QMenu* menu, const char* name, const QString& text, QKeySequence keys,
                        PlannerWindow::Command command);
    PlannerWindow* activePlanner() const;
    // Open Recent lists the recent files of every kind, each kind under the last.
    void fillRecent();
    // Hands `keys` to the control with the focus, which copies or selects as it does.
    void sendToFocus(const QKeySequence& keys);

    MDIContainer& mContainer;
    std::vector<std::pair<QAction*, PlannerWindow::Command>> mCommands;
    QMenu* mRecent = nullptr;
    QAction* mNew = nullptr;
    QAction* mCopy = nullptr;
    QAction* mSelectAll = nullptr;
    QAction* mUndo = nullptr;
    QAction* mRedo = nullptr;
};
