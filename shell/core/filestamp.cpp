/*
 * Builds stamps from bytes in memory or from a file on disk, and keeps the recent ones by path.
 * Both ways hash through stampOfBytes(), so a file read back matches the bytes written to it. The
 * kept stamps live in one list, oldest first, without any locking.
 */
#include "filestamp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <deque>
#include <utility>

#include "nativepath.h"

namespace {

constexpr size_t kKeptStamps = 16;

std::deque<std::pair<QByteArray, FileStamp>>& stamps() {
    static std::deque<std::pair<QByteArray, FileStamp>> kept;
    return kept;
}

// One key for every spelling of a path: absolute, by its bytes.
QByteArray stampKey(const QString& path) { return nativePath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

FileStamp stampOfBytes(const QByteArray& bytes) {
    return {true, bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

FileStamp stampOfFile(const QString& path, qint64 maxBytes) {
    // O_NONBLOCK keeps the open from waiting when the path is a named pipe without a writer;
    // S_ISREG below then turns it away.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    FileStamp stamp;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size > maxBytes) {
            // The empty hash equals only that of another stamp made by size alone.
            stamp = {true, static_cast<qint64>(info.st_size), QByteArray()};
        } else {
            QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
            qsizetype done = 0;
            while (done < bytes.size()) {
                const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
                if (got <= 0) break;
                done += got;
            }
            // A file that shrank after fstat() is stamped by the bytes really read.
            bytes.truncate(done);
            stamp = stampOfBytes(bytes);
        }
    }
    ::close(fd);
    return stamp;
}

void keepStamp(const QString& path, const FileStamp& stamp) {
    const QByteArray key = stampKey(path);
    auto& kept = stamps();
    // Dropping the old entry first moves the path to the back, so a 17th path pushes out the one
    // kept longest ago.
    std::erase_if(kept, [&key](const auto& entry) { return entry.first == key; });
    kept.emplace_back(key, stamp);
    if (kept.size() > kKeptStamps) kept.pop_front();
}

FileStamp keptStamp(const QString& path) {
    const QByteArray key = stampKey(path);
    for (const auto& [name, stamp] : stamps()) {
        if (name == key) return stamp;
    }
    return {};
}
