#pragma once

#include <QByteArray>
#include <QString>

// What a file held when the program last read or wrote it: its size and a hash of its
// bytes. A save compares it with the file on disk to tell whether someone else changed the
// file meanwhile; its time alone (a file touched, or copied back) is no change.
struct FileStamp {
    bool known = false;  // false: the program never read or wrote the file
    qint64 size = 0;
    QByteArray hash;

    bool sameBytes(const FileStamp& other) const {
        return known && other.known && size == other.size && hash == other.hash;
    }
};

// The stamp of `bytes`, read from or written to a file.
FileStamp stampOfBytes(const QByteArray& bytes);
// The stamp of the file at `path` as it is now; not known when it is not a regular file
// that can be read (a file larger than `maxBytes` is stamped by its size only).
FileStamp stampOfFile(const QString& path, qint64 maxBytes = 8 * 1024 * 1024);

// The stamps of the data files this run read or wrote last, by path. readDataFile() and
// writeDataFile() keep them; a planner asks for the one of its file. Only the latest few files
// are kept.
void keepStamp(const QString& path, const FileStamp& stamp);
FileStamp keptStamp(const QString& path);
