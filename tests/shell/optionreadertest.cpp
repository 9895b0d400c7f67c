/*
 * Checks the reader of command line words through a made-up command. Command's constructor tells
 * the reader which options exist and where their values go; read() then works through the words,
 * fills those fields and returns Read, Bad or Help, with any complaint in errText. Each case has a
 * Command of its own, so no value or error text carries over. The last test calls the parsing
 * functions for figures directly.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "optionreader.h"

namespace {

// A reader of a made-up command with a flag, a figure, a choice and plain words.
struct Command {
    // Members are built in the order they are declared, so errText and err must stay ahead of
    // reader. The options are given the addresses of this object's fields, which ties the reader
    // to this one Command.
    Command() : err(&errText), reader("try", err) {
        reader.addFlag(QStringLiteral("--csv"), &csv);
        // Takes an unsigned figure with up to 3 decimals: "10.125" is accepted, "1.2345" is a bad
        // value.
        reader.addOption(QStringLiteral("--rate"),
                         parsedValue(QStringLiteral("--rate"), &rate,
                                     [](const QString& v) { return parseEntry(v, false, 3); }));
        // Static, so the table is still there when read() runs, after the constructor has ended.
        static const NamedChoice<int> kColours[] = {{"red", 1}, {"green", 2}};
        reader.addOption(QStringLiteral("--colour"),
                         namedChoice(kColours, QStringLiteral("--colour"), &colour));
        reader.addPrintOptions(&print);
        // Words that belong to no option arrive here; the empty text returned lets the reading go
        // on.
        reader.addWords([this](const QString& word) {
            words.append(word);
            return QString();
        });
    }
    OptionReader::Outcome read(const QStringList& args) {
        const OptionReader::Outcome outcome = reader.read(args);
        // The stream buffers what it is given, so without the flush errText could still be empty
        // when a test looks at it.
        err.flush();
        return outcome;
    }

    QString errText;
    QTextStream err;
    OptionReader reader;
    bool csv = false;
    std::optional<Money> rate;
    int colour = 0;
    PrintOptions print;
    QStringList words;
};

TEST(OptionReader, TakesFlagsValuesChoicesAndWords) {
    Command c;
    EXPECT_EQ(c.read({"a.umd", "--csv", "--rate", "10.125", "--colour", "green", "--font",
                      "courier", "b"}),
              OptionReader::Outcome::Read);
    EXPECT_TRUE(c.csv);
    // An ASSERT, because the next check dereferences the optional.
    ASSERT_TRUE(c.rate);
    EXPECT_EQ(c.rate->toFixed4(), QStringLiteral("10.1250"));
    EXPECT_EQ(c.colour, 2);
    EXPECT_EQ(c.print.fontChoice, 1);
    EXPECT_EQ(c.words, (QStringList{"a.umd", "b"}));
    EXPECT_TRUE(c.errText.isEmpty());
}

TEST(OptionReader, ReportsTheFirstWrongWord) {
    // The first row has two wrong words, "--bogus" and the rate "x", yet expects one line: the
    // reading stops at the first.
    const struct {
        QStringList args;
        const char* line;
    } cases[] = {
        {{"--bogus", "--rate", "x"}, "kestrova try: unknown option '--bogus' (try --help)\n"},
        {{"--rate"}, "kestrova try: option '--rate' needs a value (try --help)\n"},
        {{"--rate", "1.2345"}, "kestrova try: bad value '1.2345' for --rate (try --help)\n"},
        {{"--colour", "blue"}, "kestrova try: bad value 'blue' for --colour (try --help)\n"},
        {{"--font", "serif"}, "kestrova try: bad value 'serif' for --font (try --help)\n"},
        // A printout whose header reads 1 is a cancelled one: the command would print nothing.
    };
    for (const auto& c : cases) {
        Command command;
        EXPECT_EQ(command.read(c.args), OptionReader::Outcome::Bad) << c.line;
        EXPECT_EQ(command.errText, QString::fromLatin1(c.line));
    }
}

TEST(OptionReader, HelpStopsTheReading) {
    Command c;
    // "--bogus" after "--help" draws no complaint, as the reading has ended by then.
    EXPECT_EQ(c.read({"--csv", "--help", "--bogus"}), OptionReader::Outcome::Help);
    EXPECT_TRUE(c.errText.isEmpty());
}

// A command ends at the reading with its usage after --help and with status 2 after a
// wrong word; words read in full leave it to go on.
TEST(OptionReader, ReadOrExitEndsTheCommandOnHelpAndWrongWords) {
    const struct {
        QStringList args;
        std::optional<int> status;
        const char* out;
    } cases[] = {
        {{"--help", "--bogus"}, kExitDone, "usage: kestrova try\n"},
        {{"--bogus"}, kExitBadOption, ""},
        {{"--csv", "a.umd"}, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        Command command;
        QString outText;
        QTextStream out(&outText);
        EXPECT_EQ(command.reader.readOrExit(c.args, out, "usage: kestrova try\n"), c.status)
            << c.args.join(u' ').toStdString();
        EXPECT_EQ(outText, QString::fromLatin1(c.out));
        // This test calls the reader itself, not Command::read(), so it has to flush err on its
        // own.
        command.err.flush();
        // An empty status also differs from kExitBadOption, so error text is expected for the
        // wrong word alone.
        EXPECT_EQ(command.errText.isEmpty(), c.status != kExitBadOption);
    }
}

TEST(OptionReader, FiguresAsTheEntryBoxesTakeThem) {
    // After the text come whether a minus is allowed and how many decimals may follow the point.
    // Twelve digits before the point are accepted.
    EXPECT_TRUE(parseEntry(QStringLiteral("999999999999.99"), false, 2));
    EXPECT_FALSE(parseEntry(QStringLiteral("1000000000000"), false, 2));  // 13 digits
    EXPECT_FALSE(parseEntry(QStringLiteral("-3"), false, 2));
    EXPECT_EQ(parseEntry(QStringLiteral("-3"), true, 2), Money::fromInt(-3));
    EXPECT_FALSE(parseEntry(QStringLiteral("2.5"), false, 0));
    EXPECT_FALSE(parseEntry(QStringLiteral("."), false, 2));
    // Five digits are the limit, and an empty text is no number rather than 0.
    EXPECT_EQ(parseWholeNumber(QStringLiteral("99999")), 99999);
    EXPECT_FALSE(parseWholeNumber(QStringLiteral("100000")));
    EXPECT_FALSE(parseWholeNumber(QStringLiteral("")));
}

}  // namespace
