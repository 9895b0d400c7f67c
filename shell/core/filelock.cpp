#include "filelock.h"

#include <QFileInfo>
#include <QLockFile>
#include <map>

#include "nativepath.h"

namespace {

// The locks this copy holds, by the full path of their file.
std::map<QString, std::weak_ptr<QLockFile>>& heldLocks() {
    static std::map<QString, std::weak_ptr<QLockFile>> locks;
    return locks;
}

std::shared_ptr<QLockFile> heldLock(const QString& path) {
    const auto it = heldLocks().find(QFileInfo(path).absoluteFilePath());
    return it == heldLocks().end() ? nullptr : it->second.lock();
}

}  // namespace

DataFileLock::DataFileLock() = default;
DataFileLock::~DataFileLock() { release(); }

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
    if (std::shared_ptr<QLockFile> ours = heldLock(path)) {
        mLock = std::move(ours);
        mPath = path;
        return true;
    }
    auto lock = std::make_shared<QLockFile>(lockPathOf(path));
    lock->setStaleLockTime(0);  // held as long as the file is open, however long that is
    if (!lock->tryLock(0)) return false;
    heldLocks()[QFileInfo(path).absoluteFilePath()] = lock;
    mLock = std::move(lock);
    mPath = path;
    return true;
}

void DataFileLock::release() {
    mLock.reset();  // the last holder in this copy unlocks
    if (!mPath.isEmpty() && heldLock(mPath) == nullptr) {
        heldLocks().erase(QFileInfo(mPath).absoluteFilePath());
    }
    mPath.clear();
}

QString DataFileLock::otherHolder(const QString& path) const {
    if (heldLock(path) != nullptr) return {};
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
