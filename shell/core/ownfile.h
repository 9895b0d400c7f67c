#pragma once

#include <QString>
#include <functional>

#include "filestamp.h"

// The file a planner window last opened or saved, as a full path, with the stamp of the
// bytes the window read from it or wrote to it. Assigned the path right after the read or
// the save, it takes that stamp from the reader or the writer, so that a later save can
// tell a change someone else made on disk meanwhile (another running copy, another
// window) from the window's own last save. It reads as its path wherever a path is meant.
class OwnFile {
public:
    OwnFile() = default;
    OwnFile& operator=(const QString& path);

    const QString& path() const { return mPath; }
    operator const QString&() const { return mPath; }  // NOLINT: reads as the path
    bool isEmpty() const { return mPath.isEmpty(); }
    // Whether the file on disk holds other bytes than the window read or wrote. When it
    // does, the user is about to be told: the change counts as told.
    bool takeChangeOnDisk();
    // Whether it holds other bytes than those and than the ones the user was last told
    // about; when it does, that change counts as told, so that each change is said once.
    bool takeUntoldChange();

    // Called after every assignment (the window watches the new file).
    void setOnChange(std::function<void()> onChange) { mOnChange = std::move(onChange); }

private:
    QString mPath;
    FileStamp mStamp;
    FileStamp mTold;
    std::function<void()> mOnChange;
};
