/*
 * Builds the text for a failed read, the general message above a line naming the file and its
 * fault.
 */
#include "readfailure.h"

#include <QDir>

#include "messages.h"

QString readFailureLine(const QString& path, const QString& fault) {
    return QStringLiteral("%1 could not be read: %2").arg(QDir::toNativeSeparators(path), fault);
}

QString readFailureText(const QString& path, const QString& fault) {
    return messageText(kMsgFileNotFound) + u'\n' + readFailureLine(path, fault);
}
