/*
 * Runs the savings and one-year calculations from the command line. Both commands register their
 * options first, let the reader fill the variables, then calculate and write to the output stream
 * or to files. A refused calculation leaves a message on the error stream and returns
 * kExitRefused, and nothing is written to the output stream after that.
 */
#include "savingscommand.h"

#include <algorithm>
#include <optional>

#include "chartoptions.h"
#include "growthengine.h"
#include "messages.h"
#include "optionreader.h"
#include "pdffile.h"
#include "printoptions.h"
#include "savingsdisplay.h"
#include "savingsprintout.h"
#include "textprinter.h"
#include "yearamount.h"

namespace {

const QString kDefaultSymbol = QStringLiteral("$");

const char* const kSavingsUsage =
    "Usage: kestrova savings [--lump A] [--annual A] [--increase P] [--rate P]\n"
    "                        [--inflation P] [--years N] [--csv | --pdf OUT.pdf]\n"
    "                        [--header TEXT] [--font courier|standard]\n"
    "                        [--chart OUT.png [--3d] [--color]]\n"
    "Grows a lump sum and a yearly investment year by year (defaults: lump 0,\n"
    "annual 1000, increase 0, rate 20, inflation 0, years 25) and writes the\n"
    "printout as text, the table as CSV (--csv) or the printout as a PDF (--pdf);\n"
    "--chart writes the chart of the current values as the graph window draws it\n"
    "(black and white unless --color; three-dimensional bars with --3d).\n";

const char* const kYearSaveUsage =
    "Usage: kestrova yearsave --amount A --rate R [--monthly|--quarterly|--semiannually]\n"
    "Writes the amount at the end of one year of an investment made monthly\n"
    "(the default), quarterly or semi-annually.\n";

// Writes year rows 1 to yearRows and then the totals, which calculatePlan stores in the row right
// after the last year: for 25 years, row 26. The caller must pass the number of year rows in the
// table, or a year would be taken for the totals.
void writeCsv(const MoneyTable& t, int yearRows, QTextStream& out) {
    out << "year,invested,interest,value\n";
    for (int row = 1; row <= yearRows; ++row) {
        out << t.at(row, GrowthColumn::Year).wholePart() << ','
            << t.at(row, GrowthColumn::Invested).toFixed4() << ','
            << t.at(row, GrowthColumn::Interest).toFixed4() << ','
            << t.at(row, GrowthColumn::Value).toFixed4() << '\n';
    }
    const int totals = yearRows + 1;
    out << "total," << t.at(totals, GrowthColumn::Invested).toFixed4() << ','
        << t.at(totals, GrowthColumn::Interest).toFixed4() << ','
        << t.at(totals, GrowthColumn::Value).toFixed4() << '\n';
    out.flush();
}

}  // namespace

int runSavingsCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    SavingsPlan plan;

    bool csv = false;
    PrintOptions print;
    ChartOptions chart;
    OptionReader reader("savings", err);
    // Each entry box's option, starting from the figure the window opens with.
    const std::pair<const char*, SavingsBox> entries[] = {
        {"--lump", SavingsBox::LumpSum},        {"--annual", SavingsBox::Annual},
        {"--increase", SavingsBox::Increase},   {"--rate", SavingsBox::Rate},
        {"--inflation", SavingsBox::Inflation}, {"--years", SavingsBox::Term},
    };
    for (const auto& [name, box] : entries) {
        // A reference into the plan, so an option that is read later overwrites the start value
        // directly, and an entry that is not given keeps it.
        Money& input = savingsEntry(plan.inputs, box);
        input = savingsStartValue(box);
        const QString option = QString::fromLatin1(name);
        // The term is a whole number of years; the other entries take two decimals.
        const int decimals = box == SavingsBox::Term ? 0 : 2;
        const bool minus = savingsBoxAllowsMinus(box);
        // The lambda runs after this loop has ended. It may hold input by reference, as that names
        // a field of the plan, but the other values belong to one pass and are copied.
        reader.addOption(option, [&input, option, decimals, minus](const QString& text) {
            const std::optional<Money> value = parseEntry(text, minus, decimals);
            if (!value) return badValue(text, option);
            input = *value;
            return QString();
        });
    }
    reader.addFlag(QStringLiteral("--csv"), &csv);
    reader.addPrintOptions(&print);
    reader.addChartOptions(&chart);
    if (const std::optional<int> ended = reader.readOrExit(args, out, kSavingsUsage)) return *ended;
    // Built after the options are read, since print holds their values only from then on.
    const PrintSettings settings{print.header, print.fontChoice, kDefaultSymbol};
    const QString& pdfPath = print.pdfPath;
    if (csv && !pdfPath.isEmpty())
        return reader.fail(QStringLiteral("--csv and --pdf exclude each other"));
    if (const QString error = chartOptionsError(chart); !error.isEmpty()) return reader.fail(error);

    StreamMessageReporter reporter(err);
    // The message has already gone to the reporter, so only the exit code is left to return.
    if (!calculatePlan(plan, reporter)) return kExitRefused;
    if (!chart.path.isEmpty()) {
        // A time of 0 is accepted by the calculation but leaves no points to draw, so a chart is
        // refused here.
        if (plan.years == 0) {
            reporter.report(kMsgNoGraphData);
            return kExitRefused;
        }
        if (const int code = writeChart(savingsChartPoints(plan), chart, err); code != 0)
            return code;
        // A chart asked for by itself ends the command; with --csv or --pdf the table is written
        // as well.
        if (pdfPath.isEmpty() && !csv) return 0;
    }
    if (csv) {
        // The rows the window shows: a time of 0 still shows year 1.
        writeCsv(plan.table, std::max(plan.years, 1), out);
        return 0;
    }
    // Comes after the CSV branch on purpose: with --years 0, --csv still writes year 1 and the
    // totals, while the text and PDF printouts are refused.
    if (plan.years == 0) {
        reporter.report(kMsgNoPrintData);
        return kExitRefused;
    }
    if (!pdfPath.isEmpty()) {
        const std::unique_ptr<PdfFile> printer =
            makePdfFile(pdfPath, QStringLiteral("Investment Growth Calculation"));
        // The printer is asked for its outcome on failure, so that the error line can tell why the
        // file was not written.
        if (!printSavingsTable(plan, settings, *printer)) {
            err << "kestrova savings: " << writeFailureLine(pdfPath, printer->writeOutcome())
                << Qt::endl;
            return kExitRefused;
        }
        return 0;
    }
    TextPrinter printer;
    printSavingsTable(plan, settings, printer);
    out << printer.text();
    out.flush();
    return 0;
}

// Works out one year's amount from the amount, the rate and the number of investments a year. Both
// figures are optionals, so one that was not given can be told from a typed 0.
int runYearSaveCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::optional<Money> amount;
    std::optional<Money> rate;
    // 0 means that no frequency was chosen. The default of 12 is filled in after reading; set
    // here, it would make the first frequency option look like a second one.
    int periods = 0;
    OptionReader reader("yearsave", err);
    const std::pair<const char*, int> frequencies[] = {
        {"--monthly", 12}, {"--quarterly", 4}, {"--semiannually", 2}};
    for (const auto& [name, perYear] : frequencies) {
        reader.addFlag(QString::fromLatin1(name), [&periods, perYear = perYear] {
            if (periods != 0) return QStringLiteral("give one frequency only");
            periods = perYear;
            return QString();
        });
    }
    // Each pointer leads to a variable of this function, which outlives the loop, so the reader
    // can fill it later. Neither figure may be negative, and both take two decimals.
    for (auto [name, figure] : {std::pair{"--amount", &amount}, std::pair{"--rate", &rate}}) {
        const QString option = QString::fromLatin1(name);
        reader.addOption(option, parsedValue(option, figure, [](const QString& text) {
                             return parseEntry(text, false, 2);
                         }));
    }
    if (const std::optional<int> ended = reader.readOrExit(args, out, kYearSaveUsage))
        return *ended;
    if (!amount || !rate) return reader.fail(QStringLiteral("--amount and --rate are needed"));
    if (periods == 0) periods = 12;

    const YearAmount result = calcYearAmount(*amount, *rate, periods);
    if (result.msgNum != 0) {
        StreamMessageReporter(err).report(result.msgNum);
        return kExitRefused;
    }
    // A zero rate computes nothing and the dialog's result stays empty.
    if (result.computed) {
        out << yearAmountText(result.result, kDefaultSymbol);
    }
    // Written in either case, so a zero rate gives an empty line and still returns 0.
    out << '\n';
    out.flush();
    return 0;
}
