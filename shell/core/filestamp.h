#pragma once

#include <QByteArray>
#include <QString>

// What a file held when the program last read or wrote it: its size, its modification
// time and a hash of its bytes. A save compares it with the file on disk to tell whether
// someone else changed the file meanwhile.
struct FileStamp {
    bool known = false;  // false: the program never read or wrote the file
    qint64 size = 0;
    qint64 modifiedNs = 0;  // nanoseconds since the epoch
    QByteArray hash;

    // The same bytes; the time alone (a file touched, or copied back) is no change.
    bool sameBytes(const FileStamp& other) const {
        return known && other.known && size == other.size && hash == other.hash;
    }
};

// The modification time of the open file `fd` in nanoseconds; 0 when it cannot be told.
qint64 modifiedNsOf(int fd);
// The stamp of `bytes`, read from or written to a file of that modification time.
FileStamp stampOfBytes(const QByteArray& bytes, qint64 modifiedNs);
// The stamp of the file at `path` as it is now; not known when it is not a regular file
// that can be read (a file larger than `maxBytes` is stamped by its size and time only).
FileStamp stampOfFile(const QString& path, qint64 maxBytes = 8 * 1024 * 1024);

// The stamps of the files this run read or wrote last, by path. Readers and the safe
// writer keep them; a planner asks for the one of its file. Only the latest few files
// are kept.
void keepStamp(const QString& path, const FileStamp& stamp);
FileStamp keptStamp(const QString& path);

// Whether the file at `path` holds other bytes than the stamp says. A file that is gone,
// or a stamp that is not known, is no change: a save then loses nothing.
bool changedOnDisk(const QString& path, const FileStamp& stamp);
