/*
 * Runs the print and export commands for net worth files. Both take the same path: readCommand()
 * checks the words, openStatement() reads and calculates the file, and then the result is written
 * as a printout or as CSV. Each step either hands on a usable value or ends the command with an
 * exit status. Results go to `out` and the messages about a refused file or a failed PDF to `err`,
 * so redirected output holds no such messages.
 */
#include "networthcommand.h"

#include <optional>

#include "commandfile.h"
#include "messages.h"
#include "optionreader.h"
#include "pdffile.h"
#include "printoptions.h"
#include "readfailure.h"
#include "textprinter.h"
#include "worthfile.h"
#include "worthprintout.h"

namespace {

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

// Reads the one file name and the options of a command into `path`, `print` (print only)
// and `csv` (export only). The exit status when the command ends here (--help, a wrong
// word); none when all was read.
std::optional<int> readCommand(const char* command, const char* usage, const QStringList& args,
                               QTextStream& out, QTextStream& err, std::optional<QString>& path,
                               PrintOptions* print, bool* csv) {
    // A null `print` or `csv` means that the command does not have those options, so they are not
    // registered.
    OptionReader reader(command, err);
    if (print != nullptr) reader.addPrintOptions(print);
    if (csv != nullptr) reader.addFlag(QStringLiteral("--csv"), csv);
    // The callback answers with a message to refuse a word and with an empty text to accept it:
    // the first word becomes the path, a second one is refused.
    reader.addWords([&path](const QString& word) {
        if (path) return QStringLiteral("only one file can be given");
        path = word;
        return QString();
    });
    // This comes before the checks below, so that --help works without a file name.
    if (const std::optional<int> ended = reader.readOrExit(args, out, usage)) return ended;
    if (!path) return reader.fail(QStringLiteral("a .NWS file name is needed"));
    if (!isNetWorthFileName(*path)) {
        return reader.fail(QStringLiteral("'%1' is not a net worth (.NWS) file").arg(*path));
    }
    // Export needs --csv spelled out; print passes a null pointer and skips this check.
    if (csv != nullptr && !*csv) return reader.fail(QStringLiteral("--csv is needed"));
    // From here on `path` is set, which the callers rely on when they dereference it without a
    // test.
    return std::nullopt;
}

// The statement of the file, calculated; the message and the reason on `err` when refused.
std::optional<NetWorthStatement> openStatement(const QString& path, QTextStream& err) {
    QString reason;
    std::optional<NetWorthStatement> statement = openWorthStatement(path, &reason);
    if (!statement) {
        err << readFailureText(path, reason) << '\n';
    }
    return statement;
}

QString csvName(const QString& name) { return u'"' + name + u'"'; }

void writeCsv(const NetWorthStatement& statement, QTextStream& out) {
    out << "sheet,row,name,value\n";
    // The sheets are held by pointer, so the loop handles both sides without copying them.
    const std::pair<const char*, const WorthSheet*> sheets[] = {
        {"assets", &statement.assets}, {"liabilities", &statement.liabilities}};
    for (const auto& [side, sheet] : sheets) {
        // Rows are numbered from 1, and the calculation has moved the named ones up, so rows 1 to
        // count are the whole sheet without gaps.
        for (int number = 1; number <= sheet->count; ++number) {
            const WorthRow& row = sheet->row(number);
            out << side << ',' << number << ',' << csvName(row.name.value_or(QString())) << ',';
            // A missing value leaves the line ending in a comma, as in assets,3,"Car", which keeps
            // it apart from a row whose value is 0.
            if (row.value) out << row.value->toFixed4();
            out << '\n';
        }
    }
    // The two commas in a row leave the row field empty, so the closing lines have the same four
    // fields as the others.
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
    std::optional<QString> path;
    PrintOptions print;
    if (const std::optional<int> ended =
            readCommand("print", kPrintUsage, args, out, err, path, &print, nullptr)) {
        return *ended;
    }
    // The command has no option for the currency, so the symbol is fixed here.
    const PrintSettings settings{print.header, print.fontChoice, QStringLiteral("$")};
    const std::optional<NetWorthStatement> statement = openStatement(*path, err);
    if (!statement) return kExitRefused;
    // Without a PDF path the page is collected in memory and written to `out` in one piece.
    if (print.pdfPath.isEmpty()) {
        TextPrinter printer;
        printWorth(*statement, settings, printer);
        out << printer.text();
        return kExitDone;
    }
    const std::unique_ptr<PdfFile> printer =
        makePdfFile(print.pdfPath, QStringLiteral("Net Worth Statement"));
    // A false result means that the PDF could not be written; the reason is then taken from the
    // printer, and the command ends with the same status as for a refused file.
    if (!printWorth(*statement, settings, *printer)) {
        err << "kestrova print: " << writeFailureLine(print.pdfPath, printer->writeOutcome())
            << '\n';
        return kExitRefused;
    }
    return kExitDone;
}

int runNetWorthExportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::optional<QString> path;
    bool csv = false;
    if (const std::optional<int> ended =
            readCommand("export", kExportUsage, args, out, err, path, nullptr, &csv)) {
        return *ended;
    }
    // The file is opened only once all options have been accepted, so a bad option is reported
    // before any trouble with the file.
    const std::optional<NetWorthStatement> statement = openStatement(*path, err);
    if (!statement) return kExitRefused;
    writeCsv(*statement, out);
    return kExitDone;
}
