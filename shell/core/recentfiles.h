#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "filekinds.h"

class QSettings;

// The data files the user opened or saved last, newest first, at most eight of each
// kind (budget, net worth, mortgage, loan), kept with QSettings beside the zoom.
class RecentFiles {
public:
    static constexpr int kMostOfAKind = 8;
    // The kinds in the order the lists of recent files show them.
    static constexpr std::array<int, 4> kListedKinds = {kFileKindBudget, kFileKindNetWorth,
                                                        kFileKindMortgage, kFileKindLoan};

    // The program's own settings (its organization and application names).
    RecentFiles();
    // A file of its own, in the settings' INI format.
    explicit RecentFiles(const QString& path);
    ~RecentFiles();

    // The files of `kind` (1 to 4), newest first.
    QStringList files(int kind) const;
    // The files of every kind, the kinds in the order above.
    QStringList listed() const;
    // Puts `path` first among the files of its kind (by its name's ending); a path of
    // no kind is not kept.
    void add(const QString& path);
    void remove(const QString& path);

private:
    void store(int kind, const QStringList& files);

    std::unique_ptr<QSettings> mSettings;
};
