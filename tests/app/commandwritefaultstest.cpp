/*
 * Checks that a failed save by a command leaves the old file whole and reports the reason. One
 * table gives each command as a function with a builder for its arguments, and both tests walk it:
 * one makes a good file and then repeats the command under each arranged fault, the other writes
 * all the files to a small disk, fills it and writes again. The fixture supplies sample inputs, an
 * output folder and the chart writer. Either test needs a first, successful write, as its bytes
 * are what later checks compare with.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "budgetcommand.h"
#include "chartimage.h"
#include "chartoptions.h"
#include "commandrun.h"
#include "filebytes.h"
#include "mortgagecommand.h"
#include "networthcommand.h"
#include "savefaults.h"
#include "savingscommand.h"
#include "smalldisk.h"

namespace {

// A command of the command line that writes a file, and how it is told where.
struct CommandWrite {
    const char* what;
    CommandFunction command;
    // A bare file name, joined to a folder by each test. It must differ from the other entries'
    // names, since the full disk test puts all of them in one folder.
    const char* target;
    // Called anew for each run with the folder of the samples and the full target path; entries
    // that read no sample ignore the first.
    std::function<QStringList(const QString& inputs, const QString& target)> args;
};

QString sample(const QString& inputs, const char* name) {
    return QDir(inputs).filePath(QLatin1StringView(name));
}

// Every file the command line writes: data files, PDF printouts of every planner, charts.
const std::vector<CommandWrite>& commandWrites() {
    static const std::vector<CommandWrite> writes = {
        {"mortgage --save", runMortgageCommand, "HOUSE.UMD",
         [](const QString&, const QString& t) {
             return QStringList{"--principal", "5000", "--save", t};
         }},
        {"mortgage --loan --save", runMortgageCommand, "CAR.ULD",
         [](const QString&, const QString& t) {
             return QStringList{"--loan", "--save", t};
         }},
        {"mortgage --pdf", runMortgageCommand, "HOUSE.pdf",
         [](const QString&, const QString& t) {
             return QStringList{"--all", "--pdf", t};
         }},
        {"print .ULD --pdf", runPrintCommand, "LOAN.pdf",
         [](const QString& in, const QString& t) {
             return QStringList{sample(in, "Sample.ULD"), "--pdf", t};
         }},
        {"print .BGT --pdf", runBudgetPrintCommand, "BUDGET.pdf",
         [](const QString& in, const QString& t) {
             return QStringList{sample(in, "Sample.BGT"), "--pdf", t};
         }},
        {"print .NWS --pdf", runNetWorthPrintCommand, "WORTH.pdf",
         [](const QString& in, const QString& t) {
             return QStringList{sample(in, "NetSampl.NWS"), "--pdf", t};
         }},
        {"savings --pdf", runSavingsCommand, "GROWTH.pdf",
         [](const QString&, const QString& t) {
             return QStringList{"--pdf", t};
         }},
        {"savings --chart", runSavingsCommand, "GROWTH.png",
         [](const QString&, const QString& t) {
             return QStringList{"--chart", t};
         }},
        {"mortgage --chart", runMortgageCommand, "HOUSE.png",
         [](const QString&, const QString& t) {
             return QStringList{"--chart", t};
         }},
    };
    return writes;
}

class CommandWriteFaults : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(inputs.isValid() && output.isValid());
        for (const char* name : {"Sample.ULD", "Sample.BGT", "NetSampl.NWS"}) {
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(KESTROVA_RESOURCES "/") + QLatin1StringView(name),
                            sample(inputs.path(), name)))
                << name;
        }
        // The writer is set outside the fixture and would outlast it, so TearDown puts an empty
        // one back.
        setChartWriter(writeChartImage);
    }
    void TearDown() override { setChartWriter({}); }

    QTemporaryDir inputs;
    QTemporaryDir output;
};

}  // namespace

// Each file the command line writes, under every way a save can fail: exit 1, the file and
// the system's reason on the last line of stderr, and the old file (or the directory in
// its place) as it was, with nothing left beside it.
TEST_F(CommandWriteFaults, EveryWriteKeepsTheOldFileAndSaysWhy) {
    for (const CommandWrite& write : commandWrites()) {
        const QString target = QDir(output.path()).filePath(QLatin1StringView(write.target));
        // The command works when nothing fails.
        const CommandRun done = runCommand(write.command, write.args(inputs.path(), target));
        ASSERT_EQ(done.exitCode, 0) << write.what << ": " << done.err.toStdString();
        const QByteArray old = readAll(target);
        // With an empty old file, a save that truncated it would go unnoticed.
        ASSERT_FALSE(old.isEmpty()) << write.what;

        for (const SaveFault& fault : saveFaults()) {
            SCOPED_TRACE(std::string(write.what) + ": " + fault.what);
            // Here a directory takes the target's name, so the save meets something other than a
            // file in its place.
            if (fault.atDirectory()) {
                ASSERT_TRUE(QFile::remove(target));
                ASSERT_TRUE(QDir().mkdir(target));
            }
            // Declared outside the block so that the result outlives the arranged fault, whose
            // life ends with the block, before the folder is looked at.
            CommandRun run;
            {
                const ArrangedSaveFault arranged(fault, output.path());
                ASSERT_TRUE(arranged.ready()) << "the folder could not be made read-only";
                run = runCommand(write.command, write.args(inputs.path(), target));
            }
            EXPECT_EQ(run.exitCode, 1);
            // A closing newline would otherwise leave an empty last part, and lines.back() would
            // be that instead of the message.
            const QStringList lines = run.err.split(u'\n', Qt::SkipEmptyParts);
            ASSERT_FALSE(lines.isEmpty());
            EXPECT_TRUE(fault.explains(lines.back(), target)) << run.err.toStdString();
            // A temporary file left by the failed save would show here as a second entry.
            EXPECT_EQ(folderEntries(output.path()), QStringList{QLatin1StringView(write.target)});
            if (fault.atDirectory()) {
                EXPECT_TRUE(QFileInfo(target).isDir());
                // rmdir takes only an empty directory, so this also shows that nothing was written
                // into it. The old bytes then go back for the next fault.
                ASSERT_TRUE(QDir().rmdir(target));
                ASSERT_TRUE(writeBytes(target, old));
            } else {
                EXPECT_EQ(readAll(target), old);
            }
        }
        // The next command's folder check expects its own file alone.
        ASSERT_TRUE(QFile::remove(target));
    }
}

// The same writes onto a real disk that is full, where one can be mounted: the old files
// stay and a new one is not left behind at all.
TEST_F(CommandWriteFaults, ARealFullDiskKeepsEveryOldFile) {
    // These 524,288 bytes have to hold the files of all the commands together before the rest is
    // filled.
    SmallDisk disk(512 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << SmallDisk::kSkipNote;
    std::vector<std::pair<QString, QByteArray>> kept;
    for (const CommandWrite& write : commandWrites()) {
        const QString target = disk.filePath(QLatin1StringView(write.target));
        const CommandRun done = runCommand(write.command, write.args(inputs.path(), target));
        ASSERT_EQ(done.exitCode, 0) << write.what << ": " << done.err.toStdString();
        kept.emplace_back(target, readAll(target));
    }
    ASSERT_TRUE(disk.fill());
    for (const CommandWrite& write : commandWrites()) {
        SCOPED_TRACE(write.what);
        const QString target = disk.filePath(QLatin1StringView(write.target));
        const CommandRun run = runCommand(write.command, write.args(inputs.path(), target));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.endsWith(QStringLiteral(": No space left on device\n")))
            << run.err.toStdString();
        // A name with no old file behind it: the failed save must leave nothing there, not even an
        // empty file.
        const QString fresh =
            disk.filePath(QStringLiteral("NEW-") + QLatin1StringView(write.target));
        EXPECT_EQ(runCommand(write.command, write.args(inputs.path(), fresh)).exitCode, 1);
        EXPECT_FALSE(QFileInfo::exists(fresh));
    }
    // Compared after the last failed write, so damage done by one command to another's file shows
    // too.
    for (const auto& [path, bytes] : kept) EXPECT_EQ(readAll(path), bytes) << path.toStdString();
    QStringList names = {QStringLiteral("filler")};
    for (const CommandWrite& write : commandWrites()) names << QLatin1StringView(write.target);
    // Case-sensitive order puts capitals first, so `filler` comes last; the comparison below
    // depends on the order as well as the names.
    names.sort(Qt::CaseSensitive);
    EXPECT_EQ(folderEntries(disk.path()), names);
}
