#include "ownfile.h"

OwnFile& OwnFile::operator=(const QString& path) {
    mPath = path;
    mStamp = path.isEmpty() ? FileStamp() : keptStamp(path);
    // A file read or written before the last few others has no stamp left: as it is now.
    if (!path.isEmpty() && !mStamp.known) mStamp = stampOfFile(path);
    return *this;
}
