#include "savefilechoice.h"

#include <sys/stat.h>

#include "filedir.h"
#include "messagebox.h"
#include "messages.h"
#include "nativepath.h"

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
    return askQuestionNoFirst(state, kAskReplaceChangedFile);
}

bool chooseSaveFile(SharedState& state, int fileKind, const QString& preselect, OwnFile& ownFile) {
    QString name = preselect;
    while (chooseFile(state, fileKind, true, name)) {
        const QString path = state.ChosenPath + state.ChosenFileName;
        if (sameFile(path, ownFile)) return mayReplaceOwnFile(state, ownFile);
        if (!isRegularFile(path)) return true;
        if (askOwnQuestion(state, replaceFileQuestion(state))) return true;
        // Back to the file window, in the same folder with the same name offered.
        name = state.ChosenFileName;
        state.FileKind = fileKind;
    }
    return false;
}
