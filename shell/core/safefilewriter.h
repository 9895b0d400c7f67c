#pragma once

#include <QByteArray>
#include <QString>

// What a save gave: done, or not done and the system's reason ("No space left on
// device", "Read-only file system", "Is a directory", ...).
struct WriteOutcome {
    bool ok = false;
    QString reason;
};

// Every file the program writes goes through here. The whole content goes to a temporary
// file in the target's folder; every write is checked, the file is synced and closed, and
// only then renamed over the target, so the target is either the old file byte for byte
// or the new one. The temporary has no name until just before the rename where the file
// system allows it; otherwise, and for that last moment, its name holds the process, so
// that a temporary left by a killed program is told from one still being written and
// removed by the next save into its folder. A target that exists and is not a regular file (after
// following links: a directory, a device, a pipe) is refused, and so is a file the user may not
// write. A symbolic link to a regular file stays a link: the file it points to is replaced. On any
// failure the temporary file is removed.
WriteOutcome writeFileSafely(const QString& path, const QByteArray& bytes);

// Removes from `folder` the temporary files of saves whose program was killed before it
// could rename them (never a file of a save still running, nor one the program did not
// make); the number removed.
int removeLeftOverTemporaries(const QString& folder);

// The second line of a failed save's message: the file and the system's reason.
QString writeFailureLine(const QString& path, const WriteOutcome& outcome);
// The catalogue's message, then the failure line under it.
QString writeFailureText(const QString& message, const QString& path, const WriteOutcome& outcome);

// The steps of a save a test can make fail.
enum class WriteStep { Write, Sync, Flush, Rename };

// While alive, every save fails at `step` with the system error `error` (an errno value);
// for WriteStep::Write at the `nth` write of each save (counted from 1; content is written
// in pieces of kWritePieceBytes), which stores half its piece before it fails, so the
// temporary file is left part written. Only for tests; one at a time.
class WriteFaultInjection {
public:
    explicit WriteFaultInjection(WriteStep step, int error, int nth = 1);
    ~WriteFaultInjection();
    WriteFaultInjection(const WriteFaultInjection&) = delete;
    WriteFaultInjection& operator=(const WriteFaultInjection&) = delete;

    // Saves that reached the failing step since this fault was set.
    int hits() const;
};

// While alive, every save stops where a kill just before the rename would stop it: the
// complete temporary file stays, named as one of process `owner`, and the save fails.
// Only for tests; one at a time.
class WriteKilledBeforeRename {
public:
    explicit WriteKilledBeforeRename(qint64 owner);
    ~WriteKilledBeforeRename();
    WriteKilledBeforeRename(const WriteKilledBeforeRename&) = delete;
    WriteKilledBeforeRename& operator=(const WriteKilledBeforeRename&) = delete;
};

// The size of one write of a save.
inline constexpr qsizetype kWritePieceBytes = 4096;
