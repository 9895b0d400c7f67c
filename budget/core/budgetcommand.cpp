/*
 * Carries out the print and export commands for a budget file, from the words typed to the exit
 * status. Both take the same path: readOptions fills an Options, openSorted turns its file name
 * and sort index into a sorted Budget, and the command then writes the result. printCommand hands
 * the budget to a text or PDF printer, while exportCommand writes the CSV rows itself. Text
 * results go to `out` and failure messages to `err`, so redirected output is not mixed with
 * complaints.
 */
#include "budgetcommand.h"

#include <optional>

#include "budget.h"
#include "budgetfile.h"
#include "budgetgaps.h"
#include "budgetperiods.h"
#include "budgetprintout.h"
#include "budgettotals.h"
#include "messages.h"
#include "optionreader.h"
#include "pdffile.h"
#include "printoptions.h"
#include "readfailure.h"
#include "safefilewriter.h"
#include "textprinter.h"

namespace {

const char* const kPrintUsage =
    "Usage: kestrova print FILE.BGT [--period P] [--sort S] [--header TEXT]\n"
    "                      [--font courier|standard] [--pdf OUT.pdf] [--difference]\n"
    "Opens a budget file and writes its budget statement on stdout (pages separated by\n"
    "form feeds), or as a PDF.\n"
    "  --period P   weekly|2weeks|semimonthly|monthly|quarterly|semiannual|annual\n"
    "               (default annual)\n"
    "  --sort S     names-az|names-za|amounts-hi-lo|amounts-lo-hi (default names-az)\n"
    "  --difference each line also shows its difference from budget and share of income\n"
    "Exit status: 0 done, 1 file refused, 2 bad option.\n";

const char* const kExportUsage =
    "Usage: kestrova export FILE.BGT --csv [--sort S] [--difference]\n"
    "Writes both lists of a budget file as CSV with their annual figures:\n"
    "list,number,description,amount,payments_per_year,budgeted\n"
    "  --sort S       names-az|names-za|amounts-hi-lo|amounts-lo-hi (default names-az)\n"
    "  --difference   adds difference (amount - budgeted) and share_of_income\n"
    "                 (the amount in percent of the annual income, two decimals)\n"
    "Exit status: 0 done, 1 file refused, 2 bad option.\n";

// The command-line names of the period list's items, in its order.
const NamedChoice<int> kPeriodNames[] = {{"weekly", 0},  {"2weeks", 1},    {"semimonthly", 2},
                                         {"monthly", 3}, {"quarterly", 4}, {"semiannual", 5},
                                         {"annual", 6}};
// The command-line names of the sort list's items, in its order.
const NamedChoice<int> kSortNames[] = {
    {"names-az", 0}, {"names-za", 1}, {"amounts-hi-lo", 2}, {"amounts-lo-hi", 3}};

// `period` and `sort` are positions in budgetPeriods() and budgetSortChoices(), so the numbers in
// the name tables above must change together with the order of those lists.
struct Options {
    std::optional<QString> path;
    int period = 6;  // annual
    int sort = 0;    // names A to Z
    PrintOptions print;
    bool csv = false;
    bool difference = false;  // the gap columns of the printout or the CSV
};

// Reads the words of a command into `o`; `printing` allows the printout options, else
// --csv. The exit status when the command ends here (--help, a wrong word); none when
// all was read.
std::optional<int> readOptions(OptionReader& reader, const QStringList& args, bool printing,
                               QTextStream& out, Options& o) {
    // The reader is given addresses inside `o`, so `o` must stay in place until readOrExit below
    // has run.
    reader.addOption(QStringLiteral("--sort"),
                     namedChoice(kSortNames, QStringLiteral("--sort"), &o.sort));
    if (printing) {
        reader.addOption(QStringLiteral("--period"),
                         namedChoice(kPeriodNames, QStringLiteral("--period"), &o.period));
        reader.addPrintOptions(&o.print);
    } else {
        reader.addFlag(QStringLiteral("--csv"), &o.csv);
    }
    reader.addFlag(QStringLiteral("--difference"), &o.difference);
    reader.addWords([&o](const QString& word) {
        // A returned text is the complaint about the word, an empty one accepts it. The first word
        // becomes the path, so a second one is refused.
        if (o.path) return QStringLiteral("only one file can be read");
        o.path = word;
        return QString();
    });
    if (const std::optional<int> ended =
            reader.readOrExit(args, out, printing ? kPrintUsage : kExportUsage)) {
        return ended;
    }
    // Checked only after readOrExit, so that --help can end the command without a file name.
    if (!o.path) return reader.fail(QStringLiteral("a budget file name is needed"));
    return std::nullopt;
}

// The budget of a file, opened as the window opens it: read, sorted and renumbered.
std::optional<Budget> openSorted(const Options& o, QTextStream& err) {
    Budget budget;
    QString reason;
    if (!openBudgetFile(budget, *o.path, &reason)) {
        err << readFailureText(*o.path, reason) << '\n';
        return std::nullopt;
    }
    // The lists arrive in file order, so the sort has to follow a successful opening.
    budget.sortBy(budgetSortChoices()[o.sort].sortMode);
    return budget;
}

// A CSV field: quoted when it holds a comma, a quote or a line end.
QString csvField(const QString& text) {
    // For example, the text Rent, "flat" comes out as "Rent, ""flat""" while a plain Rent is
    // returned as it is.
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, otherwise the outer pair would be
    // doubled too.
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The difference and the share of income of a record, annual and unrounded but for the
// share's two decimals; a share is left empty without income.
QString csvGapFields(BudgetList list, const BudgetRecord& r, Money income) {
    QString difference;
    try {
        difference = (r.amount - r.budgeted).toPlainString();
    } catch (const MoneyOverflow&) {
        // An overflow empties the field but keeps its comma, so the row still has all its columns.
        difference.clear();
    }
    // Only the share is taken from this gap: its difference is made from figures rounded to the
    // cent, while the CSV gives the unrounded one computed above. The divisor 1 keeps the figures
    // annual.
    const BudgetGap gap = budgetGap(list, r, income, 1);
    // An amount of 300 against an income of 1200 gives 25.00. QString::number writes a point
    // whatever the locale, so the number cannot split the field.
    return difference + u',' + (gap.share ? QString::number(*gap.share, 'f', 2) : QString());
}

int printCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    OptionReader reader("print", err);
    Options o;
    if (const std::optional<int> ended = readOptions(reader, args, true, out, o)) return *ended;
    const std::optional<Budget> budget = openSorted(o, err);
    if (!budget) return kExitRefused;
    const PrintSettings settings{o.print.header, o.print.fontChoice, QStringLiteral("$")};
    const BudgetPeriod& period = budgetPeriods()[o.period];
    BudgetPrintOutcome outcome;
    if (o.print.pdfPath.isEmpty()) {
        TextPrinter printer;
        outcome = printBudget(*budget, period, settings, printer, o.difference);
        // The text is held in the printer and written only after success, so a budget without data
        // leaves `out` empty.
        if (outcome == BudgetPrintOutcome::Printed) out << printer.text();
    } else {
        const std::unique_ptr<PdfFile> printer =
            makePdfFile(o.print.pdfPath, QStringLiteral("Budget Statement"));
        outcome = printBudget(*budget, period, settings, *printer, o.difference);
        // A failed write is handled here because only the PDF printer can say why it failed. The
        // NoData outcome falls through to the check shared by both printers.
        if (outcome == BudgetPrintOutcome::NotWritten) {
            err << "kestrova print: " << writeFailureLine(o.print.pdfPath, printer->writeOutcome())
                << '\n';
            return kExitRefused;
        }
    }
    if (outcome == BudgetPrintOutcome::NoData) {
        err << messageText(kMsgNoPrintData) << '\n';
        return kExitRefused;
    }
    return kExitDone;
}

int exportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    OptionReader reader("export", err);
    Options o;
    if (const std::optional<int> ended = readOptions(reader, args, false, out, o)) return *ended;
    // The format must be named even though CSV is the only one, and this is checked before the
    // file is opened.
    if (!o.csv) return reader.fail(QStringLiteral("export needs --csv"));
    const std::optional<Budget> budget = openSorted(o, err);
    if (!budget) return kExitRefused;
    out << "list,number,description,amount,payments_per_year,budgeted";
    out << (o.difference ? ",difference,share_of_income\n" : "\n");
    // Without totals the income is zero, for which budgetGap gives no share, so the share fields
    // stay empty and the export still goes on.
    const std::optional<BudgetTotals> totals = budgetTotals(*budget);
    const Money income = totals ? totals->income.amount : Money();
    for (const BudgetList list : {BudgetList::Income, BudgetList::Expense}) {
        const char* name = list == BudgetList::Income ? "income" : "expense";
        for (const BudgetRecord& r : budget->records(list)) {
            // Only the description goes through csvField, as it is the one free text in the row.
            // The order of the fields must match the header line written above.
            out << name << ',' << r.number << ',' << csvField(r.description) << ','
                << r.amount.toPlainString() << ',' << r.payments.toPlainString() << ','
                << r.budgeted.toPlainString();
            if (o.difference) out << ',' << csvGapFields(list, r, income);
            out << '\n';
        }
    }
    return kExitDone;
}

}  // namespace

int runBudgetPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return printCommand(args, out, err);
}

int runBudgetExportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return exportCommand(args, out, err);
}
