#pragma once

#include <memory>

#include "modal.h"
#include "recordinghost.h"
#include "sharedstate.h"

// A planner window of type `W` on screen, with a fresh shared state and a host that
// records the caption it is given.
template <typename W>
struct ShownPlanner {
    ShownPlanner() {
        ModalScripts::setEnabled(true);
        state.settings.currencySymbol = QStringLiteral("$");
        window = std::make_unique<W>(state, host);
        window->show();
    }
    SharedState state;
    RecordingHost host;
    std::unique_ptr<W> window;
};
