#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes to the system and text to the program. A name that is not valid
// UTF-8 (a Latin-1 name from an old archive) is shown with replacement characters, and
// that text no longer names the file. These functions find the file again.

// The bytes the system knows `path` by. A part of the path holding a replacement
// character is matched against the entries of its folder: the one entry shown that way,
// or, when several are, the one named on the command line. Otherwise the path's UTF-8.
QByteArray nativePath(const QString& path);

// Keeps the bytes of a name given on the command line, so that when several names of one
// folder look alike on screen, the one the user gave is the one opened.
void rememberGivenName(const QByteArray& bytes);
// rememberGivenName() for each argument after the program's name. Each library of the
// program keeps its own list, so each entry point that opens files fills it.
void rememberGivenNames(int argc, char** argv);

// True when `path` shows a name whose bytes could not be shown as they are.
bool holdsUnshownBytes(const QString& path);
