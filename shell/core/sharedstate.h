#pragma once

#include <QString>

#include "personalsettings.h"

// The values the windows talk through. The application owns one instance and
// hands it to every window; tests make a fresh one each. All start at 0 or empty.
struct SharedState {
    PersonalSettings settings;  // read from the settings file at every menu load

    // Dialog protocol.
    int FileKind = 0;    // 1 budget, 2 net worth, 3 mortgage, 4 personal loan; 6 = cancelled
    QString ChosenPath;  // ends in the native separator when a file was chosen
    QString ChosenFileName;
    QString CurrentFileName;
};
