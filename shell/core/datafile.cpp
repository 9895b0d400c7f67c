/*
 * Reads small text data files in stages: whole bytes, then lines, then comma-separated fields,
 * then numbers. Each stage reports failure through its return value, so a caller can stop at the
 * first one that refuses its input.
 */
#include "datafile.h"

#include <QFile>
#include <QFileInfo>

DataFileBytes readDataFile(const QString& path, qint64 maxBytes) {
    DataFileBytes read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.reason = QStringLiteral("the file does not exist");
    } else if (!info.isFile()) {
        read.reason = QStringLiteral("not a regular file");
    } else if (info.size() > maxBytes) {
        read.reason = QStringLiteral("the file is too large");
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            read.reason = file.errorString();
            return read;
        }
        // One byte more than allowed tells a file that grew since it was looked at.
        QByteArray bytes = file.read(maxBytes + 1);
        if (file.error() != QFileDevice::NoError) {
            read.reason = file.errorString();
        } else if (bytes.size() > maxBytes) {
            read.reason = QStringLiteral("the file is too large");
        } else {
            read.bytes = std::move(bytes);
        }
    }
    return read;
}

std::optional<QStringList> dataFileLines(const QByteArray& bytes) {
    // Checked on the raw bytes, before any decoding or splitting.
    if (bytes.contains('\0')) return std::nullopt;
    // Text that ends in a line feed gives one more, empty line: "a\n" becomes "a" and "".
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    return lines;
}

// Each pass starts at a field's first character and ends on its comma or at the end of the line. A
// quoted field may hold commas, but a quote inside it cannot be escaped.
bool splitDataFields(const QString& line, std::vector<DataField>& fields) {
    fields.clear();
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (true) {
        while (i < size && line[i] == u' ') ++i;
        DataField field;
        if (i < size && line[i] == u'"') {
            const qsizetype close = line.indexOf(u'"', i + 1);
            if (close < 0) return false;
            field.quoted = true;
            field.text = line.mid(i + 1, close - i - 1);
            i = close + 1;
            while (i < size && line[i] == u' ') ++i;
            if (i < size && line[i] != u',') return false;
        } else {
            const qsizetype comma = line.indexOf(u',', i);
            const qsizetype end = comma < 0 ? size : comma;
            field.text = line.mid(i, end - i).trimmed();
            i = end;
        }
        fields.push_back(field);
        // A trailing comma does not stop here: for "a," the index is 1 and the size 2, so another
        // pass adds an empty second field.
        if (i >= size) return true;
        ++i;  // the comma
    }
}

bool readDataNumber(const DataField& field, Money* out) {
    if (field.quoted || field.text.isEmpty()) return false;
    const QChar first = field.text[0];
    // Turns away a leading sign before Money::parse sees it.
    if (!first.isDigit() && first != u'.') return false;
    return Money::parse(field.text, out);
}
