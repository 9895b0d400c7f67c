/*
 * Checks how the shipped sample files reach a user's home folder. The test builds a shared data
 * folder inside a temporary directory, points XDG_DATA_DIRS at its parent and runs the copy twice
 * into a home that already holds a file with one of the sample names.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "filebytes.h"
#include "programfolder.h"

TEST(ProgramFolder, SamplesAreCopiedFromTheSharedFolderKeepingFilesOfTheUser) {
    QTemporaryDir dir;
    // An installed tree's data folder, read-only as a package leaves it.
    const QString shared = dir.filePath(QStringLiteral("share/kestrova"));
    ASSERT_TRUE(QDir().mkpath(shared));
    for (const QString& name : sampleFileNames()) {
        const QString path = QDir(shared).filePath(name);
        ASSERT_TRUE(writeBytes(path, "shipped " + name.toUtf8()));
        // A plain copy would carry the missing write permission along, so the check for WriteOwner
        // below depends on these sources being read-only.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("share")).toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", dataDirs); });

    const QString home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(writeBytes(QDir(home).filePath(QStringLiteral("Sample.UMD")), "the user's own"));

    EXPECT_EQ(sampleFileNames().size(), 4);
    // Of the four sample names, Sample.UMD is already in the home folder, so three files are
    // copied and counted; the user's file is neither replaced nor counted.
    EXPECT_EQ(copySamplesInto(home), 3);
    EXPECT_EQ(readAll(QDir(home).filePath(QStringLiteral("Sample.UMD"))), "the user's own");
    for (const char* name : {"Sample.BGT", "NetSampl.NWS", "Sample.ULD"}) {
        const QString copy = QDir(home).filePath(QLatin1StringView(name));
        EXPECT_EQ(readAll(copy), "shipped " + QByteArray(name));
        // The user can open a copy, change it and save it again.
        EXPECT_TRUE(QFile::permissions(copy) & QFileDevice::WriteOwner) << name;
    }
    // A second start copies nothing more.
    EXPECT_EQ(copySamplesInto(home), 0);
}
