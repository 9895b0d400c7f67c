#include "savefilechoice.h"

#include <QDir>
#include <QFileInfo>

#include "filedir.h"
#include "messagebox.h"
#include "messages.h"
#include "safefilewriter.h"

QString replaceFileQuestion(const SharedState& state) {
    return state.ChosenFileName +
           QStringLiteral(" file is already on Disk. Do you wish to replace it?");
}

bool sameFile(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) return false;
    const QString a = QFileInfo(first).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

bool chooseSaveFile(SharedState& state, int fileKind, const QString& preselect,
                    const QString& ownFile) {
    // The file in memory is offered in its own folder.
    QString offered = ownFile.isEmpty() ? preselect : ownFile;
    while (chooseFile(state, fileKind, true, offered)) {
        const QString path = state.ChosenPath + state.ChosenFileName;
        const QFileInfo target(path);
        if (!target.isFile() || sameFile(path, ownFile)) return true;
        if (askOwnQuestion(state, replaceFileQuestion(state), YesNoFocus::No)) return true;
        // Back to the file window, in the same folder with the same name offered.
        offered = path;
        state.FileKind = fileKind;
    }
    return false;
}

void reportSaveFailure(SharedState& state, const QString& path, const WriteOutcome& outcome) {
    state.MsgText = QDir::toNativeSeparators(path);
    showMessage(state, kMsgFileNotSaved, outcome.reason);
}
