#include "networthcommand.h"

#include <optional>

#include "commandfile.h"
#include "messages.h"
#include "pdfprinter.h"
#include "printoptions.h"
#include "textprinter.h"
#include "worthfile.h"
#include "worthprintout.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitBadOption = 2;

const char* const kPrintUsage =
    "Usage: kestrova print FILE.NWS [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]\n"
    "Opens a net worth statement (.NWS), recalculates it and writes its printout on\n"
    "stdout, or as a PDF.\n"
    "Exit status: 0 done, 1 file refused, 2 bad option.\n";

const char* const kExportUsage =
    "Usage: kestrova export FILE.NWS --csv\n"
    "Opens a net worth statement (.NWS), recalculates it and writes its rows as CSV:\n"
    "sheet,row,name,value for the rows of the assets and the liabilities sheet, then\n"
    "the lines assets,,\"Total Assets\",T; liabilities,,\"Total Liabilities\",T and\n"
    "net_worth,,\"Net Worth\",N. An empty value field is a row without a value.\n"
    "Exit status: 0 done, 1 file refused, 2 bad option.\n";

// The words of a command: one file name and options, some with a value.
struct CommandWords {
    std::optional<QString> path;
    PrintOptions print;
    bool csv = false;
    bool help = false;
};

// Reads `args`; an error text for a bad option, empty when all were taken.
QString readWords(const QStringList& args, bool printOptions, CommandWords& words) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& word = args[i];
        if (word == QStringLiteral("--help")) {
            words.help = true;
            return {};
        }
        if (!printOptions && word == QStringLiteral("--csv")) {
            words.csv = true;
            continue;
        }
        if (word.startsWith(u'-') && word.size() > 1) {
            const bool valued = printOptions && (word == QStringLiteral("--header") ||
                                                 word == QStringLiteral("--font") ||
                                                 word == QStringLiteral("--pdf"));
            if (!valued) return QStringLiteral("unknown option '%1'").arg(word);
            if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(word);
            QString error;
            readPrintOption(word, args[++i], words.print, &error);
            if (!error.isEmpty()) return error;
            continue;
        }
        if (words.path) return QStringLiteral("only one file can be given");
        words.path = word;
    }
    if (!words.path) return QStringLiteral("a .NWS file name is needed");
    if (!isNetWorthFileName(*words.path)) {
        return QStringLiteral("'%1' is not a net worth (.NWS) file").arg(*words.path);
    }
    return {};
}

int badOption(QTextStream& err, const char* command, const QString& why) {
    err << "kestrova " << command << ": " << why << " (try --help)\n";
    return kExitBadOption;
}

// The statement of the file, calculated; the message and the reason on `err` when refused.
std::optional<NetWorthStatement> openStatement(const QString& path, const SharedState& state,
                                               QTextStream& err) {
    QString reason;
    std::optional<NetWorthStatement> statement = openWorthStatement(path, &reason);
    if (!statement) {
        err << messageText(kMsgFileNotFound, state) << '\n' << path << ": " << reason << '\n';
    }
    return statement;
}

QString csvName(const QString& name) { return u'"' + name + u'"'; }

void writeCsv(const NetWorthStatement& statement, QTextStream& out) {
    out << "sheet,row,name,value\n";
    const std::pair<const char*, const WorthSheet*> sheets[] = {
        {"assets", &statement.assets}, {"liabilities", &statement.liabilities}};
    for (const auto& [side, sheet] : sheets) {
        for (int number = 1; number <= sheet->count; ++number) {
            const WorthRow& row = sheet->row(number);
            out << side << ',' << number << ',' << csvName(row.name.value_or(QString())) << ',';
            if (row.value) out << row.value->toFixed4();
            out << '\n';
        }
    }
    out << "assets,," << csvName(QStringLiteral("Total Assets")) << ','
        << statement.assets.total.toFixed4() << '\n';
    out << "liabilities,," << csvName(QStringLiteral("Total Liabilities")) << ','
        << statement.liabilities.total.toFixed4() << '\n';
    out << "net_worth,," << csvName(QStringLiteral("Net Worth")) << ','
        << statement.netWorth.toFixed4() << '\n';
}

}  // namespace

bool isNetWorthFileName(const QString& path) {
    return hasFileExtension(path, QStringLiteral("NWS"));
}

int runNetWorthPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandWords words;
    const QString error = readWords(args, true, words);
    if (words.help) {
        out << kPrintUsage;
        return 0;
    }
    if (!error.isEmpty()) return badOption(err, "print", error);

    SharedState state;
    state.CurrencySymbol = QStringLiteral("$");
    state.HeaderText = words.print.header;
    state.PrinterFontChoice = words.print.fontChoice;
    const std::optional<NetWorthStatement> statement = openStatement(*words.path, state, err);
    if (!statement) return kExitRefused;
    if (words.print.pdfPath.isEmpty()) {
        TextPrinter printer;
        PrintWorth(state, *statement, printer);
        out << printer.text();
        return 0;
    }
    PdfPrinter printer(words.print.pdfPath, QStringLiteral("Net Worth Statement"));
    if (!PrintWorth(state, *statement, printer)) {
        err << "kestrova print: the PDF could not be written: " << words.print.pdfPath << '\n';
        return kExitRefused;
    }
    return 0;
}

int runNetWorthExportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    CommandWords words;
    const QString error = readWords(args, false, words);
    if (words.help) {
        out << kExportUsage;
        return 0;
    }
    if (!error.isEmpty()) return badOption(err, "export", error);
    if (!words.csv) return badOption(err, "export", QStringLiteral("--csv is needed"));

    SharedState state;
    const std::optional<NetWorthStatement> statement = openStatement(*words.path, state, err);
    if (!statement) return kExitRefused;
    writeCsv(*statement, out);
    return 0;
}
