#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "money.h"
#include "safefilewriter.h"

// The largest data file any reader takes: nothing bigger is a file of this program.
constexpr qint64 kDataFileMaxBytes = 1024 * 1024;

// What reading a file gives: its bytes, or nothing and the reason.
struct DataFileBytes {
    std::optional<QByteArray> bytes;
    QString reason;
};

// Reads a regular file of at most `maxBytes` whole. A directory, a device or a pipe is
// refused before it is opened (reading one could hang), and so is a bigger file.
DataFileBytes readDataFile(const QString& path, qint64 maxBytes = kDataFileMaxBytes);
// Writes a data file through the safe writer. Like a read, a save that went through keeps
// the stamp of the bytes, so that the window can tell a later change someone else made.
WriteOutcome writeDataFile(const QString& path, const QByteArray& bytes);

// The lines of a data file's text (UTF-8), each without its CR LF or LF; a NUL byte,
// which no text file holds, gives no lines at all.
std::optional<QStringList> dataFileLines(const QByteArray& bytes);

// One comma-separated field of a data-file line: a text in double quotes, or an unquoted
// text (a number, or empty) with the blanks around it taken off.
struct DataField {
    bool quoted = false;
    QString text;
};

// Splits a line into its fields; false when a quote is not closed or something other than
// blanks follows a closing quote. An empty line is one empty field.
bool splitDataFields(const QString& line, std::vector<DataField>& fields);

// An unquoted non-negative number ("12", "0.5", ".5"); decimals past the fourth are cut.
bool readDataNumber(const DataField& field, Money* out);
