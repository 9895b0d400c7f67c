#pragma once

#include <QString>

#include "plannerhost.h"

// A container stand-in that records what a planner window asks of it.
class RecordingHost : public PlannerHost {
public:
    void setTitle(const QString& title) override { this->title = title; }
    void exitToMenu() override { ++exits; }
    void openGraph(const ChartPoints& points) override {
        ++graphs;
        graphPoints = points;
    }
    void closeGraph() override {}
    void showHelp() override {}

    QString title;
    int exits = 0;
    int graphs = 0;
    ChartPoints graphPoints;  // what the last Show Graph handed over
};
