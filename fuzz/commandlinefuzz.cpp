// The calculating commands of the command line: whatever words they are given, they
// calculate or refuse without a crash, and a refusal is reported on stderr. Words that
// would write a file (--save, --pdf, --chart) are left out.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include "fuzzcheck.h"
#include "mortgagecommand.h"
#include "optionreader.h"
#include "savingscommand.h"

namespace {

using Command = int (*)(const QStringList&, QTextStream&, QTextStream&);

bool writesAFile(const QString& word) {
    return word.startsWith(u"--save") || word.startsWith(u"--pdf") || word.startsWith(u"--chart");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks the command; the rest are its words, one a line.
    static const Command commands[] = {runMortgageCommand, runSavingsCommand, runYearSaveCommand};
    const Command command = commands[data[0] % std::size(commands)];
    QStringList words;
    for (const QString& word : QString::fromUtf8(fuzzBytes(data + 1, size - 1)).split(u'\n')) {
        if (!writesAFile(word)) words << word;
    }
    if (words.size() > 64) return 0;

    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int exit = command(words, outStream, errStream);
    outStream.flush();
    errStream.flush();
    fuzzCheck(exit == kExitDone || exit == kExitRefused || exit == kExitBadOption, "an exit code");
    if (exit != kExitDone) fuzzCheck(!err.isEmpty(), "a refusal without a word on stderr");
    if (exit == kExitBadOption) {
        fuzzCheck(err.count(u'\n') == 1 && err.endsWith(u'\n'), "a bad option in more than a line");
    }
    return 0;
}
