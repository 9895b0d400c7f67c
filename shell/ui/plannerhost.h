#pragma once

#include <QString>
#include <functional>
#include <map>

#include "chartpoints.h"

class QWidget;
struct PersonalSettings;

// The name of the file of each kind (filekinds.h) last opened or saved in this run, which
// Open and Save offer first.
class LastFileNames {
public:
    QString& of(int fileKind) { return mNames[fileKind]; }

private:
    std::map<int, QString> mNames;
};

// What a planner window asks of the container it lives in.
class PlannerHost {
public:
    virtual ~PlannerHost() = default;

    // The container outlives its planner windows: it remembers their last files.
    LastFileNames& lastFileNames() { return mLastFileNames; }

    // Sets the container's caption ("Mortgage Tables", ...).
    virtual void setTitle(const QString& title) = 0;
    // Closes the open planner window and shows the main menu again (its load steps rerun).
    virtual void exitToMenu() = 0;
    // Opens the graph window on top of the open planner, showing `points`.
    virtual void openGraph(const ChartPoints& points) = 0;
    // Closes the graph window and returns to the planner that opened it.
    virtual void closeGraph() = 0;
    // Shows the program's help file in the maximized help window.
    virtual void showHelp() = 0;

private:
    LastFileNames mLastFileNames;
};

// Builds a planner window; the container owns the result.
using PlannerFactory = std::function<QWidget*(PersonalSettings&, PlannerHost&)>;
// Builds the graph window on the points a planner handed over.
using GraphFactory = std::function<QWidget*(PlannerHost&, const ChartPoints&)>;

// The windows the main menu and the planners open.
struct PlannerFactories {
    PlannerFactory budget;
    PlannerFactory savings;
    PlannerFactory mortgage;
    PlannerFactory loan;
    PlannerFactory netWorth;
    GraphFactory graphs;
};
