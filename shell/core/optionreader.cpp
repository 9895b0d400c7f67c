/*
 * Reads a command's words against the options declared beforehand. The add functions store
 * handlers in one list; read() then walks the words once, finds each by exact name and calls its
 * handler, which answers with an empty text or a reason for refusal. Handlers write straight into
 * the caller's variables, so these must outlive the reading. The first reason ends the walk, and
 * targets filled by earlier words keep their values.
 */
#include "optionreader.h"

namespace {

constexpr int kMaxWholeDigits = Money::kEntryWholeDigits;

// A lone "-" counts as a plain word.
bool isOptionWord(const QString& word) { return word.startsWith(u'-') && word.size() > 1; }

}  // namespace

OptionReader::OptionReader(const char* command, QTextStream& err)
    : mCommand(QString::fromLatin1(command)), mErr(err) {}

void OptionReader::addFlag(const QString& name, bool* on) {
    addFlag(name, [on] {
        *on = true;
        return QString();
    });
}

void OptionReader::addFlag(const QString& name, std::function<QString()> on) {
    mOptions.push_back({name, std::move(on), {}});
}

void OptionReader::addOption(const QString& name, Take take) {
    mOptions.push_back({name, {}, std::move(take)});
}

void OptionReader::addPrintOptions(PrintOptions* print) {
    for (const char* name : {"--header", "--font", "--pdf"}) {
        const QString option = QString::fromLatin1(name);
        // The name is captured by value because the handler runs later, in read(), when this
        // loop's variable is gone.
        addOption(option, [print, option](const QString& value) {
            QString error;
            readPrintOption(option, value, *print, &error);
            return error;
        });
    }
}

void OptionReader::addChartOptions(ChartOptions* chart) {
    for (const char* name : {"--3d", "--color"}) {
        const QString flag = QString::fromLatin1(name);
        addFlag(flag, [chart, flag] {
            readChartFlag(flag, *chart);
            return QString();
        });
    }
    addOption(QStringLiteral("--chart"), [chart](const QString& value) {
        QString error;
        readChartOption(QStringLiteral("--chart"), value, *chart, &error);
        return error;
    });
}

void OptionReader::addWords(Take take) { mWords = std::move(take); }

// If a name was declared twice, the first declaration wins.
const OptionReader::Option* OptionReader::find(const QString& name) const {
    for (const Option& option : mOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

OptionReader::Outcome OptionReader::read(const QStringList& args) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        // Help wins over later words only: a wrong word before it has already ended the reading.
        if (word == QStringLiteral("--help")) return Outcome::Help;
        const Option* option = find(word);
        QString why;
        if (option == nullptr) {
            if (mWords && !isOptionWord(word)) {
                why = mWords(word);
            } else {
                why = QStringLiteral("unknown option '%1'").arg(word);
            }
        } else if (option->flag) {
            why = option->flag();
        } else if (i + 1 >= args.size()) {
            why = QStringLiteral("option '%1' needs a value").arg(word);
        } else {
            // Takes the next word whatever it looks like, so "-5" can be a value, and so can
            // "--help". The increment keeps the loop from reading it again.
            why = option->take(args[++i]);
        }
        if (!why.isEmpty()) {
            fail(why);
            return Outcome::Bad;
        }
    }
    return Outcome::Read;
}

std::optional<int> OptionReader::readOrExit(const QStringList& args, QTextStream& out,
                                            const char* usage) {
    switch (read(args)) {
        case Outcome::Help:
            out << usage;
            out.flush();
            return kExitDone;
        case Outcome::Bad:
            return kExitBadOption;
        case Outcome::Read:
            break;
    }
    return std::nullopt;
}

int OptionReader::fail(const QString& why) {
    mErr << "kestrova " << mCommand << ": " << why << " (try --help)" << Qt::endl;
    return kExitBadOption;
}

QString badValue(const QString& value, const QString& option) {
    return QStringLiteral("bad value '%1' for %2").arg(value, option);
}

std::optional<Money> parseEntry(const QString& text, bool allowMinus, int decimals) {
    QString t = text;
    if (allowMinus && t.startsWith(u'-')) t.remove(0, 1);
    const qsizetype point = t.indexOf(u'.');
    const QString whole = point < 0 ? t : t.left(point);
    const QString frac = point < 0 ? QString() : t.mid(point + 1);
    // Refuses a lone "-" or "."; one empty side is accepted, as in ".5".
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    if (whole.size() > kMaxWholeDigits || frac.size() > decimals) return std::nullopt;
    // Needed for "5.", whose empty fraction passes the length test above.
    if (point >= 0 && decimals == 0) return std::nullopt;
    // Also catches a second point, which ends up in the fraction, and a plus sign.
    for (const QChar c : whole + frac) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    Money value;
    // Parses the original text, since t has lost its minus.
    if (!Money::parse(text, &value)) return std::nullopt;
    return value;
}

std::optional<int> parseWholeNumber(const QString& text) {
    // Five digits at most keep toInt() within range; signs and blanks fail the digit test.
    if (text.isEmpty() || text.size() > 5) return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    return text.toInt();
}
