/*
 * Runs Save As as a loop of file window and replace question. The choice travels through
 * SharedState, and a refused replacement starts another round with the refused name preselected.
 */
#include "savefilechoice.h"

#include <QFileInfo>

#include "filedir.h"
#include "messagebox.h"

QString replaceFileQuestion(const SharedState& state) {
    return state.ChosenFileName +
           QStringLiteral(" file is already on Disk. Do you wish to replace it?");
}

bool sameFile(const QString& first, const QString& second) {
    if (first.isEmpty() || second.isEmpty()) return false;
    const QString a = QFileInfo(first).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so two missing files never
    // count as the same.
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

bool chooseSaveFile(SharedState& state, int fileKind, const QString& preselect,
                    const QString& ownFile) {
    QString name = preselect;
    while (chooseFile(state, fileKind, true, name)) {
        // The parts are joined without a separator, so ChosenPath has to end with one.
        const QString path = state.ChosenPath + state.ChosenFileName;
        const QFileInfo target(path);
        if (!target.isFile() || sameFile(path, ownFile)) return true;
        if (askOwnQuestion(state, replaceFileQuestion(state))) return true;
        // Back to the file window, in the same folder with the same name offered.
        name = state.ChosenFileName;
        state.FileKind = fileKind;
    }
    return false;
}
