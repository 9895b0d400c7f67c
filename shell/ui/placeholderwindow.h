#pragma once

#include <QWidget>

class PlannerHost;

// Stands in for a planner window that is not part of this build: its name and
// "E&xit to Menu", so leaving it and coming back to the menu work as usual.
class PlaceholderWindow : public QWidget {
    Q_OBJECT
public:
    // `exitCaption` closes it: "E&xit to Menu" for a planner, "E&xit" for the graph.
    PlaceholderWindow(const QString& name, const QString& title, const QString& exitCaption,
                      QWidget* parent = nullptr);

Q_SIGNALS:
    void exitClicked();
};
