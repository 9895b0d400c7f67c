#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <optional>
#include <vector>

#include "chartoptions.h"
#include "money.h"
#include "printoptions.h"

// Exit statuses of every command of the command line.
constexpr int kExitDone = 0;
constexpr int kExitRefused = 1;    // a calculation or a file was refused
constexpr int kExitBadOption = 2;  // a word of the command line was wrong

// Reads the words of one command. The command declares its flags (--csv), its options
// with a value (--rate 10.125) and, where it takes them, its plain words (a file name);
// read() takes the words in turn and reports the first wrong one on `err` as
// "kestrova COMMAND: WHY (try --help)".
class OptionReader {
public:
    // Takes a value: an empty text when it was taken, else what is wrong with it.
    using Take = std::function<QString(const QString& value)>;

    OptionReader(const char* command, QTextStream& err);

    void addFlag(const QString& name, bool* on);
    void addFlag(const QString& name, std::function<QString()> on);
    void addOption(const QString& name, Take take);
    // --header, --font and --pdf, read into `print`.
    void addPrintOptions(PrintOptions* print);
    // --chart, --3d and --color, read into `chart`.
    void addChartOptions(ChartOptions* chart);
    // The words that are not options; without this every word must be an option.
    void addWords(Take take);

    enum class Outcome { Read, Help, Bad };
    // Reads `args`: Help as soon as --help comes, Bad once a wrong word was reported.
    Outcome read(const QStringList& args);
    // read() for a command that ends at once on --help (its usage goes to `out`) or on a
    // wrong word: that exit status (kExitDone, kExitBadOption); none when all was read.
    std::optional<int> readOrExit(const QStringList& args, QTextStream& out, const char* usage);
    // Reports `why` on the error stream and returns kExitBadOption.
    int fail(const QString& why);

private:
    struct Option {
        QString name;
        std::function<QString()> flag;  // set for a flag
        Take take;                      // set for an option with a value
    };
    const Option* find(const QString& name) const;

    QString mCommand;
    QTextStream& mErr;
    std::vector<Option> mOptions;
    Take mWords;
};

// "bad value 'VALUE' for OPTION", the reason most handlers give.
QString badValue(const QString& value, const QString& option);

// A value of the command line and the choice it stands for ("2weeks", TwoWeeks).
template <typename T>
struct NamedChoice {
    const char* name;
    T choice;
};

// The handler of an option whose value is one of `names`: its choice goes to `target`.
template <typename T, size_t N, typename Target>
OptionReader::Take namedChoice(const NamedChoice<T> (&names)[N], const QString& option,
                               Target* target) {
    return [&names, option, target](const QString& value) {
        for (const NamedChoice<T>& n : names) {
            if (value == QLatin1String(n.name)) {
                *target = n.choice;
                return QString();
            }
        }
        return badValue(value, option);
    };
}

// The handler of an option whose value `parse` reads; std::nullopt from it refuses it.
template <typename T, typename Parse>
OptionReader::Take parsedValue(const QString& option, std::optional<T>* target, Parse parse) {
    return [option, target, parse](const QString& value) {
        *target = parse(value);
        return *target ? QString() : badValue(value, option);
    };
}

// A figure as the entry boxes take it: digits with at most `decimals` decimals (none for
// 0) and 12 digits before the point, a leading minus where allowed.
std::optional<Money> parseEntry(const QString& text, bool allowMinus, int decimals);
// A whole number of one to five digits.
std::optional<int> parseWholeNumber(const QString& text);
