/*
 * Picks the file name out of a command's arguments and compares file extensions.
 */
#include "commandfile.h"

#include <QFileInfo>

QString commandFileName(const QStringList& args) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        // A lone "-" counts as a file name, not as an option.
        if (!word.startsWith(u'-') || word.size() == 1) return word;
        if (word != QStringLiteral("--help")) ++i;  // its value
    }
    return {};
}

bool hasFileExtension(const QString& path, const QString& extension) {
    return QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0;
}
