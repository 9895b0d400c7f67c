#include "filelock.h"

#include <QFileInfo>
#include <QLockFile>

#include "nativepath.h"

DataFileLock::DataFileLock() = default;
DataFileLock::~DataFileLock() = default;

QString DataFileLock::lockPathOf(const QString& path) {
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".kestrova-lock");
}

bool DataFileLock::take(const QString& path) {
    if (mLock && QFileInfo(path).absoluteFilePath() == QFileInfo(mPath).absoluteFilePath())
        return true;
    release();
    // A name the program can only show with replacement characters has no lock of its own.
    if (path.isEmpty() || holdsUnshownBytes(path)) return false;
    auto lock = std::make_unique<QLockFile>(lockPathOf(path));
    lock->setStaleLockTime(0);  // held as long as the file is open, however long that is
    if (!lock->tryLock(0)) return false;
    mLock = std::move(lock);
    mPath = path;
    return true;
}

void DataFileLock::release() {
    mLock.reset();  // unlocks
    mPath.clear();
}

QString DataFileLock::otherHolder(const QString& path) const {
    if (mLock && QFileInfo(path).absoluteFilePath() == QFileInfo(mPath).absoluteFilePath())
        return {};
    QLockFile probe(lockPathOf(path));
    probe.setStaleLockTime(0);
    if (probe.tryLock(0)) return {};  // free, or left by a copy that is gone
    if (probe.error() != QLockFile::LockFailedError) return {};
    qint64 pid = 0;
    QString host;
    QString application;
    if (!probe.getLockInfo(&pid, &host, &application)) return QStringLiteral("another process");
    return QStringLiteral("process %1 on %2").arg(pid).arg(host);
}
