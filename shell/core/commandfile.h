#pragma once

#include <QString>
#include <QStringList>

// The file a command names: the first of `args` that is neither an option nor the value
// of one (every option but --help takes a value); empty when there is none.
QString commandFileName(const QStringList& args);

// True when `path` ends in `.extension`, in any mix of cases.
bool hasFileExtension(const QString& path, const QString& extension);
