#pragma once

#include <QString>

#include "ownfile.h"
#include "sharedstate.h"

// The question asked before Save As replaces another file: the chosen name, then the
// question, as the catalogue's questions read.
QString replaceFileQuestion(const SharedState& state);

// Save As through the file window (chooseFile in save mode). When the chosen file exists
// and is not `ownFile` (the file this window last opened or saved; empty for none), the
// user is asked before it is replaced; No, or closing the question, opens the file
// window again. False when the user cancelled; otherwise the file is ChosenPath +
// ChosenFileName. Saving over `ownFile` itself asks first when it changed on disk since
// (mayReplaceOwnFile); No cancels the save.
bool chooseSaveFile(SharedState& state, int fileKind, const QString& preselect, OwnFile& ownFile);

// Before a save replaces `ownFile`, the file the window last opened or saved: when someone
// else changed it on disk since, question 5 is asked with the focus on No; true when it
// may be replaced (unchanged, or Yes). ChosenFileName names it in the question.
bool mayReplaceOwnFile(SharedState& state, OwnFile& ownFile);

// True when two paths name the same file (links and ".." resolved).
bool sameFile(const QString& first, const QString& second);
