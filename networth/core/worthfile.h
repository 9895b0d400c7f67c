#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "safefilewriter.h"
#include "worthsheet.h"

// What reading a net worth (.NWS) file gives: the sheets as the file holds them (not yet
// calculated), or nothing and the reason.
struct WorthFileRead {
    std::optional<NetWorthStatement> statement;
    QString reason;
};

// Checks a whole file's text: the counts line, then 31 lines of asset name, asset value,
// liability name and liability value. Refused are fewer lines or fields, text where a
// value goes, a value of 10^12 or more or with more than two decimals, and anything else
// the window could not have written.
WorthFileRead parseWorthFile(const QByteArray& bytes);
// Reads a regular file of at most 1 MiB and checks it all.
WorthFileRead readWorthFile(const QString& path);

// Open as the window does it: the file read and checked whole, then calculated. Nothing
// and the reason when the file cannot be read or is not a net worth file.
std::optional<NetWorthStatement> openWorthStatement(const QString& path, QString* reason = nullptr);

// The file text: the counts of the last calculation, then rows 1 to 31 of both sheets as
// they stand; names in double quotes, no name and no value as nothing, CR LF line ends.
QByteArray formatWorthFile(const NetWorthStatement& statement);
// Writes the file through the safe writer, so that it replaces `path` only when it is
// complete; a name holding "*" or "?" is refused.
WriteOutcome writeWorthFile(const QString& path, const NetWorthStatement& statement);
