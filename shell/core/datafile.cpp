#include "datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "filestamp.h"
#include "nativepath.h"

namespace {

// Why a file could not be found or opened, in the words of the other reasons.
QString openFailure(int error, const QString& path) {
    if (error == ENOENT || error == ENOTDIR) {
        // A name shown with replacement characters may name a file that is there.
        return holdsUnshownBytes(path)
                   ? QStringLiteral(
                         "no single file has this name (it holds characters that "
                         "cannot be shown)")
                   : QStringLiteral("the file does not exist");
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

DataFileBytes readDataFile(const QString& path, qint64 maxBytes) {
    DataFileBytes read;
    const QByteArray native = nativePath(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) {
        read.reason = openFailure(errno, path);
        return read;
    }
    // A directory, a device or a pipe is refused before it is opened (reading could hang).
    if (!S_ISREG(info.st_mode)) {
        read.reason = QStringLiteral("not a regular file");
        return read;
    }
    if (info.st_size > maxBytes) {
        read.reason = QStringLiteral("the file is too large");
        return read;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        read.reason = openFailure(errno, path);
        return read;
    }
    // One byte more than allowed tells a file that grew since it was looked at.
    // Room for the size seen, and more only for a file that grows while it is read.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    int error = 0;
    while (done < maxBytes + 1) {
        if (done == bytes.size()) bytes.resize(static_cast<qsizetype>(maxBytes + 1));
        const ssize_t got =
            ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) error = errno;
        if (got <= 0) break;
        done += got;
    }
    ::close(fd);
    bytes.truncate(done);
    if (error != 0) {
        read.reason = QString::fromLocal8Bit(std::strerror(error));
    } else if (bytes.size() > maxBytes) {
        read.reason = QStringLiteral("the file is too large");
    } else {
        bytes.squeeze();
        keepStamp(path, stampOfBytes(bytes));
        read.bytes = std::move(bytes);
    }
    return read;
}

WriteOutcome writeDataFile(const QString& path, const QByteArray& bytes) {
    WriteOutcome outcome = writeFileSafely(path, bytes);
    if (outcome.ok) keepStamp(path, stampOfBytes(bytes));
    return outcome;
}

std::optional<QStringList> dataFileLines(const QByteArray& bytes) {
    // Checked on the raw bytes, before any decoding or splitting.
    if (bytes.contains('\0')) return std::nullopt;
    // Text that ends in a line feed gives one more, empty line: "a\n" becomes "a" and "".
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

// Each pass starts at a field's first character and ends on its comma or at the end of the line. A
// quoted field may hold commas, but a quote inside it cannot be escaped.
bool splitDataFields(const QString& line, std::vector<DataField>& fields) {
    fields.clear();
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        while (i < size && line[i] == u' ') ++i;
        DataField field;
        if (i < size && line[i] == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            if (close < 0) return false;
            field.quoted = true;
            field.text = line.mid(i + 1, close - i - 1);
            i = close + 1;
            while (i < size && line[i] == u' ') ++i;
            if (i < size && line[i] != u',') return false;
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? size : comma;
            field.text = line.mid(i, end - i).trimmed();
            i = end;
        }
        fields.push_back(field);
        // A trailing comma does not stop here: for "a," the index is 1 and the size 2, so another
        // pass adds an empty second field.
        if (i >= size) return true;
        ++i;  // the comma
    }
}

bool readDataNumber(const DataField& field, Money* out) {
    if (field.quoted || field.text.isEmpty()) return false;
    const QChar first = field.text[0];
    // Turns away a leading sign before Money::parse sees it.
    if (!first.isDigit() && first != u'.') return false;
    return Money::parse(field.text, out);
}
