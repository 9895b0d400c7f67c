#pragma once

#include <QWidget>

#include "sharedstate.h"

class PersonalSettingsStore;
class QLabel;

// The planner windows the menu opens.
enum class Planner { Budget, Savings, Loan, Mortgage, NetWorth };

// The main menu: the title, the two panels, nine commands and the user's name.
// Building it runs the menu's load steps (program folder, settings, first payment date).
class MenuMain : public QWidget {
    Q_OBJECT
public:
    MenuMain(SharedState& state, PersonalSettingsStore& store, QWidget* parent = nullptr);

Q_SIGNALS:
    // A planner command: SubMode or MortMode is already set; the container opens it.
    void plannerChosen(Planner planner);
    void helpChosen();
    void exitChosen();

private:
    void load();
    void showName();
    void about();
    void personalize();

    SharedState& mState;
    PersonalSettingsStore& mStore;
    QLabel* mName;
};
