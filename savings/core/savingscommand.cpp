#include "savingscommand.h"

#include <algorithm>
#include <map>
#include <optional>

#include "chartoptions.h"
#include "growthengine.h"
#include "messages.h"
#include "pdfprinter.h"
#include "printoptions.h"
#include "savingsdisplay.h"
#include "savingsprintout.h"
#include "textprinter.h"
#include "yearamount.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitBadOptions = 2;
constexpr int kMaxWholeDigits = 12;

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
    "(black and white unless --color; --3d needs an OpenGL display).\n";

const char* const kYearSaveUsage =
    "Usage: kestrova yearsave --amount A --rate R [--monthly|--quarterly|--semiannually]\n"
    "Writes the amount at the end of one year of an investment made monthly\n"
    "(the default), quarterly or semi-annually.\n";

// A figure as the entry boxes take it: digits with at most `decimals` decimals
// (none for 0) and 12 digits before the point, a leading minus where allowed.
std::optional<Money> parseEntry(const QString& text, bool allowMinus, int decimals) {
    QString t = text;
    if (allowMinus && t.startsWith(u'-')) t.remove(0, 1);
    const qsizetype point = t.indexOf(u'.');
    const QString whole = point < 0 ? t : t.left(point);
    const QString frac = point < 0 ? QString() : t.mid(point + 1);
    if (whole.isEmpty() && frac.isEmpty()) return std::nullopt;
    if (whole.size() > kMaxWholeDigits || frac.size() > decimals) return std::nullopt;
    if (point >= 0 && decimals == 0) return std::nullopt;
    for (const QChar c : whole + frac) {
        if (c < u'0' || c > u'9') return std::nullopt;
    }
    Money value;
    if (!Money::parse(text, &value)) return std::nullopt;
    return value;
}

// Reads options of the form --name VALUE and plain --flag words.
class OptionReader {
public:
    OptionReader(const QStringList& args, QTextStream& err, const char* command)
        : mArgs(args), mErr(err), mCommand(QString::fromLatin1(command)) {}

    bool atEnd() const { return mIndex >= mArgs.size(); }
    QString next() { return mArgs.at(mIndex++); }
    std::optional<QString> value(const QString& option) {
        if (atEnd()) {
            fail(QStringLiteral("option '%1' needs a value").arg(option));
            return std::nullopt;
        }
        return next();
    }
    int fail(const QString& why) {
        mErr << "kestrova " << mCommand << ": " << why << " (try --help)" << Qt::endl;
        return kExitBadOptions;
    }

private:
    const QStringList& mArgs;
    QTextStream& mErr;
    QString mCommand;
    qsizetype mIndex = 0;
};

struct EntryOption {
    size_t index;  // PlanInputs index
    bool allowMinus;
    int decimals;
};

void writeCsv(const SharedState& state, int yearRows, QTextStream& out) {
    const MoneyTable& t = state.ResultTable;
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
    SharedState state;
    state.CurrencySymbol = kDefaultSymbol;
    state.ResultTable.resize(kSavingsTableRows, kSavingsTableColumns);
    state.PlanInputs.assign(9, Money());
    state.PlanInputs[2] = Money::fromInt(1000);
    state.PlanInputs[3] = Money::fromInt(20);
    state.PlanInputs[4] = Money::fromInt(25);

    const std::map<QString, EntryOption> entries = {
        {QStringLiteral("--lump"), {1, false, 2}},     {QStringLiteral("--annual"), {2, false, 2}},
        {QStringLiteral("--increase"), {6, true, 2}},  {QStringLiteral("--rate"), {3, false, 2}},
        {QStringLiteral("--inflation"), {5, true, 2}}, {QStringLiteral("--years"), {4, false, 0}},
    };
    bool csv = false;
    PrintOptions print;
    ChartOptions chart;
    OptionReader reader(args, err, "savings");
    while (!reader.atEnd()) {
        const QString option = reader.next();
        if (option == QStringLiteral("--help")) {
            out << kSavingsUsage;
            out.flush();
            return 0;
        }
        if (option == QStringLiteral("--csv")) {
            csv = true;
            continue;
        }
        if (readChartFlag(option, chart)) continue;
        const auto text = reader.value(option);
        if (!text) return kExitBadOptions;
        if (const auto e = entries.find(option); e != entries.end()) {
            const auto value = parseEntry(*text, e->second.allowMinus, e->second.decimals);
            if (!value)
                return reader.fail(QStringLiteral("bad value '%1' for %2").arg(*text, option));
            state.PlanInputs[e->second.index] = *value;
        } else if (QString error; readPrintOption(option, *text, print, &error)) {
            if (!error.isEmpty()) return reader.fail(error);
        } else if (readChartOption(option, *text, chart, &error)) {
            if (!error.isEmpty()) return reader.fail(error);
        } else {
            return reader.fail(QStringLiteral("unknown option '%1'").arg(option));
        }
    }
    state.HeaderText = print.header;
    state.PrinterFontChoice = print.fontChoice;
    const QString& pdfPath = print.pdfPath;
    if (csv && !pdfPath.isEmpty())
        return reader.fail(QStringLiteral("--csv and --pdf exclude each other"));
    if (const QString error = chartOptionsError(chart); !error.isEmpty()) return reader.fail(error);

    StreamMessageReporter reporter(state, err);
    if (!Calculate(state, reporter)) return kExitRefused;
    if (!chart.path.isEmpty()) {
        if (state.GraphPoints == 0) {
            reporter.report(kMsgNoGraphData);
            return kExitRefused;
        }
        state.GraphSource = 1;
        if (const int code = writeChart(state, chart, err); code != 0) return code;
        if (pdfPath.isEmpty() && !csv) return 0;
    }
    if (csv) {
        // The rows the window shows: a time of 0 still shows year 1.
        writeCsv(state, std::max(state.GraphPoints, 1), out);
        return 0;
    }
    if (state.GraphPoints == 0) {
        reporter.report(kMsgNoPrintData);
        return kExitRefused;
    }
    if (!pdfPath.isEmpty()) {
        PdfPrinter printer(pdfPath, QStringLiteral("Investment Growth Calculation"));
        if (!PrintSavingsTable(state, printer)) {
            err << "kestrova savings: " << writeFailureLine(pdfPath, printer.writeOutcome())
                << Qt::endl;
            return kExitRefused;
        }
        return 0;
    }
    TextPrinter printer;
    PrintSavingsTable(state, printer);
    out << printer.text();
    out.flush();
    return 0;
}

int runYearSaveCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::optional<Money> amount;
    std::optional<Money> rate;
    int periods = 0;
    OptionReader reader(args, err, "yearsave");
    const std::map<QString, int> frequencies = {{QStringLiteral("--monthly"), 12},
                                                {QStringLiteral("--quarterly"), 4},
                                                {QStringLiteral("--semiannually"), 2}};
    while (!reader.atEnd()) {
        const QString option = reader.next();
        if (option == QStringLiteral("--help")) {
            out << kYearSaveUsage;
            out.flush();
            return 0;
        }
        if (const auto f = frequencies.find(option); f != frequencies.end()) {
            if (periods != 0) return reader.fail(QStringLiteral("give one frequency only"));
            periods = f->second;
            continue;
        }
        if (option != QStringLiteral("--amount") && option != QStringLiteral("--rate")) {
            return reader.fail(QStringLiteral("unknown option '%1'").arg(option));
        }
        const auto text = reader.value(option);
        if (!text) return kExitBadOptions;
        const auto value = parseEntry(*text, false, 2);
        if (!value) return reader.fail(QStringLiteral("bad value '%1' for %2").arg(*text, option));
        (option == QStringLiteral("--amount") ? amount : rate) = *value;
    }
    if (!amount || !rate) return reader.fail(QStringLiteral("--amount and --rate are needed"));
    if (periods == 0) periods = 12;

    SharedState state;
    state.CurrencySymbol = kDefaultSymbol;
    const YearAmount result = CalcYearAmount(*amount, *rate, periods);
    if (result.msgNum != 0) {
        StreamMessageReporter(state, err).report(result.msgNum);
        return kExitRefused;
    }
    // A zero rate computes nothing and the dialog's result stays empty.
    if (result.computed) {
        out << yearAmountText(result.result, state.CurrencySymbol);
    }
    out << '\n';
    out.flush();
    return 0;
}
