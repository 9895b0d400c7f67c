/*
 * Turns a path shown as text back into the bytes on disk. nativePath returns the plain encoding
 * when the text has no U+FFFD or when that very name exists; otherwise it rebuilds the path from
 * left to right, looking up each doubtful part in the folder built so far. Names remembered from
 * the command line settle ties, so they must be stored before the lookup.
 */
#include "nativepath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

std::vector<QByteArray>& givenNames() {
    static std::vector<QByteArray> names;
    return names;
}

// The entry of `folder` shown as `shown`; empty when there is none or several that the
// command line does not tell apart.
QByteArray entryShownAs(const QByteArray& folder, const QString& shown) {
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr) return {};
    std::vector<QByteArray> matches;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (QFile::decodeName(name) == shown) matches.push_back(name);
    }
    ::closedir(dir);
    if (matches.size() == 1) return matches.front();
    // Only the last component of a given name is compared, whatever folder it was given with; the
    // earliest match wins.
    for (const QByteArray& given : givenNames()) {
        const qsizetype slash = given.lastIndexOf('/');
        const QByteArray name = slash < 0 ? given : given.mid(slash + 1);
        if (std::find(matches.begin(), matches.end(), name) != matches.end()) return name;
    }
    return {};
}

}  // namespace

bool holdsUnshownBytes(const QString& path) { return path.contains(QChar::ReplacementCharacter); }

QByteArray nativePath(const QString& path) {
    const QByteArray plain = QFile::encodeName(path);
    if (!holdsUnshownBytes(path)) return plain;
    struct stat info {};
    if (::lstat(plain.constData(), &info) == 0) return plain;  // the name truly holds U+FFFD

    const QStringList parts = path.split(u'/');
    QByteArray built;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QByteArray bytes = QFile::encodeName(part);
        if (holdsUnshownBytes(part)) {
            // For "/a/b" the parts are "", "a" and "b": at "a" nothing is built yet, so the root
            // is listed; a relative path starts in the current folder.
            const QByteArray folder = i == 0            ? QByteArrayLiteral(".")
                                      : built.isEmpty() ? QByteArrayLiteral("/")
                                                        : built;
            const QByteArray found = entryShownAs(folder, part);
            // Without a match the part keeps its UTF-8 form, so the caller still gets a whole
            // path.
            if (!found.isEmpty()) bytes = found;
        }
        if (i > 0) built += '/';
        built += bytes;
    }
    return built;
}

void rememberGivenNames(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) rememberGivenName(QByteArray(argv[i]));
}

void rememberGivenName(const QByteArray& bytes) {
    // A stray byte such as E9 decodes to U+FFFD and comes back as EF BF BD, so the round trip
    // differs.
    if (QString::fromUtf8(bytes).toUtf8() == bytes) return;  // valid UTF-8 names itself
    std::vector<QByteArray>& names = givenNames();
    if (std::find(names.begin(), names.end(), bytes) == names.end()) names.push_back(bytes);
}
