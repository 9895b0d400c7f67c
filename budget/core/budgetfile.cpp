#include "budgetfile.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "budgettotals.h"
#include "datafile.h"
#include "filekinds.h"

namespace {

// The end-of-file mark (Ctrl-Z) some editors still write after the last line.
constexpr char kEndOfFileMark = '\x1a';

// One field of the file: a quoted text or an unquoted text, blanks around it removed.
struct Field {
    bool quoted = false;
    QString text;
};

// Takes the fields of a file one after another, whatever the line split.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : mText(text) {}

    // The next field; false at the end of the text or at a field that is not well formed.
    bool next(Field* field) {
        skipBlanks();
        if (mAt >= mText.size()) return false;
        field->quoted = mText[mAt] == u'"';
        if (field->quoted) {
            // A quoted text runs to the next double quote, so commas and line ends inside it
            // belong to the field; with no closing quote the field is refused.
            const qsizetype close = mText.indexOf(u'"', mAt + 1);
            if (close < 0) return false;
            field->text = mText.mid(mAt + 1, close - mAt - 1);
            mAt = close + 1;
            skipBlanks();
            // Only blanks may stand between the closing quote and the delimiter: "Rent" x, is
            // refused.
            if (mAt < mText.size() && !isDelimiter(mText[mAt])) return false;
        } else {
            const qsizetype start = mAt;
            while (mAt < mText.size() && !isDelimiter(mText[mAt])) ++mAt;
            // An empty line or two commas in a row give an empty field here, which readNumber
            // refuses.
            field->text = mText.mid(start, mAt - start).trimmed();
        }
        skipDelimiter();
        return true;
    }

    // True when nothing but blanks and line ends is left.
    bool atEnd() const {
        for (qsizetype i = mAt; i < mText.size(); ++i) {
            const QChar c = mText[i];
            if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') return false;
        }
        return true;
    }

private:
    static bool isDelimiter(QChar c) { return c == u',' || c == u'\r' || c == u'\n'; }
    void skipBlanks() {
        while (mAt < mText.size() && (mText[mAt] == u' ' || mText[mAt] == u'\t')) ++mAt;
    }
    void skipDelimiter() {
        if (mAt >= mText.size()) return;
        // CR LF counts as one delimiter; taken singly, the line feed would yield an extra empty
        // field.
        if (mText[mAt] == u'\r') {
            ++mAt;
            if (mAt < mText.size() && mText[mAt] == u'\n') ++mAt;
        } else {
            ++mAt;  // a comma or a lone line feed
        }
    }

    // Held by reference, so the text must outlive the reader.
    const QString& mText;
    qsizetype mAt = 0;
};

// A plain decimal number with at most four decimals and an optional leading minus, within
// the money range. The annual figures are products of two entries, so they may have more
// digits before the point than an entry box takes.
bool readNumber(const Field& field, Money* out) {
    if (field.quoted || field.text.isEmpty()) return false;
    const QString& t = field.text;
    qsizetype i = t[0] == u'-' ? 1 : 0;
    qsizetype digits = 0;
    // -1 means no point yet, so a second point ends in the refusal below; 12.50 finishes with
    // digits 4 and decimals 2.
    qsizetype decimals = -1;
    for (; i < t.size(); ++i) {
        if (t[i] == u'.' && decimals < 0) {
            decimals = 0;
        } else if (t[i] >= u'0' && t[i] <= u'9') {
            ++digits;
            if (decimals >= 0) ++decimals;
        } else {
            return false;
        }
    }
    if (digits == 0 || decimals > 4) return false;
    return Money::parse(t, out);
}

bool readWhole(const Field& field, int low, int high, int* out) {
    Money value;
    if (!readNumber(field, &value) || value.units() % Money::kScale != 0) return false;
    const int64_t whole = value.wholePart();
    // The range is checked on the 64-bit value, so the narrowing to int cannot lose digits.
    if (whole < low || whole > high) return false;
    *out = static_cast<int>(whole);
    return true;
}

BudgetFileRead failure(const QString& reason) {
    BudgetFileRead read;
    read.reason = reason;
    return read;
}

// Reads one list: its count, then its records. Empty reason when it was read.
QString readList(FieldReader& reader, const QString& name, std::vector<BudgetRecord>& records) {
    Field f;
    int count = 0;
    if (!reader.next(&f)) return QStringLiteral("the %1 count is missing").arg(name);
    if (!readWhole(f, 0, kBudgetCapacity, &count)) {
        return QStringLiteral("the %1 count is not a number from 0 to %2")
            .arg(name)
            .arg(kBudgetCapacity);
    }
    for (int r = 1; r <= count; ++r) {
        const QString where = QStringLiteral("%1 record %2").arg(name).arg(r);
        BudgetRecord record;
        Field fields[5];
        for (Field& field : fields) {
            if (!reader.next(&field)) return where + QStringLiteral(" is incomplete");
        }
        Money number;
        // The record number in the file only has to be whole: its value is dropped and the record
        // is numbered by its place. Payments of 0 are accepted here.
        if (!readNumber(fields[0], &number) || number.units() % Money::kScale != 0 ||
            !fields[1].quoted || !readNumber(fields[2], &record.amount) ||
            !readNumber(fields[3], &record.payments) || !readNumber(fields[4], &record.budgeted)) {
            return where + QStringLiteral(" cannot be read");
        }
        record.number = r;
        record.description = fields[1].text;
        records.push_back(record);
    }
    return QString();
}

QString decodeText(const QByteArray& bytes) {
    // A byte 0xE9 followed by a comma is not valid UTF-8, so the whole text is then read as
    // Latin-1, which has a character for every byte value.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // Files of the older program are in a Western single-byte code.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

}  // namespace

BudgetFileRead parseBudgetFile(const QByteArray& bytes) {
    if (bytes.size() > kBudgetFileMaxBytes) return failure(QStringLiteral("the file is too large"));
    if (bytes.contains('\0')) return failure(QStringLiteral("the file is not text"));
    // Old editors end a text file with Ctrl-Z; one such byte at the very end is no text.
    const QString text = decodeText(bytes.endsWith(kEndOfFileMark) ? bytes.chopped(1) : bytes);
    FieldReader reader(text);
    BudgetFileData data;
    QString reason = readList(reader, QStringLiteral("income"), data.income);
    if (reason.isEmpty()) reason = readList(reader, QStringLiteral("expense"), data.expense);
    if (reason.isEmpty() && !reader.atEnd())
        reason = QStringLiteral("text follows the last record");
    if (reason.isEmpty() && !budgetTotals(data.income, data.expense))
        reason = QStringLiteral("its totals lie outside the money range");
    if (!reason.isEmpty()) return failure(reason);
    BudgetFileRead read;
    read.data = std::move(data);
    return read;
}

BudgetFileRead readBudgetFile(const QString& path) {
    const DataFileBytes file = readDataFile(path, kBudgetFileMaxBytes);
    if (!file.bytes) return failure(file.reason);
    return parseBudgetFile(*file.bytes);
}

QByteArray formatBudgetFile(const BudgetFileData& data) {
    QString text;
    const auto writeList = [&text](const std::vector<BudgetRecord>& records) {
        text += QString::number(records.size()) + QStringLiteral("\r\n");
        for (const BudgetRecord& r : records) {
            text += QString::number(r.number) + QStringLiteral(",\"") + r.description +
                    QStringLiteral("\",") + r.amount.toPlainString() + u',' +
                    r.payments.toPlainString() + u',' + r.budgeted.toPlainString() +
                    QStringLiteral("\r\n");
        }
    };
    // A list without records still writes its count, so an empty budget becomes two lines holding
    // 0.
    writeList(data.income);
    writeList(data.expense);
    return text.toUtf8();
}

BudgetFileData budgetFileData(const Budget& budget) {
    return {budget.records(BudgetList::Income), budget.records(BudgetList::Expense)};
}

WriteOutcome saveBudgetFile(const Budget& budget, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty() || isBadSaveName(name)) return {false, QStringLiteral("not a file name")};
    return writeDataFile(path, formatBudgetFile(budgetFileData(budget)));
}

bool openBudgetFile(Budget& budget, const QString& path, QString* reason) {
    BudgetFileRead read = readBudgetFile(path);
    if (!read.data) {
        if (reason != nullptr) *reason = read.reason;
        return false;
    }
    budget.setLists(std::move(read.data->income), std::move(read.data->expense));
    budget.setSavedAs(path);
    return true;
}
