#include "filememory.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

struct FileMemory {
    QString folder;
    QHash<int, QString> names;
};

FileMemory& memory() {
    static FileMemory kept;
    return kept;
}

}  // namespace

QString lastChosenFolder() { return memory().folder; }

void rememberChosenFile(const QString& path) {
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    memory().folder = folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

void setLastChosenFolder(const QString& folder) { memory().folder = folder; }

QString fileNameInMemory(int fileKind) { return memory().names.value(fileKind); }

void setFileNameInMemory(int fileKind, const QString& name) {
    if (name.isEmpty()) {
        memory().names.remove(fileKind);
    } else {
        memory().names.insert(fileKind, name);
    }
}

void forgetChosenFiles() { memory() = FileMemory(); }
