#include "savefilechoice.h"

#include <sys/stat.h>

#include <QDir>

#include "filedir.h"
#include "messagebox.h"
#include "messages.h"
#include "nativepath.h"
#include "safefilewriter.h"

QString replaceFileQuestion(const SharedState& state) {
    return state.ChosenFileName +
           QStringLiteral(" file is already on Disk. Do you wish to replace it?");
}

namespace {

bool isRegularFile(const QString& path) {
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool sameFile(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) return false;
    struct stat a {};
    struct stat b {};
    return ::stat(nativePath(first).constData(), &a) == 0 &&
           ::stat(nativePath(second).constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool mayReplaceOwnFile(SharedState& state, OwnFile& ownFile) {
    if (!ownFile.changedOnDisk()) return true;
    ownFile.markChangeTold();  // the watch of the window need not say it again
    return askQuestion(state, kAskReplaceChangedFile, state.ChosenFileName);
}

bool chooseSaveFile(SharedState& state, int fileKind, const QString& preselect, OwnFile& ownFile,
                    SaveTarget target) {
    if (target == SaveTarget::OwnFile && !ownFile.isEmpty()) {
        setChosenFile(state, ownFile.path());
        return mayReplaceOwnFile(state, ownFile);
    }
    // The file in memory is offered in its own folder.
    QString offered = ownFile.isEmpty() ? preselect : ownFile.path();
    while (chooseFile(state, fileKind, true, offered)) {
        const QString path = state.ChosenPath + state.ChosenFileName;
        if (sameFile(path, ownFile)) return mayReplaceOwnFile(state, ownFile);
        if (!isRegularFile(path)) return true;
        if (askOwnQuestion(state, replaceFileQuestion(state), YesNoFocus::No)) return true;
        // Back to the file window, in the same folder with the same name offered.
        offered = path;
        state.FileKind = fileKind;
    }
    return false;
}

void reportSaveFailure(SharedState& state, const QString& path, const WriteOutcome& outcome) {
    showMessageAbout(state, kMsgFileNotSaved, QDir::toNativeSeparators(path), outcome.reason);
}
