#include "programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString programFolder(const QString& explicitHome) {
    if (!explicitHome.isEmpty()) {
        const QString home = QDir(explicitHome).absolutePath();
        QDir().mkpath(home);
        return home;
    }
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const QFileInfo info(executableFolder);
    if (!executableFolder.isEmpty() && info.isDir() && info.isWritable()) return executableFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return data;
}
