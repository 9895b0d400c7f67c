#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <vector>

#include "lockedfolder.h"
#include "safefilewriter.h"

// The ways a save can fail, shared by the save tests of every planner. Each save replaces
// an existing file in a folder of the test's own, or is pointed at a directory there.
struct SaveFault {
    enum class Target { ExistingFile, Directory };

    const char* what;
    Target target = Target::ExistingFile;
    std::optional<WriteStep> step;  // through the writer's hook
    int error = 0;
    bool lockFolder = false;  // the folder made unwritable for real
    QStringList reasons;      // the failure line ends with one of them

    bool atDirectory() const { return target == Target::Directory; }
    // True when `line` is one of the reasons, as under a planner's message that `path`
    // could not be saved.
    bool isReason(const QString& line) const { return reasons.contains(line); }
    // True when `line` names `path` and ends with one of the reasons.
    bool explains(const QString& line, const QString& path) const {
        const QString start =
            QDir::toNativeSeparators(path) + QStringLiteral(" could not be written: ");
        return std::any_of(reasons.begin(), reasons.end(),
                           [&](const QString& reason) { return line.endsWith(start + reason); });
    }
};

inline const std::vector<SaveFault>& saveFaults() {
    using T = SaveFault::Target;
    static const std::vector<SaveFault> faults = {
        {"a folder that cannot be written",
         T::ExistingFile,
         std::nullopt,
         0,
         true,
         {QStringLiteral("Operation not permitted"), QStringLiteral("Permission denied")}},
        {"a directory as target",
         T::Directory,
         std::nullopt,
         0,
         false,
         {QStringLiteral("Is a directory")}},
        // The hook's failing write stores half its piece first: the disk fills midway.
        {"a full disk",
         T::ExistingFile,
         WriteStep::Write,
         ENOSPC,
         false,
         {QStringLiteral("No space left on device")}},
        {"a write failing midway",
         T::ExistingFile,
         WriteStep::Write,
         EIO,
         false,
         {QStringLiteral("Input/output error")}},
        {"a failing sync",
         T::ExistingFile,
         WriteStep::Sync,
         EIO,
         false,
         {QStringLiteral("Input/output error")}},
        {"a failing close",
         T::ExistingFile,
         WriteStep::Flush,
         EDQUOT,
         false,
         {QStringLiteral("Disk quota exceeded")}},
        {"a read-only disk at the rename",
         T::ExistingFile,
         WriteStep::Rename,
         EROFS,
         false,
         {QStringLiteral("Read-only file system")}},
    };
    return faults;
}

// Holds a fault in place for the length of one save into `folder`.
class ArrangedSaveFault {
public:
    ArrangedSaveFault(const SaveFault& fault, const QString& folder) {
        if (fault.step)
            mInjection = std::make_unique<WriteFaultInjection>(*fault.step, fault.error);
        if (fault.lockFolder) mLock = std::make_unique<LockedFolder>(folder);
    }
    // False when the folder could not be made unwritable.
    bool ready() const { return !mLock || mLock->locked(); }

private:
    std::unique_ptr<WriteFaultInjection> mInjection;
    std::unique_ptr<LockedFolder> mLock;
};
