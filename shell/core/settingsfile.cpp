#include "settingsfile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>

namespace {

constexpr qint64 kMaxFileBytes = 1024 * 1024;
// Both length limits count UTF-16 units, so a character outside the basic plane uses two of them.
constexpr int kMaxSymbolLength = 2;
constexpr int kMaxNameLength = 97;

// Reads fields of one comma-separated line: a quoted text runs to its closing quote
// (what follows up to the comma is skipped), an unquoted one up to the comma, trimmed.
class FieldReader {
public:
    // Keeps a reference to the line, not a copy, so the line must outlive the reader.
    explicit FieldReader(const QString& line) : mLine(line) {}

    // The next field, or false when there is none or its quote is not closed.
    bool next(QString& field) {
        if (mAtEnd) return false;
        while (mPos < mLine.size() && (mLine[mPos] == u' ' || mLine[mPos] == u'\t')) ++mPos;
        if (mPos < mLine.size() && mLine[mPos] == u'"') {
            const qsizetype close = mLine.indexOf(u'"', mPos + 1);
            // The position stays on the opening quote, so a further call fails in the same way.
            if (close < 0) return false;
            field = mLine.mid(mPos + 1, close - mPos - 1);
            mPos = close + 1;
            skipToNextField();
            return true;
        }
        const qsizetype comma = mLine.indexOf(u',', mPos);
        // A length of -1 takes the rest of the line, for the last field.
        field = mLine.mid(mPos, comma < 0 ? -1 : comma - mPos).trimmed();
        if (comma < 0) {
            mAtEnd = true;
            // An empty last field counts only after a comma: "a," gives "a" and then an empty
            // field, while an empty line gives no field.
            return mPos < mLine.size() || mSawComma;
        }
        mPos = comma + 1;
        mSawComma = true;
        return true;
    }

private:
    void skipToNextField() {
        const qsizetype comma = mLine.indexOf(u',', mPos);
        if (comma < 0) {
            mAtEnd = true;
        } else {
            mPos = comma + 1;
            mSawComma = true;
        }
    }

    const QString& mLine;
    qsizetype mPos = 0;
    bool mAtEnd = false;
    bool mSawComma = false;
};

bool isBinary(const QByteArray& bytes) {
    for (const char c : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without this cast, which would refuse accented text.
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t' && u != '\r' && u != '\n') || u == 0x7F) return true;
    }
    return false;
}

// The file's text: UTF-8, or Latin-1 for a file that is not valid UTF-8.
QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    // One bad sequence makes the whole text be decoded again as Latin-1, so the two encodings are
    // never mixed in a result.
    if (utf8.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

QString withoutQuotes(QString text) {
    text.remove(u'"');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The first `length` characters of a field, without what the file cannot hold (so a value
// read is written back as it was read) and without half of a surrogate pair.
QString fieldValue(const QString& field, qsizetype length, bool dropLeadingBlanks) {
    QString value = withoutQuotes(field);
    qsizetype first = 0;
    while (dropLeadingBlanks && first < value.size() && value[first].isSpace()) ++first;
    // Quotes and blanks are removed before the cut, so they use up none of the length: with length
    // 2 and blanks dropped, "  US$" gives "US".
    value = value.mid(first, length);
    // The cut can fall inside a pair: an "A" and an emoji cut to 2 units leave "A" and half the
    // emoji, and this reduces the value to "A".
    if (!value.isEmpty() && value.back().isHighSurrogate()) value.chop(1);
    return value;
}

}  // namespace

SettingsReadResult parseSettingsLine(const QString& line, PersonalSettings& settings) {
    SettingsReadResult result;
    FieldReader reader(line);
    QString field;

    if (!reader.next(field)) return result;
    settings.currencySymbol = fieldValue(field, kMaxSymbolLength, true);
    result.fieldsRead = 1;

    if (!reader.next(field)) return result;
    bool ok = false;
    const int choice = field.toInt(&ok);
    if (!ok) return result;
    // 0 is the standard font; any other figure the second choice, "Courier New".
    settings.printerFontChoice = choice == 0 ? 0 : 1;
    result.fieldsRead = 2;

    if (!reader.next(field)) return result;
    settings.userName = fieldValue(field, kMaxNameLength, false);
    result.fieldsRead = 3;
    return result;
}

SettingsReadResult readSettingsFile(const QString& path, PersonalSettings& settings) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // Asks for one byte more than the limit, so a file that grew after the size check still
    // arrives too long and is refused by parseSettingsFile.
    return parseSettingsFile(file.read(kMaxFileBytes + 1), settings);
}

SettingsReadResult parseSettingsFile(const QByteArray& bytes, PersonalSettings& settings) {
    // The whole file is tested although only its first line is used: a control byte in a later
    // line refuses it too.
    if (bytes.size() > kMaxFileBytes || isBinary(bytes)) return {};
    QString text = decode(bytes);
    const qsizetype lineEnd = text.indexOf(u'\n');
    if (lineEnd >= 0) text.truncate(lineEnd);
    // Cutting at the LF leaves the CR of a CR LF ending behind.
    if (text.endsWith(u'\r')) text.chop(1);
    return parseSettingsLine(text, settings);
}

QByteArray settingsFileLine(const PersonalSettings& settings) {
    const QString line = u'"' + withoutQuotes(settings.currencySymbol) + QStringLiteral("\",") +
                         QString::number(settings.printerFontChoice == 1 ? 1 : 0) +
                         QStringLiteral(",\"") + withoutQuotes(settings.userName) +
                         QStringLiteral("\"\r\n");
    return line.toUtf8();
}

WriteOutcome writeSettingsFile(const QString& path, const PersonalSettings& settings) {
    return writeFileSafely(path, settingsFileLine(settings));
}

PersonalSettingsStore::PersonalSettingsStore(QString folder) : mFolder(std::move(folder)) {}

QString PersonalSettingsStore::filePath() const {
    return mFolder + u'/' + QLatin1StringView(kSettingsFileName);
}

bool PersonalSettingsStore::load(PersonalSettings& settings) {
    bool complete = true;
    if (!mHoldValues) complete = readSettingsFile(filePath(), settings).complete();
    if (settings.currencySymbol.isEmpty()) settings.currencySymbol = QStringLiteral("$");
    return complete;
}

WriteOutcome PersonalSettingsStore::saveChanges(const PersonalSettings& shown,
                                                PersonalSettings& settings) {
    if (mHoldValues) return save(settings);
    // Two copies saving at once take turns; a lock left by a killed copy is taken over.
    QLockFile lock(filePath() + QStringLiteral(".lock"));
    lock.tryLock(2000);
    PersonalSettings merged = shown;
    readSettingsFile(filePath(), merged);
    if (settings.currencySymbol != shown.currencySymbol)
        merged.currencySymbol = settings.currencySymbol;
    if (settings.printerFontChoice != shown.printerFontChoice)
        merged.printerFontChoice = settings.printerFontChoice;
    if (settings.userName != shown.userName) merged.userName = settings.userName;
    const WriteOutcome outcome = writeSettingsFile(filePath(), merged);
    mHoldValues = !outcome.ok;
    if (outcome.ok) settings = merged;
    return outcome;
}

WriteOutcome PersonalSettingsStore::save(const PersonalSettings& settings) {
    const WriteOutcome outcome = writeSettingsFile(filePath(), settings);
    mHoldValues = !outcome.ok;
    return outcome;
}
