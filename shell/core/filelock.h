#pragma once

#include <QString>
#include <memory>

class QLockFile;

// The lock a running copy keeps beside a data file it has open, as desktop office
// programs do: a hidden file next to it holding the process, the program and the host.
// A lock whose process is gone is taken over without a word.
class DataFileLock {
public:
    DataFileLock();
    ~DataFileLock();
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    // Holds the lock of `path` (and lets go of the one held before); false when another
    // running copy holds it, or no lock can be made there (a folder that cannot be
    // written): then none is held. Locks of one file within this copy (a window being
    // closed while the next one opens the same file) share its one lock file.
    bool take(const QString& path);
    void release();

    // Who else holds the lock of `path` ("process 4711 on desk"); empty when nobody
    // does (or only this copy of the program).
    QString otherHolder(const QString& path) const;

    // The lock file's name beside `path`.
    static QString lockPathOf(const QString& path);

private:
    std::shared_ptr<QLockFile> mLock;
    QString mPath;
};
