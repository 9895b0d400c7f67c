#pragma once

#include <QString>

// The line under message 13 that says which file could not be opened and the first
// fault found in it ("line 1 has 12 fields, not 15").
QString readFailureLine(const QString& path, const QString& fault);
// Message 13 and that line, as the command line prints them.
QString readFailureText(const QString& path, const QString& fault);
