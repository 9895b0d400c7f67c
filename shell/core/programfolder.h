#pragma once

#include <QString>
#include <QStringList>

// The program's own folder, where the settings file lives: `explicitHome` when it is
// given (created when missing), else the executable's folder when it can be used as
// one, or else the per-user data folder (an installed program). That folder is created
// on the first start with copies of the samples, so that the file dialog, which opens
// in the program's folder, lists them there too.
QString programFolder(const QString& explicitHome = QString());
// Why the settings file cannot be kept in `folder` ("Permission denied", "it is a file,
// not a folder", ...); empty when it can.
QString folderUnusableReason(const QString& folder);
// The line said at start when the folder of --home cannot be used.
QString unusableHomeText(const QString& folder, const QString& reason);

// Whether the executable's folder `folder` serves as the program's folder: it can be
// written and the help file lies beside the program (a build tree or an unpacked
// copy). An installed program's bin folder holds no help file, and is not used even
// when it can be written, as it can by an administrator.
bool isProgramFolder(const QString& folder);

// The sample files shipped with the program, one of each data-file kind.
QStringList sampleFileNames();
// Copies each sample that the folders of programDataFolders() hold into `folder`,
// keeping any file of that name already there; the number copied.
int copySamplesInto(const QString& folder);

// The folders that may hold the files shipped with the program (the help file and the
// samples), in the order they are searched: the executable's folder (a build tree or
// an unpacked copy), then share/kestrova beside the executable's bin folder (an
// installed tree, wherever its prefix), then share/kestrova in the system's data
// folders.
QStringList programDataFolders();
// The first readable regular file called `name` in `firstFolder` (when not empty) or one
// of programDataFolders(); empty when there is none.
QString findProgramDataFile(const QString& name, const QString& firstFolder = QString());
