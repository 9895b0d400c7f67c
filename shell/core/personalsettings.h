#pragma once

#include <QString>

// The user's settings, as the settings file holds them and the windows, printouts and
// commands use them.
struct PersonalSettings {
    QString currencySymbol;     // at most 2 characters; "$" once the file is read
    int printerFontChoice = 0;  // 1 = "Courier New" 11 point, else the standard font
    QString userName;

    bool operator==(const PersonalSettings&) const = default;
};
