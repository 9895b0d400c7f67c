#include "budgetcommand.h"

#include <optional>

#include "budgetfile.h"
#include "budgetlists.h"
#include "budgetperiods.h"
#include "budgetprintout.h"
#include "budgetrefresh.h"
#include "messages.h"
#include "pdfprinter.h"
#include "printoptions.h"
#include "textprinter.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitBadOption = 2;

const char* const kPrintUsage =
    "Usage: kestrova print FILE.BGT [--period P] [--sort S] [--header TEXT]\n"
    "                      [--font courier|standard] [--pdf OUT.pdf]\n"
    "Opens a budget file and writes its budget statement on stdout (pages separated by\n"
    "form feeds), or as a PDF.\n"
    "  --period P   weekly|2weeks|semimonthly|monthly|quarterly|semiannual|annual\n"
    "               (default annual)\n"
    "  --sort S     names-az|names-za|amounts-hi-lo|amounts-lo-hi (default names-az)\n"
    "Exit status: 0 done, 1 file refused, 2 bad option.\n";

const char* const kExportUsage =
    "Usage: kestrova export FILE.BGT --csv [--sort S]\n"
    "Writes both lists of a budget file as CSV with their annual figures:\n"
    "list,number,description,amount,payments_per_year,budgeted\n"
    "  --sort S     names-az|names-za|amounts-hi-lo|amounts-lo-hi (default names-az)\n"
    "Exit status: 0 done, 1 file refused, 2 bad option.\n";

struct BadOption {
    QString text;
};

// The period list item of a --period value.
QString periodChoice(const QString& value) {
    static const char* const names[] = {"weekly",    "2weeks",     "semimonthly", "monthly",
                                        "quarterly", "semiannual", "annual"};
    for (size_t i = 0; i < std::size(names); ++i) {
        if (value == QLatin1String(names[i])) return budgetPeriods()[i].choice;
    }
    throw BadOption{QStringLiteral("bad value '%1' for --period").arg(value)};
}

// The sort list item of a --sort value.
QString sortChoice(const QString& value) {
    static const char* const names[] = {"names-az", "names-za", "amounts-hi-lo", "amounts-lo-hi"};
    for (size_t i = 0; i < std::size(names); ++i) {
        if (value == QLatin1String(names[i])) return budgetSortChoices()[i].choice;
    }
    throw BadOption{QStringLiteral("bad value '%1' for --sort").arg(value)};
}

struct Options {
    std::optional<QString> path;
    QString period = defaultPeriodChoice();
    QString sort = defaultSortChoice();
    PrintOptions print;
    bool csv = false;
};

// Reads the words of a command; `printing` allows the printout options, else --csv.
Options readOptions(const QStringList& args, bool printing) {
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (!printing && option == QStringLiteral("--csv")) {
            o.csv = true;
            continue;
        }
        if (option.startsWith(u'-') && option.size() > 1) {
            const bool known =
                option == QStringLiteral("--sort") ||
                (printing &&
                 (option == QStringLiteral("--period") || option == QStringLiteral("--header") ||
                  option == QStringLiteral("--font") || option == QStringLiteral("--pdf")));
            if (!known) throw BadOption{QStringLiteral("unknown option '%1'").arg(option)};
            if (i + 1 >= args.size())
                throw BadOption{QStringLiteral("%1 needs a value").arg(option)};
            const QString& value = args[++i];
            QString error;
            if (option == QStringLiteral("--sort")) {
                o.sort = sortChoice(value);
            } else if (option == QStringLiteral("--period")) {
                o.period = periodChoice(value);
            } else if (readPrintOption(option, value, o.print, &error) && !error.isEmpty()) {
                throw BadOption{error};
            }
            continue;
        }
        if (o.path) throw BadOption{QStringLiteral("only one file can be read")};
        o.path = option;
    }
    if (!o.path) throw BadOption{QStringLiteral("a budget file name is needed")};
    return o;
}

// The budget of a file, opened as the window opens it: read, sorted and renumbered.
bool openAndRefresh(SharedState& state, const Options& o, QTextStream& err) {
    state.CurrencySymbol = QStringLiteral("$");
    openBudget(state);
    if (!openBudgetFile(state, *o.path)) {
        err << messageText(13, state) << '\n';
        return false;
    }
    RefreshBudget(state, o.period, o.sort);
    return true;
}

// A CSV field: quoted when it holds a comma, a quote or a line end.
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

int printCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.contains(QStringLiteral("--help"))) {
        out << kPrintUsage;
        return 0;
    }
    const Options o = readOptions(args, true);
    SharedState state;
    if (!openAndRefresh(state, o, err)) return kExitRefused;
    state.HeaderText = o.print.header;
    state.PrinterFontChoice = o.print.fontChoice;
    const BudgetPeriod& period = budgetPeriod(o.period);
    BudgetPrintOutcome outcome;
    if (o.print.pdfPath.isEmpty()) {
        TextPrinter printer;
        outcome = PrintBudget(state, period, printer);
        if (outcome == BudgetPrintOutcome::Printed) out << printer.text();
    } else {
        PdfPrinter printer(o.print.pdfPath, QStringLiteral("Budget Statement"));
        outcome = PrintBudget(state, period, printer);
        if (outcome == BudgetPrintOutcome::NotWritten) {
            err << "kestrova: the PDF could not be written: " << o.print.pdfPath << '\n';
            return kExitRefused;
        }
    }
    if (outcome == BudgetPrintOutcome::NoData) {
        err << messageText(1, state) << '\n';
        return kExitRefused;
    }
    return 0;
}

int exportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.contains(QStringLiteral("--help"))) {
        out << kExportUsage;
        return 0;
    }
    const Options o = readOptions(args, false);
    if (!o.csv) throw BadOption{QStringLiteral("export needs --csv")};
    SharedState state;
    if (!openAndRefresh(state, o, err)) return kExitRefused;
    out << "list,number,description,amount,payments_per_year,budgeted\n";
    for (const BudgetList list : {BudgetList::Income, BudgetList::Expense}) {
        const char* name = list == BudgetList::Income ? "income" : "expense";
        for (int i = 1; i <= listCount(state, list); ++i) {
            const BudgetRecord& r = listRecords(state, list)[i];
            out << name << ',' << r.number << ',' << csvField(r.description) << ','
                << r.amount.toPlainString() << ',' << r.payments.toPlainString() << ','
                << r.budgeted.toPlainString() << '\n';
        }
    }
    return 0;
}

template <typename Command>
int guarded(Command command, const QStringList& args, QTextStream& out, QTextStream& err,
            const char* name) {
    try {
        return command(args, out, err);
    } catch (const BadOption& bad) {
        err << "kestrova " << name << ": " << bad.text << '\n';
        return kExitBadOption;
    }
}

}  // namespace

int runBudgetPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return guarded(printCommand, args, out, err, "print");
}

int runBudgetExportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return guarded(exportCommand, args, out, err, "export");
}
