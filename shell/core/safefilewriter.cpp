#include "safefilewriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

struct Fault {
    bool active = false;
    WriteStep step = WriteStep::Write;
    int error = 0;
    int nth = 1;
    int hits = 0;
};

Fault& fault() {
    static Fault f;
    return f;
}

// True (with errno set) when a test asked this step to fail; `count` is the write's number.
bool injected(WriteStep step, int count = 1) {
    Fault& f = fault();
    if (!f.active || f.step != step || (step == WriteStep::Write && count != f.nth)) return false;
    ++f.hits;
    errno = f.error;
    return true;
}

WriteOutcome failed(int error) { return {false, QString::fromLocal8Bit(std::strerror(error))}; }

// The folder part of a path, "." for a bare name.
QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

// A new file of our own next to the target; -1 with errno set when none can be made.
int createTemporary(const QByteArray& folder, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = folder + "/.kestrova-" +
               QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Writes all of `bytes`, checking every write; false with errno set.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    int count = 0;
    while (left > 0) {
        ++count;
        const size_t piece = static_cast<size_t>(qMin(left, kWritePieceBytes));
        if (injected(WriteStep::Write, count)) {
            // As a disk that fills up does: part of the piece is taken, then the rest refused.
            const int error = errno;
            if (::write(fd, data, piece / 2 + 1) < 0) return false;
            errno = error;
            return false;
        }
        const ssize_t written = ::write(fd, data, piece);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// After the rename: the folder's entry is made lasting too, where the system allows it.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

WriteOutcome writeFileSafely(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return failed(ENOENT);
    QByteArray target = QFile::encodeName(path);
    bool exists = false;
    mode_t mode = 0;
    struct stat info {};
    if (::stat(target.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return failed(EISDIR);
        if (!S_ISREG(info.st_mode)) return {false, QStringLiteral("Not a regular file")};
        if (::access(target.constData(), W_OK) != 0) return failed(errno);
        // Through a link the file it points to is replaced, and the link stays.
        if (char* real = ::realpath(target.constData(), nullptr)) {
            target = real;
            std::free(real);
        }
        exists = true;
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return failed(errno);
    }

    const QByteArray folder = folderOf(target);
    QByteArray temporary;
    int fd = createTemporary(folder, temporary);
    if (fd < 0) return failed(errno);
    const auto giveUp = [&](int error) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.constData());
        return failed(error);
    };
    if (exists) ::fchmod(fd, mode);  // the replacement keeps the old file's permissions

    if (!writeAll(fd, bytes)) return giveUp(errno);
    if (injected(WriteStep::Sync) || ::fsync(fd) != 0) return giveUp(errno);
    // Closing reports what some file systems only find when the data leaves the cache.
    const bool closeFailed = ::close(fd) != 0;
    fd = -1;
    if (closeFailed || injected(WriteStep::Flush)) return giveUp(errno);
    if (injected(WriteStep::Rename) || ::rename(temporary.constData(), target.constData()) != 0)
        return giveUp(errno);
    syncFolder(folder);
    return {true, QString()};
}

QString writeFailureLine(const QString& path, const WriteOutcome& outcome) {
    return QStringLiteral("%1 could not be written: %2")
        .arg(QDir::toNativeSeparators(path), outcome.reason);
}

QString writeFailureText(const QString& message, const QString& path, const WriteOutcome& outcome) {
    return message + u'\n' + writeFailureLine(path, outcome);
}

WriteFaultInjection::WriteFaultInjection(WriteStep step, int error, int nth) {
    fault() = Fault{true, step, error, nth, 0};
}

WriteFaultInjection::~WriteFaultInjection() { fault() = Fault{}; }

int WriteFaultInjection::hits() const { return fault().hits; }
