#include "safefilewriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "filestamp.h"
#include "nativepath.h"

namespace {

struct Fault {
    bool active = false;
    WriteStep step = WriteStep::Write;
    int error = 0;
    int nth = 1;
    int hits = 0;
    qint64 killedOwner = 0;  // not 0: saves stop before the rename, as this process killed
};

Fault& fault() {
    static Fault f;
    return f;
}

// True (with errno set) when a test asked this step to fail; `count` is the write's number.
bool injected(WriteStep step, int count = 1) {
    Fault& f = fault();
    if (!f.active || f.killedOwner != 0 || f.step != step ||
        (step == WriteStep::Write && count != f.nth))
        return false;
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

// Temporary files are named ".kestrova-HOST-PID-RANDOM.tmp": the host and the process
// tell whether the save that made one may still be running.
QByteArray hostTag() {
    static const QByteArray tag =
        QCryptographicHash::hash(QSysInfo::machineHostName().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(8);
    return tag;
}

QByteArray temporaryName(const QByteArray& folder, qint64 owner) {
    return folder + "/.kestrova-" + hostTag() + '-' + QByteArray::number(owner) + '-' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
}

// Where the system allows it, the content is written to a file without a name, which a
// kill at any moment takes with it; -1 when the file system has no such files.
int createNamelessTemporary(const QByteArray& folder, mode_t mode) {
    return ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

// A new named file of our own next to the target; -1 with errno set when none can be made.
int createNamedTemporary(const QByteArray& folder, QByteArray& name, mode_t mode) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = temporaryName(folder, ::getpid());
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the nameless file `fd` the name `name`; false with errno set.
bool linkNameless(int fd, const QByteArray& name) {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

// Whether the temporary file `name` was left by a save that can no longer finish: its
// process, on this host, is gone. Files of the older form, without a process, count as
// left once they are an hour old, longer than any save takes.
bool isLeftOver(const QByteArray& name, const QByteArray& path) {
    static const QRegularExpression current(
        QStringLiteral("^\\.kestrova-([0-9a-f]{8})-([0-9]+)-[0-9a-f]+\\.tmp$"));
    static const QRegularExpression older(QStringLiteral("^\\.kestrova-[0-9a-f]{1,16}\\.tmp$"));
    const QString text = QString::fromLatin1(name);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::getuid())
        return false;
    if (const QRegularExpressionMatch match = current.match(text); match.hasMatch()) {
        if (match.captured(1).toLatin1() != hostTag()) return false;
        const qint64 owner = match.captured(2).toLongLong();
        if (owner <= 0 || owner == ::getpid()) return false;
        return ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH;
    }
    return older.match(text).hasMatch() && std::time(nullptr) - info.st_mtime > 3600;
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

int removeLeftOverTemporaries(const QString& folder) {
    const QByteArray native = nativePath(folder.isEmpty() ? QStringLiteral(".") : folder);
    DIR* dir = ::opendir(native.constData());
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith(".kestrova-")) continue;
        const QByteArray path = native + '/' + name;
        if (isLeftOver(name, path) && ::unlink(path.constData()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

WriteOutcome writeFileSafely(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) return failed(ENOENT);
    QByteArray target = nativePath(path);
    bool exists = false;
    mode_t mode = 0666;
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
    removeLeftOverTemporaries(QFile::decodeName(folder));
    const qint64 killedOwner = fault().active ? fault().killedOwner : 0;
    QByteArray temporary;
    int fd = killedOwner == 0 ? createNamelessTemporary(folder, mode) : -1;
    const bool nameless = fd >= 0;
    if (!nameless) fd = createNamedTemporary(folder, temporary, mode);
    if (fd < 0) return failed(errno);
    const auto giveUp = [&](int error) {
        if (fd >= 0) ::close(fd);
        if (!temporary.isEmpty()) ::unlink(temporary.constData());
        return failed(error);
    };
    // The replacement keeps the old file's permissions (the umask does not narrow them).
    if (exists) ::fchmod(fd, mode);

    if (!writeAll(fd, bytes)) return giveUp(errno);
    if (injected(WriteStep::Sync) || ::fsync(fd) != 0) return giveUp(errno);
    if (nameless) {
        // Named only now, just before the rename: a kill until here leaves nothing behind.
        for (int attempt = 0; temporary.isEmpty() && attempt < 100; ++attempt) {
            const QByteArray name = temporaryName(folder, ::getpid());
            if (linkNameless(fd, name)) {
                temporary = name;
            } else if (errno != EEXIST) {
                return giveUp(errno);
            }
        }
        if (temporary.isEmpty()) return giveUp(EEXIST);
    }
    // Closing reports what some file systems only find when the data leaves the cache.
    const bool closeFailed = ::close(fd) != 0;
    fd = -1;
    if (closeFailed || injected(WriteStep::Flush)) return giveUp(errno);
    if (killedOwner != 0) {
        // As a save killed here: the complete temporary stays, named as its owner's.
        const QByteArray left = temporaryName(folder, killedOwner);
        ::rename(temporary.constData(), left.constData());
        return failed(EINTR);
    }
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

WriteKilledBeforeRename::WriteKilledBeforeRename(qint64 owner) {
    fault() = Fault{};
    fault().active = true;
    fault().killedOwner = owner;
}

WriteKilledBeforeRename::~WriteKilledBeforeRename() { fault() = Fault{}; }

int WriteFaultInjection::hits() const { return fault().hits; }
