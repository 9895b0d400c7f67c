#pragma once

#include <memory>

#include "modal.h"
#include "personalsettings.h"
#include "recordinghost.h"

// A planner window of type `W` on screen, with fresh settings and a host that
// records the caption it is given.
template <typename W>
struct ShownPlanner {
    ShownPlanner() {
        ModalScripts::setEnabled(true);
        settings.currencySymbol = QStringLiteral("$");
        window = std::make_unique<W>(settings, host);
        window->show();
    }
    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<W> window;
};
