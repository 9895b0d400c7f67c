/*
 * Keeps a list of paths for each file kind in QSettings, under a key made from the kind's number.
 * Both add and remove read the list through files, so a rewrite also drops blanks and entries past
 * the limit, and save it through store.
 */
#include "recentfiles.h"

#include <QDir>
#include <QSettings>

#include "filekinds.h"

namespace {

QString keyOf(int kind) { return QStringLiteral("recent/kind%1").arg(kind); }

}  // namespace

RecentFiles::RecentFiles() : mSettings(std::make_unique<QSettings>()) {}

RecentFiles::RecentFiles(const QString& path)
    : mSettings(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

RecentFiles::~RecentFiles() = default;

QStringList RecentFiles::files(int kind) const {
    if (fileKindInfo(kind) == nullptr) return {};
    QStringList kept = mSettings->value(keyOf(kind)).toStringList();
    // A hand-edited list may hold blanks or more than its share.
    kept.removeAll(QString());
    return kept.mid(0, kMostOfAKind);
}

QStringList RecentFiles::listed() const {
    QStringList all;
    for (int kind : kListedKinds) all += files(kind);
    return all;
}

void RecentFiles::add(const QString& path) {
    const int kind = fileKindOfPath(path);
    if (kind == 0) return;
    // Made absolute and clean, so that two spellings of one path are a single entry.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    QStringList kept = files(kind);
    // Removed before it is prepended, so a known path moves to the front; a ninth path pushes out
    // the oldest.
    kept.removeAll(clean);
    kept.prepend(clean);
    store(kind, kept.mid(0, kMostOfAKind));
}

void RecentFiles::remove(const QString& path) {
    const int kind = fileKindOfPath(path);
    if (kind == 0) return;
    QStringList kept = files(kind);
    kept.removeAll(QDir::cleanPath(QDir(path).absolutePath()));
    store(kind, kept);
}

void RecentFiles::store(int kind, const QStringList& files) {
    mSettings->setValue(keyOf(kind), files);
    mSettings->sync();
}
