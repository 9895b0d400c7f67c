#pragma once

#include "personalsettings.h"

// The values the windows talk through. The application owns one instance and
// hands it to every window; tests make a fresh one each.
struct SharedState {
    PersonalSettings settings;  // read from the settings file at every menu load
};
