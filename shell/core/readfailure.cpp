#include "readfailure.h"

#include <QDir>

QString readFailureLine(const QString& path, const QString& fault) {
    return QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), fault);
}
