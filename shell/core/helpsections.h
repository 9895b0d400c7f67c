#pragma once

#include <QString>
#include <span>

// A window of the program and the section of the help file that explains it.
struct HelpSection {
    const char* window;  // the window's object name
    const char* anchor;  // the section's anchor in the help file
};

// The help file's name: an HTML page with a contents list and a section per window.
inline constexpr const char* kHelpFileName = "ksvuse.html";

// The anchor of the help file's contents page.
inline constexpr const char* kHelpContents = "contents";

// Every window the help file has a section for.
std::span<const HelpSection> helpSections();
// The section of window `windowName`; the personal loan tables (`mortMode` 2) have one of
// their own. Empty for a window without a section.
QString helpSectionFor(const QString& windowName, int mortMode = 1);
