#pragma once

#include <QString>

// What the file window remembers for the rest of the run, whichever window asks: the
// folder of the file chosen or named last, where the next file window opens when the file
// it offers names no folder of its own. It is empty when the program starts.

// The folder in native form, ending in the separator; empty before the first file.
QString lastChosenFolder();
// The folder of `path`, a file just chosen or named from outside the program.
void rememberChosenFile(const QString& path);
// The folder the next file window opens in (as a folder chosen last would be); empty
// forgets it, as when the program starts.
void setLastChosenFolder(const QString& folder);
