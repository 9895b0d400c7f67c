#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

#include "findchild.h"
#include "mdicontainer.h"
#include "personalsettings.h"
#include "settingsfile.h"

// The program's container with the planners `factories` makes, shown, its settings kept
// in a folder of its own. Tests wait until it is active before they act.
struct ShownContainer {
    explicit ShownContainer(PlannerFactories factories)
        : container(settings, store, std::move(factories)) {
        container.show();
        container.activateWindow();
    }
    // Presses the menu's button `name`; the planner it opens, or null.
    QWidget* openFromMenu(const char* name) {
        QTest::mouseClick(child<QPushButton>(*container.menu(), name), Qt::LeftButton);
        settle();
        return container.planner();
    }
    // Deletes the windows the container let go of, as the event loop would.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    PersonalSettings settings;
    MDIContainer container;
};
