#pragma once

#include <QString>

// The libraries the program loads when a run needs them (libraryentries.h).
enum class ProgramLibrary { Printouts, Windows };

// The entry point `name` of `library`, loaded from the program's library folder (the
// same place relative to the program in a build and in an installed tree), or nullptr
// with `error` saying why. A library once loaded stays loaded.
void* libraryEntry(ProgramLibrary library, const char* name, QString* error);

template <typename Function>
Function* libraryFunction(ProgramLibrary library, const char* name, QString* error) {
    return reinterpret_cast<Function*>(libraryEntry(library, name, error));
}
