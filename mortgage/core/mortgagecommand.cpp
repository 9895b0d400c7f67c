/*
 * Carries out three command-line commands: one builds a plan from options, one prints a plan file
 * and one compares two plan files. Each reads its options first, which can end the run at once,
 * then fills and calculates a plan, and only then writes, because the writers take their figures
 * from the calculated plan. Results go to the output stream or to named files, refusals to the
 * error stream, and the return value is the exit status. The option handlers return an error text,
 * which is empty when the value was taken.
 */
#include "mortgagecommand.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "amortization.h"
#include "chartoptions.h"
#include "dates.h"
#include "filekinds.h"
#include "messagereporter.h"
#include "messages.h"
#include "mortgagefile.h"
#include "mortgagemode.h"
#include "mortgageplan.h"
#include "mortgagepoints.h"
#include "mortgageprintout.h"
#include "mortgagetexts.h"
#include "optionreader.h"
#include "paymentsplit.h"
#include "pdffile.h"
#include "plancomparison.h"
#include "printoptions.h"
#include "readfailure.h"
#include "textprinter.h"

namespace {

// The defaults named here are only text. Compounding, frequency and days get theirs in
// mortgageCommand and the other figures get theirs from the plan, so a change there has to be
// repeated here.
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
    "  --renew YEAR:RATE  renewal at RATE percent from the start of YEAR, 2 or later:\n"
    "                     the payment is computed again for the years left (repeatable)\n"
    "  --csv              write the table as CSV\n"
    "  --summary          write the seven result fields\n"
    "  --header TEXT      header line of the printout\n"
    "  --font F           courier|standard: printout font (58 or 53 lines a page)\n"
    "  --pdf OUT.pdf      write the printout as a PDF\n"
    "  --save FILE        write the data file (.UMD, or .ULD with --loan)\n"
    "  --chart OUT.png    write the chart of the balances as the graph window draws it\n"
    "  --3d, --color      the chart in three dimensions, in colour (needs --chart)\n"
    "  --split            the chart of each year's interest and principal, with the\n"
    "                     balance, instead (needs --chart; always flat)\n"
    "Without --csv, --summary, --pdf, --save or --chart the printout is written on stdout.\n"
    "Exit status: 0 done, 1 calculation or file refused, 2 bad option.\n";

const char* const kPrintUsage =
    "Usage: kestrova print FILE [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]\n"
    "Opens a mortgage (.UMD) or personal loan (.ULD) file, recalculates it and writes\n"
    "its printout on stdout (pages separated by form feeds), or as a PDF.\n"
    "Exit status: 0 done, 1 file or calculation refused, 2 bad option.\n";

const char* const kCompareUsage =
    "Usage: kestrova compare A.UMD B.UMD [--csv]\n"
    "Opens two mortgage (.UMD) or personal loan (.ULD) files, recalculates both and writes\n"
    "their payment, payments per year, years to the final payment, total paid, total\n"
    "interest and interest saved side by side with the difference (B - A) of each.\n"
    "  --csv              write the comparison as CSV\n"
    "Exit status: 0 done, 1 file or calculation refused, 2 bad option.\n";

// The usage text repeats these spellings and those of the frequencies, so a name changed here has
// to be changed there too.
const NamedChoice<Compounding> kCompoundingNames[] = {
    {"monthly", Compounding::Monthly},     {"bimonthly", Compounding::Bimonthly},
    {"quarterly", Compounding::Quarterly}, {"semiannual", Compounding::Semiannual},
    {"annual", Compounding::Annual},
};

const NamedChoice<PaymentFrequency> kFrequencyNames[] = {
    {"monthly", PaymentFrequency::Monthly},          {"semimonthly", PaymentFrequency::Semimonthly},
    {"2weeks", PaymentFrequency::TwoWeeks},          {"1week", PaymentFrequency::OneWeek},
    {"biweekly-acc", PaymentFrequency::BiweeklyAcc}, {"weekly-acc", PaymentFrequency::WeeklyAcc},
};

// The commands' figures carry the dollar sign, whatever the settings say.
const QString kCommandCurrency = QStringLiteral("$");

// The plan of one command, calculated; false, with the message on `err`, when the
// calculation is refused.
bool calculate(MortgagePlan& plan, QTextStream& err) {
    const int msgNum = plan.calculate();
    if (msgNum == 0) return true;
    StreamMessageReporter(err).report(msgNum);
    return false;
}

// The printout on `out`, or into the PDF file of the options; a PDF that cannot be
// written is reported with the system's reason under the name of `command`.
int printPlan(const MortgagePlan& plan, const PrintOptions& options, QTextStream& out,
              QTextStream& err, const char* command) {
    const PrintSettings print{options.header, options.fontChoice, kCommandCurrency};
    if (options.pdfPath.isEmpty()) {
        // The text printer gathers the whole printout in memory, and it goes to `out` in one
        // piece.
        TextPrinter printer;
        printSchedule(plan, print, printer);
        out << printer.text();
        return 0;
    }
    const QString title =
        plan.isLoan() ? QStringLiteral("Personal Loan Table") : QStringLiteral("Mortgage Table");
    const std::unique_ptr<PdfFile> printer = makePdfFile(options.pdfPath, title);
    const PrintOutcome outcome = printSchedule(plan, print, *printer);
    // This outcome has a failed write behind it, so the file's own write outcome supplies the
    // reason. Any other outcome except Printed gets the general line below, with the same exit
    // status.
    if (outcome == PrintOutcome::NotWritten) {
        err << "kestrova " << command << ": "
            << writeFailureLine(options.pdfPath, printer->writeOutcome()) << '\n';
        return kExitRefused;
    }
    if (outcome != PrintOutcome::Printed) {
        err << "kestrova " << command << ": nothing was printed\n";
        return kExitRefused;
    }
    return 0;
}

// Room writeIsoDate needs: QDate's ISO text of any date it writes one for.
constexpr int kIsoDateChars = 16;

// Writes the ISO text of a payment date ("2026-01-15") as QDate writes it; returns the end.
char* writeIsoDate(char* at, Money cell) {
    const QDate date = cellToDate(cell);
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    // Four digits cannot hold such a year, so QDate decides what is written. The cut to
    // kIsoDateChars keeps the copy within the room the caller set aside.
    if (year < 0 || year > 9999) {
        const QByteArray text = date.toString(Qt::ISODate).toLatin1().left(kIsoDateChars);
        std::memcpy(at, text.constData(), static_cast<size_t>(text.size()));
        return at + text.size();
    }
    // Each digit is taken by division: 2026 gives 2, 0, 2 and 6. The array has no closing zero, so
    // its size is exactly the ten characters of the date.
    const char text[] = {static_cast<char>('0' + year / 1000),
                         static_cast<char>('0' + year / 100 % 10),
                         static_cast<char>('0' + year / 10 % 10),
                         static_cast<char>('0' + year % 10),
                         '-',
                         static_cast<char>('0' + month / 10),
                         static_cast<char>('0' + month % 10),
                         '-',
                         static_cast<char>('0' + day / 10),
                         static_cast<char>('0' + day % 10)};
    std::memcpy(at, text, sizeof text);
    return at + sizeof text;
}

// The longest schedule has some 2,000 rows of six amounts: each line is put together in
// one buffer, without a string made for every figure.
void writeCsv(const MortgagePlan& plan, QTextStream& out) {
    out << "row,year,date,interest,principal,balance,cumulative_interest,cumulative_principal\n";
    const MoneyTable& t = plan.schedule().table;
    // The year is written only for payment rows without dates. Otherwise the field stays empty,
    // but its comma is still written, so each line keeps the eight fields of the heading.
    const bool years = plan.everyPayment() && !plan.showDates();
    const bool dates = plan.showDates();
    constexpr int kWholeChars = 20;  // an int64_t with its sign
    // Room for the longest line: the row number and the year with a comma each, the date, six
    // amounts with a comma each, and the line end. The loop below writes five amounts, so the room
    // of one is spare. writeFixed4 is given no end of the buffer, so a further column has to be
    // counted in this sum.
    char line[2 * (kWholeChars + 1) + kIsoDateChars + 6 * (1 + Money::kFixed4Chars) + 1];
    // Row 0 of the table stays zero and is not part of the schedule, so the listing starts at 1.
    for (int r = 1; r <= plan.schedule().lastRow; ++r) {
        char* at = std::to_chars(line, line + kWholeChars, r).ptr;
        *at++ = ',';
        if (years) {
            at = std::to_chars(at, at + kWholeChars, t.at(r, ScheduleColumn::Year).wholePart()).ptr;
        }
        *at++ = ',';
        if (dates) at = writeIsoDate(at, t.at(r, ScheduleColumn::Date));
        // This relies on the columns Interest to SumPrincipal being numbered without a gap and in
        // the order of the CSV heading.
        for (int c = ScheduleColumn::Interest; c <= ScheduleColumn::SumPrincipal; ++c) {
            *at++ = ',';
            at += t.at(r, c).writeFixed4(at);
        }
        *at++ = '\n';
        // The buffer has no closing zero; the length comes from how far `at` has moved.
        out << QLatin1StringView(line, at - line);
    }
}

void writeSummary(const MortgagePlan& plan, QTextStream& out) {
    const MortgageSummaryTexts t = summaryTexts(plan, kCommandCurrency);
    // The table points into `t`, which therefore has to live until the loop below is done.
    // trimmed() drops the blanks around a text, so that a single one follows the colon.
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
    for (const QString& renewal : renewalTexts(plan, kCommandCurrency))
        out << "renewal: " << renewal << '\n';
}

// Reads "YEAR:FIGURE" of a repeatable option into `into`; `figure` reads the part after the
// colon. Returns the error, or an empty text.
QString readYearAndFigure(const QString& value, const QString& option,
                          const std::function<std::optional<Money>(const QString&)>& figure,
                          std::vector<std::pair<int, Money>>& into) {
    // Splits at the first colon: "5:1000" gives year 5 and the figure "1000". Nothing is added to
    // `into` unless both parts can be read. The range of the year is not tested here, because
    // --term may still follow on the command line; the callers test it once the plan has its term.
    const qsizetype colon = value.indexOf(u':');
    if (colon < 0) {
        const char* what = option == u"--renew"_qs ? "YEAR:RATE" : "YEAR:AMOUNT";
        return QStringLiteral("%1 needs %2, not '%3'").arg(option, QLatin1String(what), value);
    }
    const std::optional<int> year = parseWholeNumber(value.left(colon));
    // Only the half that could not be read is named in the error, here the year and below the
    // figure.
    if (!year) return badValue(value.left(colon), option);
    const std::optional<Money> amount = figure(value.mid(colon + 1));
    if (!amount) return badValue(value.mid(colon + 1), option);
    into.emplace_back(*year, *amount);
    return QString();
}

// The renewals of the options, in the order of their years, each within the term.
QString takeRenewals(std::vector<std::pair<int, Money>> renewals, MortgagePlan& plan) {
    // Pairs sort by year first, so equal years end up side by side and a look at the last one
    // taken finds a duplicate. For 5:6.5, 3:7 and 5:6 the order becomes 3:7, 5:6, 5:6.5, and the
    // third is refused.
    std::sort(renewals.begin(), renewals.end());
    // The term is read from the plan, so the caller has to set it before this runs.
    const Money term = plan.termYears();
    std::vector<Renewal> taken;
    for (const auto& [year, rate] : renewals) {
        // Year 1 runs at the plan's own rate. With a term of 25 years, year 25 passes because 24
        // is below 25, and year 26 is refused.
        if (year < 2 || !renewalYearInTerm(year, term)) {
            return QStringLiteral("--renew: year %1 is not within the term after the first year")
                .arg(year);
        }
        if (!taken.empty() && taken.back().year == year)
            return QStringLiteral("--renew: year %1 is given twice").arg(year);
        if (rate <= Money()) return QStringLiteral("--renew: the rate of year %1 is 0").arg(year);
        taken.push_back({year, rate});
    }
    // The plan is changed only here, after each renewal has passed, so an error leaves its
    // renewals as they were.
    plan.setRenewals(std::move(taken));
    return QString();
}

// suffix() is what follows the last point, without the point itself: "old.umd.bak" has the suffix
// "bak" and does not count as UMD. Case makes no difference.
bool hasExtension(const QString& path, const char* extension) {
    return QFileInfo(path).suffix().compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

// Works in a fixed order: read the options, build the plan, calculate it, then write the data
// file, the chart, the CSV, the summary and the printout. The option handlers fill local variables
// instead of the plan, because --loan may stand anywhere on the line and decides the plan's mode
// and the unit of the term. A data file or chart that cannot be written ends the command before
// any table reaches stdout; a data file saved before a failed chart stays.
int mortgageCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::optional<Compounding> compounding = Compounding::Monthly;
    std::optional<PaymentFrequency> frequency = PaymentFrequency::Monthly;
    bool loan = false;
    bool every = false;
    bool csv = false;
    bool summary = false;
    // These stay empty unless their option is given, so the plan keeps its own defaults, which
    // differ between mortgages and loans.
    std::optional<Money> principal, rate;
    std::optional<int> term;
    std::optional<QString> savePath;
    std::optional<QDate> firstDate;
    std::vector<std::pair<int, Money>> extras;
    std::vector<std::pair<int, Money>> renewals;
    // Position 1 in the list of the --days handler, 365 days, which is the default the usage text
    // states.
    int daysChoice = 1;
    PrintOptions print;
    ChartOptions chart;

    OptionReader reader("mortgage", err);
    reader.addFlag(QStringLiteral("--loan"), &loan);
    reader.addFlag(QStringLiteral("--all"), &every);
    reader.addFlag(QStringLiteral("--csv"), &csv);
    reader.addFlag(QStringLiteral("--summary"), &summary);
    // The figures as the entry boxes take them: two decimals, the rate three.
    reader.addOption(u"--principal"_qs, parsedValue(u"--principal"_qs, &principal, [](auto& v) {
                         return parseEntry(v, false, 2);
                     }));
    reader.addOption(u"--rate"_qs, parsedValue(u"--rate"_qs, &rate,
                                               [](auto& v) { return parseEntry(v, false, 3); }));
    reader.addOption(u"--term"_qs, parsedValue(u"--term"_qs, &term, parseWholeNumber));
    reader.addOption(u"--compounding"_qs,
                     namedChoice(kCompoundingNames, u"--compounding"_qs, &compounding));
    reader.addOption(u"--frequency"_qs,
                     namedChoice(kFrequencyNames, u"--frequency"_qs, &frequency));
    reader.addOption(u"--days"_qs, [&daysChoice](const QString& value) {
        // The position in this list is the choice number that daysInYearRow takes, so the order
        // must stay the same. Whole texts are compared: "364" gives 2, while "365.0" gives -1 and
        // is refused.
        const QStringList days{u"365.25"_qs, u"365"_qs, u"364"_qs, u"363"_qs};
        daysChoice = static_cast<int>(days.indexOf(value));
        return daysChoice < 0 ? badValue(value, u"--days"_qs) : QString();
    });
    reader.addOption(u"--dates"_qs, [&firstDate](const QString& value) {
        firstDate = parseShortDate(value);
        return firstDate->isValid() ? QString()
                                    : QStringLiteral("bad date '%1' for --dates").arg(value);
    });
    reader.addOption(u"--extra"_qs, [&extras](const QString& value) {
        return readYearAndFigure(
            value, u"--extra"_qs,
            [](QString amount) {
                // The additional-payments dialog keeps two decimals of what is typed.
                const qsizetype point = amount.indexOf(u'.');
                // Further decimals are cut off, not rounded: "100.129" has its point at 3 and
                // three digits after it, so it is cut to six characters, "100.12". The text is
                // changed here, which is why the lambda takes it by value.
                if (point >= 0 && amount.size() - point - 1 > 2) amount.truncate(point + 3);
                return parseEntry(amount, false, 2);
            },
            extras);
    });
    // A rate as the rate box takes it: three decimals.
    reader.addOption(u"--renew"_qs, [&renewals](const QString& value) {
        return readYearAndFigure(
            value, u"--renew"_qs, [](const QString& rate) { return parseEntry(rate, false, 3); },
            renewals);
    });
    reader.addOption(u"--save"_qs, [&savePath](const QString& value) {
        savePath = value;
        return QString();
    });
    reader.addPrintOptions(&print);
    reader.addChartOptions(&chart);
    reader.addFlag(QStringLiteral("--split"), &chart.split);
    // A value here means that the command ends now, with that value as its exit status.
    if (const std::optional<int> ended = reader.readOrExit(args, out, kMortgageUsage))
        return *ended;

    // Tested only after the reading, because an option that needs --chart may stand before it on
    // the line.
    if (const QString error = chartOptionsError(chart); !error.isEmpty()) return reader.fail(error);
    MortgagePlan plan(loan ? MortgageMode::Loan : MortgageMode::Mortgage);
    plan.setTableMode(every ? TableMode::EveryPayment : TableMode::AnnualTotals);
    // The value of the enum serves as the position in the list of texts, so Compounding and
    // compoundingTexts() must keep the same order. The same holds for the frequency below.
    plan.setCompoundingText(compoundingTexts().at(static_cast<int>(*compounding)));
    plan.setFrequencyText(frequencyTexts().at(static_cast<int>(*frequency)));
    // What is not given is what the window opens with.
    if (principal) plan.setPrincipal(*principal);
    if (rate) plan.setRatePercent(*rate);
    // The plan counts its term in years. Dividing by 12.0 keeps the part of a year: 50 months
    // divided as whole numbers would give 4 years and lose two months.
    if (term) plan.setTermYears(loan ? Money::fromDouble(*term / 12.0) : Money::fromInt(*term));
    plan.setDaysChoice(daysChoice);
    if (firstDate) {
        plan.setShowDates(true);
        plan.setFirstPaymentDate(*firstDate);
    }
    if (!extras.empty()) {
        // The plan's additional payments are opened, filled and then accepted, in that order. This
        // comes after the term is set, since the years allowed are those of the term.
        plan.openAdditionalPayments();
        for (const auto& [year, amount] : extras) {
            if (year < 1 || year > plan.additionalYears()) {
                return reader.fail(
                    QStringLiteral("--extra: year %1 is not within the term (1 to %2)")
                        .arg(year)
                        .arg(plan.additionalYears()));
            }
            plan.setAdditionalPayment(year, amount);
        }
        plan.acceptAdditionalPayments(plan.additionalYears());
    }
    if (const QString error = takeRenewals(renewals, plan); !error.isEmpty())
        return reader.fail(error);
    const int badName = loan ? kMsgBadLoanName : kMsgBadMortgageName;
    // The name is tested before the calculation, so a bad one is refused with nothing written. The
    // extension has to fit the mode, because openAndCalculate chooses the mode by it: a loan saved
    // as .UMD would be handed to the file reader as a mortgage.
    if (savePath && (isBadSaveName(*savePath) || !hasExtension(*savePath, loan ? "ULD" : "UMD"))) {
        err << messageText(badName) << '\n';
        return kExitRefused;
    }

    if (!calculate(plan, err)) return kExitRefused;
    if (savePath) {
        // Saving comes after the calculation, so a plan that is refused leaves no file behind.
        const WriteOutcome outcome = writeMortgageFile(*savePath, plan.record());
        if (!outcome.ok) {
            err << writeFailureText(messageText(badName), *savePath, outcome) << '\n';
            return kExitRefused;
        }
    }
    if (!chart.path.isEmpty()) {
        ChartPoints points = mortgageChartPoints(plan);
        // The split is added to the points of the balance chart, so those have to be made first.
        if (chart.split) addPaymentSplit(points, plan);
        if (const int code = writeChart(points, chart, err); code != 0) return code;
    }
    if (csv) writeCsv(plan, out);
    if (summary) writeSummary(plan, out);
    // The printout is what the command writes when no other output is asked for. --pdf asks for it
    // in any case: with --csv and --pdf the table goes to stdout and the printout to the PDF,
    // while --csv alone makes no printout.
    if (!print.pdfPath.isEmpty() || (!csv && !summary && !savePath && chart.path.isEmpty())) {
        return printPlan(plan, print, out, err, "mortgage");
    }
    return 0;
}

// Reads a mortgage (.UMD) or loan (.ULD) file into a plan and calculates it; none, with the
// reason on `err`, when the file or its calculation is refused.
std::optional<MortgagePlan> openAndCalculate(const QString& path, QTextStream& err) {
    // The mode is chosen by the extension alone. With any other extension readMortgageFile is
    // given none, and its answer decides whether the file is refused.
    const std::optional<MortgageMode> mode =
        hasExtension(path, "UMD")   ? std::optional(MortgageMode::Mortgage)
        : hasExtension(path, "ULD") ? std::optional(MortgageMode::Loan)
                                    : std::nullopt;
    const MortgageFileRead read = readMortgageFile(path, mode);
    if (!read.record) {
        err << readFailureText(path, read.reason) << '\n';
        return std::nullopt;
    }
    MortgagePlan plan;
    plan.setRecord(*read.record);
    plan.setSavedAs(path);
    // The calculation runs on the record just set, so a plan that is returned has a schedule ready
    // for printing or comparing.
    if (!calculate(plan, err)) return std::nullopt;
    return plan;
}

int printCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    std::optional<QString> path;
    PrintOptions print;
    OptionReader reader("print", err);
    reader.addPrintOptions(&print);
    reader.addWords([&path](const QString& word) {
        // A second file name is refused while the words are read; a missing one can only be
        // noticed after the reading, below.
        if (path) return QStringLiteral("only one file can be printed");
        path = word;
        return QString();
    });
    if (const std::optional<int> ended = reader.readOrExit(args, out, kPrintUsage)) return *ended;
    if (!path) return reader.fail(QStringLiteral("print needs a file name"));

    const std::optional<MortgagePlan> plan = openAndCalculate(*path, err);
    if (!plan) return kExitRefused;
    return printPlan(*plan, print, out, err, "print");
}

int compareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    QStringList paths;
    bool csv = false;
    OptionReader reader("compare", err);
    reader.addFlag(QStringLiteral("--csv"), &csv);
    reader.addWords([&paths](const QString& word) {
        if (paths.size() == 2) return QStringLiteral("only two plans can be compared");
        paths << word;
        return QString();
    });
    if (const std::optional<int> ended = reader.readOrExit(args, out, kCompareUsage)) return *ended;
    // A third name is refused by the handler above, so what is caught here is too few names.
    if (paths.size() != 2) return reader.fail(QStringLiteral("compare needs two file names"));

    PlanFigures plans[2];
    // The order of the names matters, since the differences are the second plan minus the first.
    // Each plan lives for one pass and only its figures are kept, so the two full schedules are
    // not held at once. Nothing is written until both are calculated, so a refused second file
    // leaves no half comparison on stdout.
    for (int i = 0; i < 2; ++i) {
        const std::optional<MortgagePlan> plan = openAndCalculate(paths[i], err);
        if (!plan) return kExitRefused;
        // The file name without its folders serves as the plan's name in the comparison.
        plans[i] = planFigures(*plan, QFileInfo(paths[i]).fileName());
    }
    out << (csv ? comparisonCsv(plans[0], plans[1])
                : comparisonTable(plans[0], plans[1], kCommandCurrency));
    return 0;
}

}  // namespace

// This and the two functions below only pass their arguments on. The commands themselves sit in
// the unnamed namespace and cannot be called from other source files.
int runMortgageCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return mortgageCommand(args, out, err);
}

int runPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return printCommand(args, out, err);
}

int runCompareCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    return compareCommand(args, out, err);
}
