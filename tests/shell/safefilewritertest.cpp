/*
 * Runs writeFileSafely through successes and failures and looks at what is on disk afterwards: the
 * new bytes or the old ones, and which other files lie beside them. Failures come from
 * WriteFaultInjection, which makes a chosen step fail, from SmallDisk, which is really full or
 * read-only, and from WriteKilledBeforeRename, which stops a save once its temporary file is
 * complete. Reasons are compared with the system's English error texts. The last tests cover
 * leftovers of ended processes and file names that are not valid UTF-8.
 */
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>

#include "datafile.h"
#include "filebytes.h"
#include "safefilewriter.h"
#include "smalldisk.h"

TEST(SafeFileWriter, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HOUSE.UMD"));
    EXPECT_TRUE(writeFileSafely(path, "first\r\n").ok);
    EXPECT_EQ(readAll(path), QByteArray("first\r\n"));

    // 0640 differs from the 0600 or 0644 a new file commonly gets, so finding it afterwards shows
    // that it was carried over from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const WriteOutcome second = writeFileSafely(path, "second\r\n");
    EXPECT_TRUE(second.ok);
    EXPECT_TRUE(second.reason.isEmpty());
    EXPECT_EQ(readAll(path), QByteArray("second\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The mask drops the file type bits, which st_mode holds as well.
    EXPECT_EQ(info.st_mode & 07777, 0640U);
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"HOUSE.UMD"});

    // Empty content is a valid save and makes a file of no bytes.
    const QString empty = dir.filePath(QStringLiteral("EMPTY.UMD"));
    EXPECT_TRUE(writeFileSafely(empty, QByteArray()).ok);
    EXPECT_TRUE(QFileInfo(empty).isFile());
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}

// Every step that can fail leaves the old file byte for byte and no temporary file.
TEST(SafeFileWriter, AFailedStepKeepsTheOldFileAndGivesTheSystemsReason) {
    struct Case {
        const char* name;
        WriteStep step;
        int error;
        // Which call of the step fails, counted from 1.
        int nth;
        const char* reason;
    };
    const Case cases[] = {
        {"first write", WriteStep::Write, ENOSPC, 1, "No space left on device"},
        {"write midway", WriteStep::Write, EIO, 3, "Input/output error"},
        {"sync", WriteStep::Sync, EIO, 1, "Input/output error"},
        {"flush", WriteStep::Flush, EDQUOT, 1, "Disk quota exceeded"},
        {"rename", WriteStep::Rename, EROFS, 1, "Read-only file system"},
    };
    // Five full pieces and 17 bytes over need more than three writes of a piece each, so a fault
    // at the third one strikes with part of the content already written.
    const QByteArray content(5 * kWritePieceBytes + 17, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Personal.ksp"));
        ASSERT_TRUE(writeBytes(path, "\"$\",0,\"old\"\r\n"));
        WriteOutcome outcome;
        int hits = 0;
        {
            WriteFaultInjection fault(c.step, c.error, c.nth);
            outcome = writeFileSafely(path, content);
            // The count is copied out because the fault ends with this block, and the save further
            // down has to run without it.
            hits = fault.hits();
        }
        // One hit proves that the step was reached and that the save gave up there without trying
        // it again.
        EXPECT_EQ(hits, 1);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.reason, QString::fromLatin1(c.reason));
        EXPECT_EQ(readAll(path), QByteArray("\"$\",0,\"old\"\r\n"));
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"Personal.ksp"});
        EXPECT_TRUE(writeFileSafely(path, content).ok) << "the fault outlived its scope";
        EXPECT_EQ(readAll(path), content);
    }
}

TEST(SafeFileWriter, RefusesTargetsThatAreNotRegularFiles) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("HOUSE.UMD"));
    ASSERT_TRUE(QDir().mkdir(folder));
    WriteOutcome outcome = writeFileSafely(folder, "x");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.reason, QStringLiteral("Is a directory"));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A link to a device or a pipe stays what it is; nothing is written through it.
    const QString device = dir.filePath(QStringLiteral("FULL.UMD"));
    // /dev/full can be opened but fails every write with "No space left on device", so the reason
    // expected below also shows that the target was refused before any write.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), device));
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // Opening a pipe for writing normally blocks until someone reads from it, so a save that tried
    // would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString pipeLink = dir.filePath(QStringLiteral("PIPE.ULD"));
    ASSERT_TRUE(QFile::link(pipe, pipeLink));
    for (const QString& path : {device, pipe, pipeLink}) {
        SCOPED_TRACE(path.toStdString());
        outcome = writeFileSafely(path, "x");
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.reason, QStringLiteral("Not a regular file"));
    }
    EXPECT_EQ(QFileInfo(device).symLinkTarget(), QStringLiteral("/dev/full"));
    EXPECT_EQ(QFileInfo(pipeLink).symLinkTarget(), pipe);
    struct stat info {};
    // With enough rights, a rename onto the link's target would have put a plain file in place of
    // the device.
    ASSERT_EQ(::stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    EXPECT_EQ(folderEntries(dir.path()),
              (QStringList{"FULL.UMD", "HOUSE.UMD", "PIPE.ULD", "pipe"}));
}

TEST(SafeFileWriter, ALinkToAFileStaysALinkToTheNewContent) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("data"))));
    const QString real = dir.filePath(QStringLiteral("data/HOUSE.UMD"));
    ASSERT_TRUE(writeBytes(real, "old"));
    const QString link = dir.filePath(QStringLiteral("LINK.UMD"));
    ASSERT_TRUE(QFile::link(real, link));
    // The new file has to be renamed over the link's target; renaming it over the link would turn
    // the link into a plain file and leave the real one with "old".
    ASSERT_TRUE(writeFileSafely(link, "new").ok);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(real), QByteArray("new"));
    EXPECT_EQ(folderEntries(dir.filePath(QStringLiteral("data"))), QStringList{"HOUSE.UMD"});
}

TEST(SafeFileWriter, NamesThatCannotBeCreatedGiveTheirReason) {
    QTemporaryDir dir;
    // A folder that does not exist is not created, 300 characters exceed the usual limit of 255
    // bytes for a name, and an empty path is reported like a file that is not there.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.filePath(QStringLiteral("none/HOUSE.UMD")), "No such file or directory"},
        {dir.filePath(QString(300, u'a') + QStringLiteral(".UMD")), "File name too long"},
        {QString(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        const WriteOutcome outcome = writeFileSafely(c.path, "x");
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.reason, QString::fromLatin1(c.reason));
    }
    EXPECT_TRUE(folderEntries(dir.path()).isEmpty());
}

TEST(SafeFileWriter, FailureTextPutsTheMessageFirstAndTheReasonUnderIt) {
    // Built by hand, so only the wording is tested and no file is touched.
    const WriteOutcome outcome{false, QStringLiteral("No space left on device")};
    EXPECT_EQ(writeFailureText(QStringLiteral("Bad Filename. Must be in the form MYFILE.UMD"),
                               QStringLiteral("/data/x.UMD"), outcome),
              QStringLiteral("Bad Filename. Must be in the form MYFILE.UMD\n"
                             "/data/x.UMD could not be written: No space left on device"));
}

TEST(SafeFileWriter, ARealFullDiskKeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << SmallDisk::kSkipNote;
    const QString path = disk.filePath(QStringLiteral("x.UMD"));
    ASSERT_TRUE(writeFileSafely(path, "old contents\r\n").ok);
    // The old file has to be written first, as there is no room for it afterwards.
    ASSERT_TRUE(disk.fill());
    const WriteOutcome outcome = writeFileSafely(path, QByteArray(20000, 'n'));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.reason, QStringLiteral("No space left on device"));
    EXPECT_EQ(readAll(path), QByteArray("old contents\r\n"));
    // Only the file that fills the disk stands beside the old one, so the failed save left no
    // temporary.
    EXPECT_EQ(folderEntries(disk.path()), (QStringList{"filler", "x.UMD"}));
}

TEST(SafeFileWriter, AReadOnlyDiskKeepsTheOldFile) {
    SmallDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << SmallDisk::kSkipNote;
    const QString path = disk.filePath(QStringLiteral("Personal.ksp"));
    ASSERT_TRUE(writeFileSafely(path, "old").ok);
    ASSERT_TRUE(disk.makeReadOnly());
    // Replacing an old file and creating a new one have to fail alike.
    for (const QString& target : {path, disk.filePath(QStringLiteral("new.ksp"))}) {
        const WriteOutcome outcome = writeFileSafely(target, "new");
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.reason, QStringLiteral("Read-only file system"));
    }
    EXPECT_EQ(readAll(path), QByteArray("old"));
}

namespace {

// The id of a process that has ended.
qint64 endedProcess() {
    const pid_t child = ::fork();
    // _exit skips the exit handlers and the flushing of buffers copied from the parent, which
    // could print test output twice.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // Once waited for, the child is no longer even a zombie, whose id would still count as
    // existing.
    return child;
}

QStringList hiddenEntries(const QString& folder) {
    // Temporary files start with a dot, so they are listed only with QDir::Hidden; folders are
    // left out.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The names of a folder as the system keeps them, whether they are UTF-8 or not.
QList<QByteArray> entryBytes(const QString& folder) {
    // Read with readdir because QDir would decode the names and lose bytes that are not UTF-8.
    QList<QByteArray> names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    // A folder that cannot be opened ends the loop at once and gives an empty list.
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..") names << name;
    }
    if (dir != nullptr) ::closedir(dir);
    return names;
}

}  // namespace

// A save killed between writing and renaming leaves its complete temporary; the next save
// into that folder removes it, and nothing else.
TEST(SafeFileWriter, TheNextSaveRemovesWhatAKilledSaveLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("HOME.BGT"));
    const QByteArray content(3 * kWritePieceBytes, 'b');
    ASSERT_TRUE(writeBytes(path, "old"));
    {
        // The save is made to look like that of a process that has ended, which is what lets the
        // next save treat its temporary as abandoned.
        WriteKilledBeforeRename killed(endedProcess());
        EXPECT_FALSE(writeFileSafely(path, content).ok);
    }
    EXPECT_EQ(readAll(path), QByteArray("old"));
    QStringList left = hiddenEntries(dir.path());
    left.removeAll(QStringLiteral("HOME.BGT"));
    ASSERT_EQ(left.size(), 1);
    // The full size shows that the save stopped after writing, not midway.
    EXPECT_EQ(QFileInfo(dir.filePath(left[0])).size(), content.size());

    // Files of a save still running (its process is alive) or of another program stay.
    const QString running = QStringLiteral(".kestrova-00000000-%1-ab.tmp").arg(::getppid());
    const QStringList others = {QStringLiteral(".kestrova-mine.tmp"), QStringLiteral("notes.tmp"),
                                running};
    for (const QString& name : others) ASSERT_TRUE(writeBytes(dir.filePath(name), "x"));
    // Fields are split at the hyphens: in ".kestrova-00000000-42-ab.tmp" field 0 is ".kestrova"
    // and field 1 is "00000000".
    const QString host = left[0].section(u'-', 1, 1);
    // This name has the same host field as the leftover, so only the living process, here the
    // test's parent, keeps it from being removed.
    const QString alive = QStringLiteral(".kestrova-%1-%2-cd.tmp").arg(host).arg(::getppid());
    ASSERT_TRUE(writeBytes(dir.filePath(alive), "x"));

    // Another file name is saved on purpose: the clearing covers the folder, not just leftovers of
    // the same target.
    EXPECT_TRUE(writeFileSafely(dir.filePath(QStringLiteral("OTHER.BGT")), "new").ok);
    QStringList expected = others;
    expected << alive << QStringLiteral("HOME.BGT") << QStringLiteral("OTHER.BGT");
    // Both lists are sorted the same way, since QDir's own order may treat case and dots
    // differently.
    expected.sort();
    QStringList now = hiddenEntries(dir.path());
    now.sort();
    EXPECT_EQ(now, expected);
}

// A name that is not UTF-8 is shown with a replacement character, and still names its file
// for reading and for saving; a name that matches no file says so, not "does not exist".
TEST(SafeFileWriter, ANameThatIsNotUtf8IsReadAndWrittenByItsBytes) {
    QTemporaryDir dir;
    // The byte E9 opens a three-byte sequence in UTF-8, which the dot cannot continue, so the name
    // is invalid.
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/caf\xE9.BGT";
    const QString shown = QFile::decodeName(bytes);
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));
    // Created through the system call, because encoding the shown name again would give other
    // bytes.
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "0\r\n0\r\n", 6), 6);
    ::close(fd);

    const DataFileBytes read = readDataFile(shown);
    ASSERT_TRUE(read.bytes) << read.reason.toStdString();
    EXPECT_EQ(*read.bytes, QByteArray("0\r\n0\r\n"));
    EXPECT_TRUE(writeFileSafely(shown, "1\r\n").ok);
    // A save under the encoded form of the shown name would have left a second file here.
    EXPECT_EQ(entryBytes(dir.path()), QList<QByteArray>{"caf\xE9.BGT"});
    EXPECT_EQ(*readDataFile(shown).bytes, QByteArray("1\r\n"));

    // The folder holds only the caf file, so this replacement character has nothing to stand for.
    const DataFileBytes missing = readDataFile(dir.path() + QStringLiteral("/na\uFFFDve.BGT"));
    EXPECT_FALSE(missing.bytes);
    EXPECT_TRUE(missing.reason.startsWith(QStringLiteral("no single file has this name")));
}
