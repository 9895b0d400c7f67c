#pragma once

#include <QString>

// The data-file kinds the file dialog offers.
constexpr int kFileKindBudget = 1;
constexpr int kFileKindNetWorth = 2;
constexpr int kFileKindMortgage = 3;
constexpr int kFileKindLoan = 4;

struct FileKindInfo {
    int kind;
    QString pattern;      // file list pattern, e.g. "*.bgt"
    QString typeCaption;  // e.g. "Budget Database (*.bgt)"
    QString extension;    // required extension in upper case, e.g. ".BGT"
    QString refusal;      // text shown for another extension, e.g. "Must use .BGT"
};

// The row of `kind` (1 to 4), or nullptr for any other number.
const FileKindInfo* fileKindInfo(int kind);

// The kind (1 to 4) a file named from outside the program belongs to by the extension
// of its name (after the last "."), in any letter case; 0 for any other name.
int fileKindOfPath(const QString& path);

// The extension of a typed name: everything from its first "." on, in upper case
// (empty without a "."). A "." in a directory part therefore counts too.
QString typedExtension(const QString& name);
// True when `name` ends in the kind's extension by the rule above.
bool hasRequiredExtension(const FileKindInfo& info, const QString& name);
// The file name `name` (no folder) as the kind stores it: a name without any "." gets the
// kind's ending in small letters ("MyHouse" becomes "MyHouse.umd"); any other name is
// kept as typed. Empty when the result does not end in the kind's extension.
QString completedName(const FileKindInfo& info, const QString& name);

// The kind's name filter for a file dialog that matches its patterns in the letter case
// given (some desktops' dialogs do): the type caption with the pattern in capitals added,
// "Budget Database (*.bgt *.BGT)".
QString bothCasesNameFilter(const FileKindInfo& info);

// True when `name` matches one of the ";"-separated wildcard patterns ("*", "?"),
// without regard to case; "*.*" matches every name.
bool matchesPattern(const QString& name, const QString& pattern);
// True when a name holds a wildcard ("*" or "?"); such a name is not created as a file.
bool isBadSaveName(const QString& name);
