#pragma once

#include <QString>

// The program's name as the user reads it: the title of its message and question windows.
inline QString programName() { return QStringLiteral("Kestrova"); }
