#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>

// A small tmpfs mounted on a fresh folder, for saves onto a real full or read-only disk.
// Mounting needs the right to mount (root in the test container); where it is refused,
// mounted() is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 16 * 1024) {
        if (!mFolder.isValid()) return;
        const QByteArray options = "size=" + QByteArray::number(bytes);
        mMounted = ::mount("tmpfs", mountPoint().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mMounted) ::umount2(mountPoint().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mMounted; }
    QString path() const { return mFolder.path(); }
    QString filePath(const QString& name) const { return mFolder.filePath(name); }

    // Takes all the free space with a file of its own; true when the disk is full.
    bool fill() {
        const QByteArray filler = QFile::encodeName(filePath(QStringLiteral("filler")));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return false;
        const QByteArray block(512, 'x');
        while (::write(fd, block.constData(), block.size()) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        // Small pieces fill the last page too, so nothing more fits.
        return full;
    }
    // Makes the disk read-only; true when that worked.
    bool makeReadOnly() {
        return ::mount("tmpfs", mountPoint().constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

    static constexpr const char* kSkipNote =
        "a tmpfs cannot be mounted here (needs the right to mount); the full disk is covered "
        "by the writer's fault hook";

private:
    QByteArray mountPoint() const { return QFile::encodeName(mFolder.path()); }

    QTemporaryDir mFolder;
    bool mMounted = false;
};
