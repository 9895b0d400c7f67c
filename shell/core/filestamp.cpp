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

qint64 modifiedNs(const struct stat& info) {
    return static_cast<qint64>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

}  // namespace

qint64 modifiedNsOf(int fd) {
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? modifiedNs(info) : 0;
}

FileStamp stampOfBytes(const QByteArray& bytes, qint64 modified) {
    return {true, bytes.size(), modified,
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

FileStamp stampOfFile(const QString& path, qint64 maxBytes) {
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    FileStamp stamp;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        if (info.st_size > maxBytes) {
            stamp = {true, static_cast<qint64>(info.st_size), modifiedNs(info), QByteArray()};
        } else {
            QByteArray bytes(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
            qsizetype done = 0;
            while (done < bytes.size()) {
                const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
                if (got <= 0) break;
                done += got;
            }
            bytes.truncate(done);
            stamp = stampOfBytes(bytes, modifiedNs(info));
        }
    }
    ::close(fd);
    return stamp;
}

void keepStamp(const QString& path, const FileStamp& stamp) {
    const QByteArray key = stampKey(path);
    auto& kept = stamps();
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

bool changedOnDisk(const QString& path, const FileStamp& stamp) {
    if (!stamp.known) return false;
    const FileStamp now = stampOfFile(path);
    return now.known && !now.sameBytes(stamp);
}
