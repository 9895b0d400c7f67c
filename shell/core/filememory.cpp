/*
 * Holds one folder for the run, in a function-local static that each setter overwrites.
 */
#include "filememory.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString& folder() {
    static QString kept;
    return kept;
}

}  // namespace

QString lastChosenFolder() { return folder(); }

void rememberChosenFile(const QString& path) {
    const QString native = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // A root such as "/" already ends in the separator; "/home/a" becomes "/home/a/".
    folder() = native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

void setLastChosenFolder(const QString& chosen) { folder() = chosen; }
