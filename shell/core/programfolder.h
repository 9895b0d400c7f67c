#pragma once

#include <QString>

// The program's own folder, where the settings file lives: `explicitHome` when it is
// given (created when missing), else the executable's folder, or the per-user data
// folder (created) when the executable's folder cannot be written.
QString programFolder(const QString& explicitHome = QString());
