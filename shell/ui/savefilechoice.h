#pragma once

#include <QString>
#include <optional>

#include "ownfile.h"

struct WriteOutcome;

// The question asked before Save As replaces another file: the chosen name, then the
// question, as the catalogue's questions read.
QString replaceFileQuestion(const QString& name);

// Save As through the file window (chooseFile in save mode), which offers `ownFile` (the
// file this window last opened or saved) in its folder, or else the name `preselect`.
// When the chosen file exists and is not `ownFile`, the user is asked before it is
// replaced (the question opens on No); No, or closing the question, opens the file
// window again. The file to write (as chooseFile gives it), or nothing when the user
// cancelled. Saving over `ownFile` itself asks first when it changed on disk since
// (mayReplaceOwnFile); No cancels the save.
//
// With `target` OwnFile, as when the work is saved before it is left, a window that
// already has its file saves there without the file window (after the same check).
enum class SaveTarget { Choose, OwnFile };
std::optional<QString> chooseSaveFile(int fileKind, const QString& preselect, OwnFile& ownFile,
                                      SaveTarget target = SaveTarget::Choose);

// Before a save replaces `ownFile`, the file the window last opened or saved: when someone
// else changed it on disk since, question 5 is asked with the focus on No; true when it
// may be replaced (unchanged, or Yes). The question names it as `chosen`, the path it
// was chosen by, does.
bool mayReplaceOwnFile(OwnFile& ownFile, const QString& chosen);

// Message 40 for a save of `path` that failed for another reason than its name: the file,
// then the system's reason on the line under it.
void reportSaveFailure(const QString& path, const WriteOutcome& outcome);

// True when two paths name the same file (links and ".." resolved).
bool sameFile(const QString& first, const QString& second);
