#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The file `name` that the build put beside the program (its help and samples).
inline QString besideProgram(const char* name) {
    return QFileInfo(QStringLiteral(KESTROVA_EXECUTABLE)).dir().filePath(QLatin1StringView(name));
}
