/*
 * Decides which folder the program works in and finds the files shipped with it. programFolder
 * picks the folder and, when the per-user one did not exist yet, fills it through copySamplesInto,
 * which looks up each sample with findProgramDataFile along programDataFolders.
 * folderUnusableReason tests a folder and gives the reason that unusableHomeText puts into words.
 * The executable's folder comes from QCoreApplication, so the application object has to exist
 * first.
 */
#include "programfolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "helpsections.h"
#include "nativepath.h"

namespace {

// The folder name of the program's shipped files below a "share" folder.
constexpr const char* kDataFolderName = "kestrova";

}  // namespace

QString programFolder(const QString& explicitHome) {
    if (!explicitHome.isEmpty()) {
        const QString home = QDir(explicitHome).absolutePath();
        // The path is returned even when it cannot be created; folderUnusableReason then tells
        // why.
        QDir().mkpath(home);
        return home;
    }
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (isProgramFolder(executableFolder)) return executableFolder;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Asked before mkpath, after which the folder would exist on a first start too. On later
    // starts nothing is copied, so samples the user deleted stay deleted.
    const bool firstStart = !QFileInfo::exists(data);
    QDir().mkpath(data);
    if (firstStart) copySamplesInto(data);
    return data;
}

QString folderUnusableReason(const QString& folder) {
    const QByteArray native = nativePath(folder);
    struct stat info {};
    // A missing folder is reported as one that cannot be created, because programFolder has tried
    // to create it before.
    if (::stat(native.constData(), &info) != 0) {
        return errno == ENOENT ? QStringLiteral("the folder cannot be created")
                               : QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode)) return QStringLiteral("it is a file, not a folder");
    // Creating a file in a folder takes both write and search permission on it.
    if (::access(native.constData(), W_OK | X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return {};
}

QString unusableHomeText(const QString& folder, const QString& reason) {
    // One arg call fills both places at once, so a "%2" within the folder's name is not taken for
    // a place marker.
    return QStringLiteral(
               "The settings cannot be kept in %1: %2. Settings changed in this run last until "
               "you leave the program.")
        .arg(QDir::toNativeSeparators(folder), reason);
}

bool isProgramFolder(const QString& folder) {
    if (folder.isEmpty()) return false;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() &&
           QFileInfo(QDir(folder).filePath(QLatin1StringView(kHelpFileName))).isFile();
}

QStringList sampleFileNames() {
    return {QStringLiteral("Sample.BGT"), QStringLiteral("NetSampl.NWS"),
            QStringLiteral("Sample.UMD"), QStringLiteral("Sample.ULD")};
}

int copySamplesInto(const QString& folder) {
    int copied = 0;
    for (const QString& name : sampleFileNames()) {
        const QString target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target)) continue;
        const QString source = findProgramDataFile(name);
        if (!source.isEmpty() && QFileInfo(source).absolutePath() != QDir(folder).absolutePath() &&
            QFile::copy(source, target)) {
            // A copy of a read-only installed file would stay read-only.
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
            ++copied;
        }
    }
    return copied;
}

QStringList programDataFolders() {
    QStringList folders;
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (!executableFolder.isEmpty()) {
        folders << executableFolder;
        // From /opt/app/bin this gives /opt/app/share/kestrova once the ".." is cleaned away.
        folders << QDir::cleanPath(executableFolder + QStringLiteral("/../share/") +
                                   QLatin1StringView(kDataFolderName));
    }
    for (const QString& share :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders << QDir::cleanPath(share + u'/' + QLatin1StringView(kDataFolderName));
    }
    // For a program in /usr/bin the folder beside it and the system's /usr/share entry are the
    // same; the earlier one keeps its place in the search order.
    folders.removeDuplicates();
    return folders;
}

QString findProgramDataFile(const QString& name, const QString& firstFolder) {
    QStringList folders = programDataFolders();
    // Put in front, so a file there wins over the shipped one of the same name.
    if (!firstFolder.isEmpty()) folders.prepend(firstFolder);
    for (const QString& folder : folders) {
        const QFileInfo info(QDir(folder).filePath(name));
        // A folder or an unreadable file of that name does not end the search; the next folder is
        // tried.
        if (info.isFile() && info.isReadable()) return info.absoluteFilePath();
    }
    return {};
}
