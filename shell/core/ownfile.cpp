#include "ownfile.h"

OwnFile& OwnFile::operator=(const QString& path) {
    mPath = path;
    mStamp = path.isEmpty() ? FileStamp() : keptStamp(path);
    // A file read or written before the last few others has no stamp left: as it is now.
    if (!path.isEmpty() && !mStamp.known) mStamp = stampOfFile(path);
    mTold = FileStamp();
    if (mOnChange) mOnChange();
    return *this;
}

bool OwnFile::takeChangeOnDisk() {
    if (mPath.isEmpty() || !mStamp.known) return false;
    const FileStamp now = stampOfFile(mPath);
    if (!now.known || now.sameBytes(mStamp)) return false;
    mTold = now;
    return true;
}

bool OwnFile::takeUntoldChange() {
    if (mPath.isEmpty() || !mStamp.known) return false;
    const FileStamp now = stampOfFile(mPath);
    if (!now.known || now.sameBytes(mStamp) || now.sameBytes(mTold)) return false;
    mTold = now;
    return true;
}
