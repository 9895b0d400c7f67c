/*
 * Reads, checks and writes net worth files. Reading goes from the bytes to lines, then to fields,
 * then to rows, and the first thing that does not fit ends it with a reason, so a caller gets a
 * whole statement or none. parseWorthFile() keeps the counts and sums as the file states them;
 * openWorthStatement() adds the calculation that works them out afresh. Writing turns the rows
 * back into the same layout, one line for both sides.
 */
#include "worthfile.h"

#include <QFileInfo>
#include <vector>

#include "datafile.h"
#include "filekinds.h"
#include "worthcalculation.h"

namespace {

// A value the window can hold: below 10^12, two decimals at most. Sub Total rows carry
// sums of up to 30 such values; the calculation recomputes them.
const Money kValueLimit = Money::fromInt(1'000'000'000'000);
// 30 rows, each below 10^12, add up to less than 30 * 10^12.
const Money kSubTotalLimit = Money::fromInt(30'000'000'000'000);

WorthFileRead failure(const QString& reason) {
    WorthFileRead read;
    read.reason = reason;
    return read;
}

// Accepts a whole number up to kWorthRows. The remainder of the units by the scale is the
// fraction, so a count such as 2.5 is refused.
bool readCount(const DataField& field, int* out) {
    Money value;
    if (!readDataNumber(field, &value) || value.units() % Money::kScale != 0) return false;
    if (value > Money::fromInt(kWorthRows)) return false;
    *out = static_cast<int>(value.wholePart());
    return true;
}

// A name field: a text in double quotes (no control characters), or nothing.
bool readName(const DataField& field, std::optional<QString>* out) {
    // The quotes tell an empty name from no name: "" gives a name of no characters, a bare empty
    // field gives none, and bare text is refused.
    if (!field.quoted) {
        if (!field.text.isEmpty()) return false;
        out->reset();
        return true;
    }
    for (const QChar c : field.text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    }
    *out = field.text;
    return true;
}

// A value field: a number of at most two decimals below `limit`, or nothing.
bool readValue(const DataField& field, const Money& limit, std::optional<Money>* out) {
    // Only an unquoted empty field means no value; a quoted one goes on to the number check.
    if (!field.quoted && field.text.isEmpty()) {
        out->reset();
        return true;
    }
    // The decimals are counted in the text, not in the number: "12.345" has 6 - 2 - 1 = 3 and is
    // refused, and so is "12.500", although it equals 12.5.
    const qsizetype point = field.text.indexOf(u'.');
    if (point >= 0 && field.text.size() - point - 1 > 2) return false;
    Money value;
    if (!readDataNumber(field, &value) || value >= limit) return false;
    *out = value;
    return true;
}

// The name has to be read first, because it decides which limit applies to the value.
bool readSide(const DataField& name, const DataField& value, WorthRow* row) {
    if (!readName(name, &row->name)) return false;
    const bool subTotal = row->name && isSubTotalName(*row->name);
    return readValue(value, subTotal ? kSubTotalLimit : kValueLimit, &row->value);
}

// No name becomes an empty field and an empty name becomes "", the two forms that readName() tells
// apart.
QString nameField(const std::optional<QString>& name) {
    return name ? u'"' + *name + u'"' : QString();
}

QString valueField(const std::optional<Money>& value) {
    return value ? value->toPlainString() : QString();
}

}  // namespace

WorthFileRead parseWorthFile(const QByteArray& bytes) {
    // The size is checked before the bytes are decoded, so an oversized file costs no further
    // work.
    if (bytes.size() > kDataFileMaxBytes) return failure(QStringLiteral("the file is too large"));
    std::optional<QStringList> text = dataFileLines(bytes);
    if (!text) return failure(QStringLiteral("the file is not text"));
    // Blank lines at the end are taken off before counting, so extra line ends after the last row
    // do not make the file too long.
    QStringList& lines = *text;
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty()) lines.removeLast();
    if (lines.size() < kWorthFileRows + 1) {
        return failure(QStringLiteral("the file has fewer than %1 lines").arg(kWorthFileRows + 1));
    }
    if (lines.size() > kWorthFileRows + 1) {
        return failure(QStringLiteral("the file has more than %1 lines").arg(kWorthFileRows + 1));
    }

    NetWorthStatement statement;
    std::vector<DataField> f;
    // The field count is tested before f[0] and f[1] are used; the order of these conditions keeps
    // the indexing within bounds.
    if (!splitDataFields(lines[0], f) || f.size() != 2 ||
        !readCount(f[0], &statement.assets.count) ||
        !readCount(f[1], &statement.liabilities.count)) {
        return failure(QStringLiteral("line 1 does not hold the two row counts"));
    }
    for (int number = 1; number <= kWorthFileRows; ++number) {
        const auto bad = [number] {
            return failure(QStringLiteral("line %1 is wrong").arg(number + 1));
        };
        if (!splitDataFields(lines[number], f) || f.size() != 4) return bad();
        WorthRow& asset = statement.assets.row(number);
        WorthRow& liability = statement.liabilities.row(number);
        if (!readSide(f[0], f[1], &asset) || !readSide(f[2], f[3], &liability)) return bad();
        // Row 31 is never typed into.
        if (number == kWorthFileRows && !(asset.isEmpty() && liability.isEmpty())) return bad();
    }
    // The statement is handed over only now, after every row has passed; the earlier returns carry
    // just a reason.
    WorthFileRead read;
    read.statement = statement;
    return read;
}

WorthFileRead readWorthFile(const QString& path) {
    const DataFileBytes read = readDataFile(path);
    if (!read.bytes) return failure(read.reason);
    return parseWorthFile(*read.bytes);
}

// `reason` may be null and is written only on failure.
std::optional<NetWorthStatement> openWorthStatement(const QString& path, QString* reason) {
    WorthFileRead read = readWorthFile(path);
    if (!read.statement) {
        if (reason != nullptr) *reason = read.reason;
        return std::nullopt;
    }
    return calculateWorth(*read.statement);
}

// The counts are written as stored, so they match the rows only if the statement was calculated
// after its last change.
QByteArray formatWorthFile(const NetWorthStatement& statement) {
    QString text =
        QStringLiteral("%1,%2\r\n").arg(statement.assets.count).arg(statement.liabilities.count);
    for (int number = 1; number <= kWorthFileRows; ++number) {
        const WorthRow& asset = statement.assets.row(number);
        const WorthRow& liability = statement.liabilities.row(number);
        text += nameField(asset.name) + u',' + valueField(asset.value) + u',' +
                nameField(liability.name) + u',' + valueField(liability.value) +
                QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

WriteOutcome writeWorthFile(const QString& path, const NetWorthStatement& statement) {
    // Only the last part of the path is checked; a path ending in a slash has an empty file name
    // and is refused before anything is written.
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || isBadSaveName(name)) return {false, QStringLiteral("not a file name")};
    return writeDataFile(path, formatWorthFile(statement));
}
