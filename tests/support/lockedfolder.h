/*
 * Denies writing to a folder while the object lives, by mode bits and, if the user can still
 * write, by the immutable flag; destruction clears that flag and sets mode 0755.
 */
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>

// Makes a folder that cannot be written, even for a user who may write anywhere.
class LockedFolder {
public:
    explicit LockedFolder(const QString& path) : mPath(path.toLocal8Bit()) {
        ::chmod(mPath.constData(), 0555);
        // Root passes this check despite mode 0555, so only then is the flag needed.
        if (::access(mPath.constData(), W_OK) != 0) return;
        const int fd = ::open(mPath.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            // Stays false when the file system or missing privileges refuse the flag; locked()
            // tells whether writing is really denied.
            mImmutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
    }
    ~LockedFolder() {
        // Must precede the chmod below, which an immutable folder refuses.
        if (mImmutable) {
            const int fd = ::open(mPath.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        ::chmod(mPath.constData(), 0755);
    }
    // Tries to create a file, and removes it again if that worked.
    bool locked() const {
        const QByteArray probe = mPath + "/probe";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.constData());
        return false;
    }

private:
    QByteArray mPath;
    bool mImmutable = false;
};
