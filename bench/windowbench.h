#pragma once

// What the planner window benchmarks share: a host that does nothing, a paint counter,
// and the platform and locale they run under.

#include <QEvent>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "plannerhost.h"

class QuietHost : public PlannerHost {
public:
    void setTitle(const QString&) override {}
    void exitToMenu() override {}
    void openGraph(const ChartPoints&) override {}
    void closeGraph() override {}
    void showHelp() override {}
};

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
    long paints = 0;
};

// Before the application is made: off screen when there is no display, and the texts
// formatted as the goals were set with.
inline void prepareWindowBench() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}
