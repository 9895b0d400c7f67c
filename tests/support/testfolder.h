#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A folder of a test's own, removed after it, with its files read and written directly.
class TestFolder {
protected:
    bool folderIsValid() const { return mDir.isValid(); }
    QString dirPath() const { return mDir.path(); }
    // The folder as the file window takes it: native separators and one at the end.
    QString folder() const { return QDir::toNativeSeparators(mDir.path()) + QDir::separator(); }
    QString path(const QString& name) const { return mDir.filePath(name); }
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir mDir;
};
