#pragma once

#include <QString>

#include "sharedstate.h"

// The question asked before Save As replaces another file: the chosen name, then the
// question, as the catalogue's questions read.
QString replaceFileQuestion(const SharedState& state);

// Save As through the file window (chooseFile in save mode). When the chosen file exists
// and is not `ownFile` (the file this window last opened or saved; empty for none), the
// user is asked before it is replaced; No, or closing the question, opens the file
// window again. False when the user cancelled; otherwise the file is ChosenPath +
// ChosenFileName.
bool chooseSaveFile(SharedState& state, int fileKind, const QString& preselect,
                    const QString& ownFile);

// True when two paths name the same file (links and ".." resolved).
bool sameFile(const QString& first, const QString& second);
