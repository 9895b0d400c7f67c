#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

// The data files the user opened or saved last, newest first, at most eight of each
// kind (budget, net worth, mortgage, loan), kept with QSettings beside the zoom.
class RecentFiles {
public:
    static constexpr int kMostOfAKind = 8;

    // The program's own settings (its organization and application names).
    RecentFiles();
    // A file of its own, in the settings' INI format.
    explicit RecentFiles(const QString& path);
    ~RecentFiles();

    // The files of `kind` (1 to 4), newest first.
    QStringList files(int kind) const;
    // Puts `path` first among the files of its kind (by its name's ending); a path of
    // no kind is not kept.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(int kind, const QStringList& files);

    std::unique_ptr<QSettings> mSettings;
};
