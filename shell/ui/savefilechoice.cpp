/*
 * Decides which path a save may write to, asking the user before an existing file is lost.
 * chooseSaveFile either goes straight to the window's own file or loops through the file window
 * until a path is settled or the user cancels. The own file is guarded by mayReplaceOwnFile, other
 * existing files by the replace question.
 */
#include "savefilechoice.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>

#include "filedir.h"
#include "filememory.h"
#include "messagebox.h"
#include "messages.h"
#include "nativepath.h"
#include "safefilewriter.h"

QString replaceFileQuestion(const QString& name) {
    return name + QStringLiteral(" file is already on Disk. Do you wish to replace it?");
}

namespace {

bool isRegularFile(const QString& path) {
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

// Compares device and inode numbers, so two spellings of one file match. A path that is empty or
// cannot be looked up, such as that of a file not yet written, matches nothing.
bool sameFile(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) return false;
    struct stat a {};
    struct stat b {};
    return ::stat(nativePath(first).constData(), &a) == 0 &&
           ::stat(nativePath(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool mayReplaceOwnFile(OwnFile& ownFile, const QString& chosen) {
    // Asked now, the change need not be said again by the window's watch.
    if (!ownFile.takeChangeOnDisk()) return true;
    return askQuestion(kAskReplaceChangedFile, QFileInfo(chosen).fileName());
}

std::optional<QString> chooseSaveFile(int fileKind, const QString& preselect, OwnFile& ownFile,
                                      SaveTarget target) {
    // Turns a No into nullopt, which callers read as a cancelled save; the file window is not
    // opened again.
    const auto ownFileIfItMay = [&](const QString& path) -> std::optional<QString> {
        if (!mayReplaceOwnFile(ownFile, path)) return std::nullopt;
        return path;
    };
    if (target == SaveTarget::OwnFile && !ownFile.isEmpty()) {
        rememberChosenFile(ownFile.path());
        return ownFileIfItMay(lastChosenFolder() + QFileInfo(ownFile.path()).fileName());
    }
    // The file in memory is offered in its own folder.
    QString offered = ownFile.isEmpty() ? preselect : ownFile.path();
    while (const std::optional<QString> path = chooseFile(fileKind, true, offered)) {
        // Tested ahead of the existence check, so that the own file gets only the question about
        // changes on disk and never the replace question as well.
        if (sameFile(*path, ownFile)) return ownFileIfItMay(*path);
        // A new name has nothing behind it to replace, so it is returned without a question.
        if (!isRegularFile(*path)) return path;
        const QString question = replaceFileQuestion(QFileInfo(*path).fileName());
        if (askOwnQuestion(question, YesNoFocus::No)) return path;
        // Back to the file window, in the same folder with the same name offered.
        offered = *path;
    }
    return std::nullopt;
}

void reportSaveFailure(const QString& path, const WriteOutcome& outcome) {
    showMessage(kMsgFileNotSaved, outcome.reason, QDir::toNativeSeparators(path));
}
