#include "mortgagecommand.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstdio>
#include <memory>
#include <optional>

#include "amortization.h"
#include "chartoptions.h"
#include "dates.h"
#include "messages.h"
#include "mortgagefile.h"
#include "mortgageprintout.h"
#include "mortgagetexts.h"
#include "pdfprinter.h"
#include "printoptions.h"
#include "textprinter.h"

namespace {

constexpr int kExitRefused = 1;
constexpr int kExitBadOption = 2;

const char* const kMortgageUsage =
    "Usage: kestrova mortgage [options]\n"
    "Calculates a mortgage (or with --loan a personal loan) amortization schedule.\n"
    "\n"
    "  --principal P      amount borrowed (default 100000; loans 20000)\n"
    "  --rate R           annual interest rate in percent (default 10.125)\n"
    "  --term T           years (default 25; at most 40), or months with --loan\n"
    "                     (default 48; at most 480)\n"
    "  --loan             personal loan tables\n"
    "  --compounding C    monthly|bimonthly|quarterly|semiannual|annual (default monthly)\n"
    "  --frequency F      monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc\n"
    "                     (default monthly)\n"
    "  --days D           365.25|365|364|363 (default 365)\n"
    "  --all              every payment (default: annual totals)\n"
    "  --dates FIRST      payment dates from FIRST (yyyy-mm-dd or the short date form)\n"
    "  --extra YEAR:AMT   additional payment of principal in YEAR (repeatable)\n"
    "  --csv              write the table as CSV\n"
    "  --summary          write the seven result fields\n"
    "  --header TEXT      header line of the printout\n"
    "  --font F           courier|standard: printout font (58 or 53 lines a page)\n"
    "  --pdf OUT.pdf      write the printout as a PDF\n"
    "  --save FILE        write the data file (.UMD, or .ULD with --loan)\n"
    "  --chart OUT.png    write the chart of the balances as the graph window draws it\n"
    "  --3d, --color      the chart in three dimensions, in colour (needs --chart)\n"
    "Without --csv, --summary, --pdf, --save or --chart the printout is written on stdout.\n"
    "Exit status: 0 done, 1 calculation or file refused, 2 bad option.\n";

const char* const kPrintUsage =
    "Usage: kestrova print FILE [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]\n"
    "Opens a mortgage (.UMD) or personal loan (.ULD) file, recalculates it and writes\n"
    "its printout on stdout (pages separated by form feeds), or as a PDF.\n"
    "Exit status: 0 done, 1 file or calculation refused, 2 bad option.\n";

// A bad option: one line on stderr, exit status 2.
struct BadOption {
    QString text;
};

struct NamedText {
    const char* name;
    const QString* text;
};

const NamedText kCompoundingNames[] = {
    {"monthly", &kCompMonthly},     {"bimonthly", &kCompBimonthly},
    {"quarterly", &kCompQuarterly}, {"semiannual", &kCompSemiannual},
    {"annual", &kCompAnnual},
};

const NamedText kFrequencyNames[] = {
    {"monthly", &kFreqMonthly},          {"semimonthly", &kFreqSemimonthly},
    {"2weeks", &kFreqTwoWeeks},          {"1week", &kFreqOneWeek},
    {"biweekly-acc", &kFreqBiweeklyAcc}, {"weekly-acc", &kFreqWeeklyAcc},
};

template <size_t N>
const QString& namedText(const NamedText (&names)[N], const QString& option, const QString& value) {
    for (const NamedText& n : names) {
        if (value == QLatin1String(n.name)) return *n.text;
    }
    throw BadOption{QStringLiteral("bad value '%1' for %2").arg(value, option)};
}

// An amount as its box takes it: up to 12 digits before the point and `decimals` after.
Money amountValue(const QString& option, const QString& value, int decimals) {
    static const QRegularExpression form(QStringLiteral("^(\\d{0,12})(\\.(\\d*))?$"));
    const QRegularExpressionMatch m = form.match(value);
    Money amount;
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(3).isEmpty()) ||
        m.captured(3).size() > decimals || !Money::parse(value, &amount)) {
        throw BadOption{QStringLiteral("bad value '%1' for %2").arg(value, option)};
    }
    return amount;
}

int wholeValue(const QString& option, const QString& value) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,5}$"));
    if (!form.match(value).hasMatch()) {
        throw BadOption{QStringLiteral("bad value '%1' for %2").arg(value, option)};
    }
    return value.toInt();
}

bool printOption(const QString& option, const QString& value, PrintOptions& print) {
    QString error;
    if (!readPrintOption(option, value, print, &error)) return false;
    if (!error.isEmpty()) throw BadOption{error};
    return true;
}

// The planner of one command: state sized as the window sizes it.
struct Planner {
    Planner() {
        sizeMortgageTables(state, mortgage);
        state.CurrencySymbol = QStringLiteral("$");
        state.FirstPayDate = formatShortDate(QDate::currentDate());
    }
    SharedState state;
    MortgageState mortgage;
    QString compounding = kCompMonthly;
    QString frequency = kFreqMonthly;
};

bool calculate(Planner& p, QTextStream& err) {
    StreamMessageReporter reporter(p.state, err);
    return CalculateSchedule(p.state, p.mortgage, compoundingFromText(p.compounding),
                             frequencyFromText(p.frequency), reporter);
}

// The printout on `out`, or into the PDF file of the options; a PDF that cannot be
// written is reported with the system's reason under the name of `command`.
int printSchedule(Planner& p, const PrintOptions& print, QTextStream& out, QTextStream& err,
                  const char* command) {
    p.state.HeaderText = print.header;
    p.state.PrinterFontChoice = print.fontChoice;
    if (print.pdfPath.isEmpty()) {
        TextPrinter printer;
        PrintSchedule(p.state, p.mortgage, p.compounding, p.frequency, printer);
        out << printer.text();
        return 0;
    }
    const QString title = p.state.MortMode == 2 ? QStringLiteral("Personal Loan Table")
                                                : QStringLiteral("Mortgage Table");
    PdfPrinter printer(print.pdfPath, title);
    const PrintOutcome outcome =
        PrintSchedule(p.state, p.mortgage, p.compounding, p.frequency, printer);
    if (outcome == PrintOutcome::NotWritten) {
        err << "kestrova " << command << ": "
            << writeFailureLine(print.pdfPath, printer.writeOutcome()) << '\n';
        return kExitRefused;
    }
    if (outcome != PrintOutcome::Printed) {
        err << "kestrova " << command << ": nothing was printed\n";
        return kExitRefused;
    }
    return 0;
}

void writeCsv(const Planner& p, QTextStream& out) {
    out << "row,year,date,interest,principal,balance,cumulative_interest,cumulative_principal\n";
    const MoneyTable& t = p.state.ResultTable;
    const bool years = p.state.SubMode == 2 && p.mortgage.ShowDates != 1;
    const bool dates = p.mortgage.ShowDates == 1;
    for (int r = 1; r <= p.mortgage.LastRow; ++r) {
        out << r << ',';
        if (years) out << t.at(r, ScheduleColumn::Year).wholePart();
        out << ',';
        if (dates) out << cellToDate(t.at(r, ScheduleColumn::Date)).toString(Qt::ISODate);
        for (int c = ScheduleColumn::Interest; c <= ScheduleColumn::SumPrincipal; ++c)
            out << ',' << t.at(r, c).toFixed4();
        out << '\n';
    }
}

void writeSummary(const Planner& p, QTextStream& out) {
    const MortgageSummaryTexts t = summaryTexts(p.state, p.mortgage);
    const std::pair<const char*, const QString*> fields[] = {
        {"days", &t.InDays},
        {"factor", &t.PeriodicR},
        {"payments_per_year", &t.NumPmtsYear},
        {"to_final", &t.EndMortYear},
        {"payment", &t.InMonthPI},
        {"total_paid", &t.AllPayments},
        {"savings", &t.TotSavd},
    };
    for (const auto& [name, text] : fields) out << name << ": " << text->trimmed() << '\n';
}

bool hasExtension(const QString& path, const char* extension) {
    return QFileInfo(path).suffix().compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

int mortgageCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    Planner p;
    bool loan = false;
    bool every = false;
    bool csv = false;
    bool summary = false;
    std::optional<QString> principal, rate, term, savePath;
    std::optional<QDate> firstDate;
    std::vector<std::pair<int, Money>> extras;
    int daysChoice = 1;
    PrintOptions print;
    ChartOptions chart;

    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option == QStringLiteral("--help")) {
            out << kMortgageUsage;
            return 0;
        }
        if (option == QStringLiteral("--loan")) {
            loan = true;
            continue;
        }
        if (option == QStringLiteral("--all")) {
            every = true;
            continue;
        }
        if (option == QStringLiteral("--csv")) {
            csv = true;
            continue;
        }
        if (option == QStringLiteral("--summary")) {
            summary = true;
            continue;
        }
        if (readChartFlag(option, chart)) continue;
        static const QStringList valued{
            QStringLiteral("--principal"), QStringLiteral("--rate"),
            QStringLiteral("--term"),      QStringLiteral("--compounding"),
            QStringLiteral("--frequency"), QStringLiteral("--days"),
            QStringLiteral("--dates"),     QStringLiteral("--extra"),
            QStringLiteral("--header"),    QStringLiteral("--font"),
            QStringLiteral("--save"),      QStringLiteral("--pdf"),
            QStringLiteral("--chart")};
        if (!valued.contains(option))
            throw BadOption{QStringLiteral("unknown option '%1'").arg(option)};
        if (i + 1 >= args.size()) throw BadOption{QStringLiteral("%1 needs a value").arg(option)};
        const QString value = args[++i];
        if (printOption(option, value, print)) continue;
        if (QString error; readChartOption(option, value, chart, &error)) {
            if (!error.isEmpty()) throw BadOption{error};
            continue;
        }
        if (option == QStringLiteral("--principal")) {
            principal = value;
        } else if (option == QStringLiteral("--rate")) {
            rate = value;
        } else if (option == QStringLiteral("--term")) {
            term = value;
        } else if (option == QStringLiteral("--compounding")) {
            p.compounding = namedText(kCompoundingNames, option, value);
        } else if (option == QStringLiteral("--frequency")) {
            p.frequency = namedText(kFrequencyNames, option, value);
        } else if (option == QStringLiteral("--days")) {
            const QStringList days{QStringLiteral("365.25"), QStringLiteral("365"),
                                   QStringLiteral("364"), QStringLiteral("363")};
            daysChoice = static_cast<int>(days.indexOf(value));
            if (daysChoice < 0)
                throw BadOption{QStringLiteral("bad value '%1' for --days").arg(value)};
        } else if (option == QStringLiteral("--dates")) {
            firstDate = parseShortDate(value);
            if (!firstDate->isValid())
                throw BadOption{QStringLiteral("bad date '%1' for --dates").arg(value)};
        } else if (option == QStringLiteral("--extra")) {
            const qsizetype colon = value.indexOf(u':');
            if (colon < 0)
                throw BadOption{QStringLiteral("--extra needs YEAR:AMOUNT, not '%1'").arg(value)};
            // The additional-payments dialog keeps two decimals of what is typed.
            QString amount = value.mid(colon + 1);
            const qsizetype point = amount.indexOf(u'.');
            if (point >= 0 && amount.size() - point - 1 > 2) amount.truncate(point + 3);
            extras.emplace_back(wholeValue(option, value.left(colon)),
                                amountValue(option, amount, 2));
        } else if (option == QStringLiteral("--save")) {
            savePath = value;
        }
    }

    if (const QString error = chartOptionsError(chart); !error.isEmpty()) throw BadOption{error};
    SharedState& s = p.state;
    s.MortMode = loan ? 2 : 1;
    s.SubMode = every ? 2 : 1;
    s.PlanInputs[1] = amountValue(QStringLiteral("--principal"),
                                  principal.value_or(loan ? u"20000"_qs : u"100000"_qs), 2);
    s.PlanInputs[2] = amountValue(QStringLiteral("--rate"), rate.value_or(u"10.125"_qs), 3);
    const int termValue =
        wholeValue(QStringLiteral("--term"), term.value_or(loan ? u"48"_qs : u"25"_qs));
    s.PlanInputs[3] = loan ? Money::fromDouble(termValue / 12.0) : Money::fromInt(termValue);
    applyDaysChoice(p.mortgage, daysChoice);
    if (firstDate) {
        p.mortgage.ShowDates = 1;
        s.FirstPayDate = formatShortDate(*firstDate);
    }
    if (!extras.empty()) {
        openPrePayments(s, p.mortgage);
        for (const auto& [year, amount] : extras) {
            if (year < 1 || year > p.mortgage.PrePayYears) {
                throw BadOption{QStringLiteral("--extra: year %1 is not within the term (1 to %2)")
                                    .arg(year)
                                    .arg(p.mortgage.PrePayYears)};
            }
            p.mortgage.PrePayTable.at(year, 1) = Money::fromInt(year);
            p.mortgage.PrePayTable.at(year, 2) = amount;
        }
        acceptPrePayments(p.mortgage);
    }
    if (savePath && (savePath->contains(u'*') || savePath->contains(u'?') ||
                     !hasExtension(*savePath, loan ? "ULD" : "UMD"))) {
        err << messageText(loan ? kMsgBadLoanName : kMsgBadMortgageName, s) << '\n';
        return kExitRefused;
    }

    if (!calculate(p, err)) return kExitRefused;
    if (savePath) {
        const WriteOutcome outcome = writeMortgageFile(
            *savePath, recordFromPlanner(s, p.mortgage, p.compounding, p.frequency));
        if (!outcome.ok) {
            err << writeFailureText(messageText(loan ? kMsgBadLoanName : kMsgBadMortgageName, s),
                                    *savePath, outcome)
                << '\n';
            return kExitRefused;
        }
    }
    if (!chart.path.isEmpty()) {
        s.GraphSource = 4;
        if (const int code = writeChart(s, chart, err); code != 0) return code;
    }
    if (csv) writeCsv(p, out);
    if (summary) writeSummary(p, out);
    if (!print.pdfPath.isEmpty() || (!csv && !summary && !savePath && chart.path.isEmpty())) {
        return printSchedule(p, print, out, err, "mortgage");
    }
    return 0;
}

int printCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::optional<QString> path;
    PrintOptions print;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& option = args[i];
        if (option == QStringLiteral("--help")) {
            out << kPrintUsage;
            return 0;
        }
        if (option.startsWith(u'-') && option.size() > 1) {
            if (option != QStringLiteral("--header") && option != QStringLiteral("--font") &&
                option != QStringLiteral("--pdf")) {
                throw BadOption{QStringLiteral("unknown option '%1'").arg(option)};
            }
            if (i + 1 >= args.size())
                throw BadOption{QStringLiteral("%1 needs a value").arg(option)};
            printOption(option, args[++i], print);
            continue;
        }
        if (path) throw BadOption{QStringLiteral("only one file can be printed")};
        path = option;
    }
    if (!path) throw BadOption{QStringLiteral("print needs a file name")};

    Planner p;
    const int mode = hasExtension(*path, "UMD") ? 1 : hasExtension(*path, "ULD") ? 2 : 0;
    const std::optional<MortgageFileRecord> record =
        openMortgageFile(p.state, p.mortgage, *path, mode);
    if (!record) {
        err << messageText(kMsgFileNotFound, p.state) << '\n';
        return kExitRefused;
    }
    p.compounding = record->compounding;
    p.frequency = record->frequency;
    if (!calculate(p, err)) return kExitRefused;
    return printSchedule(p, print, out, err, "print");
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

int runMortgageCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return guarded(mortgageCommand, args, out, err, "mortgage");
}

int runPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return guarded(printCommand, args, out, err, "print");
}
