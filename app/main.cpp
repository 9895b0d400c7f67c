#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <vector>

#include "applicationname.h"
#include "budgetcommand.h"
#include "chartoptions.h"
#include "commandfile.h"
#include "leakcheck.h"
#include "libraryentries.h"
#include "loadedlibrary.h"
#include "mortgagecommand.h"
#include "nativepath.h"
#include "networthcommand.h"
#include "pdffile.h"
#include "savingscommand.h"
#include "startoptions.h"

// The program itself runs on Qt Core: the commands, --help and --version. What draws
// (PDF printouts, charts, the windows) is in libraries loaded when a run needs them.

namespace {

constexpr const char* kUsage =
    "Usage: kestrova [--home DIR] [--zoom F] [FILE]\n"
    "       kestrova COMMAND [ARGUMENTS...]\n"
    "       kestrova --help | --version\n"
    "\n"
    "Kestrova, a personal-finance planner: budget, mortgage and loan tables,\n"
    "savings growth, net worth and bar charts.\n"
    "\n"
    "FILE, a budget (.BGT), net worth (.NWS), mortgage (.UMD) or loan (.ULD) file,\n"
    "opens in its planner.\n"
    "\n"
    "Options:\n"
    "  --home DIR   folder of the settings file (default: the program's folder in\n"
    "               a build or an unpacked copy, else the per-user data folder)\n"
    "  --zoom F     zoom the windows by F (1 to 3) for this run (default: the zoom\n"
    "               last chosen with Ctrl++ or Ctrl+-, or the largest that fits the\n"
    "               screen; Ctrl+0 fits it again)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "\n"
    "Commands (they need no display):\n"
    "  mortgage [--loan] [--principal P] [--rate R] [--term T] [--compounding C]\n"
    "           [--frequency F] [--days D] [--all] [--dates FIRST] [--extra YEAR:AMOUNT]\n"
    "           [--renew YEAR:RATE] [--csv] [--summary] [--pdf OUT.pdf] [--save FILE]\n"
    "           [--header TEXT]\n"
    "           [--font courier|standard] [--chart OUT.png [--3d | --split] [--color]]\n"
    "                a mortgage or loan schedule, as CSV, summary, printout, file\n"
    "                or chart;\n"
    "                C: monthly|bimonthly|quarterly|semiannual|annual,\n"
    "                F: monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc,\n"
    "                D: 365.25|365|364|363\n"
    "  print FILE [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]\n"
    "                the printout of a .UMD, .ULD or .NWS file\n"
    "  compare A.UMD B.UMD [--csv]\n"
    "                two mortgage or loan files side by side, with the differences\n"
    "  print FILE.BGT [--period P] [--sort S] [--header TEXT] [--font ...] [--pdf OUT.pdf]\n"
    "                 [--difference]\n"
    "                the budget statement of a .BGT file, with --difference each\n"
    "                line's difference from budget and share of income;\n"
    "                P: weekly|2weeks|semimonthly|monthly|quarterly|semiannual|annual,\n"
    "                S: names-az|names-za|amounts-hi-lo|amounts-lo-hi\n"
    "  export FILE.BGT --csv [--sort S] [--difference]\n"
    "                the records of a budget file as CSV, with --difference their\n"
    "                differences from budget and shares of income\n"
    "  export FILE.NWS --csv\n"
    "                the calculated rows and totals of a net worth statement\n"
    "  savings [--lump A] [--annual A] [--increase P] [--rate P] [--inflation P]\n"
    "          [--years N] [--csv | --pdf OUT.pdf] [--header TEXT] [--font ...]\n"
    "          [--chart OUT.png [--3d] [--color]]\n"
    "                the investment growth table, or its chart\n"
    "  yearsave --amount A --rate R [--monthly|--quarterly|--semiannually]\n"
    "                the amount at the end of the year of investments made in it\n";

// A command of the command line; it runs without a display.
struct Subcommand {
    // Compared whole and case-sensitively with the first argument.
    const char* name;
    // `args` holds only the words after the command name. The result becomes the exit status of
    // the process.
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

// `print` and `export` serve the files of every planner, each by its extension.
int runAnyPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    // Only the choice of planner is made here; the chosen command gets all of `args` and parses
    // them itself. For example, `print HOME.BGT --sort names-za` goes to `runBudgetPrintCommand`
    // with all three words after `print`.
    const QString file = commandFileName(args);
    if (hasFileExtension(file, QStringLiteral("BGT"))) return runBudgetPrintCommand(args, out, err);
    if (hasFileExtension(file, QStringLiteral("NWS"))) {
        return runNetWorthPrintCommand(args, out, err);
    }
    // Whatever is neither .BGT nor .NWS ends here, .UMD and .ULD files among them.
    return runPrintCommand(args, out, err);
}

// The budget command is the fallback, so a name with another extension is answered by its option
// reader and its file messages.
int runAnyExportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (hasFileExtension(commandFileName(args), QStringLiteral("NWS"))) {
        return runNetWorthExportCommand(args, out, err);
    }
    return runBudgetExportCommand(args, out, err);
}

// One line per command: {"name", runNameCommand},
const std::vector<Subcommand> kSubcommands = {
    {"compare", runCompareCommand},   {"export", runAnyExportCommand},
    {"mortgage", runMortgageCommand}, {"print", runAnyPrintCommand},
    {"savings", runSavingsCommand},   {"yearsave", runYearSaveCommand},
};

// Looks at the raw words, because the answer is needed before the application exists and before
// the command parses its options. The search starts at 2 to pass over the program and command
// names, and a word must match in full.
bool hasArgument(int argc, char* argv[], const char* argument) {
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], argument) == 0) return true;
    }
    return false;
}

// Says why a library the run needs could not be loaded; the exit code.
int refuseMissingLibrary(const QString& error) {
    QTextStream(stderr) << "kestrova: " << error << '\n';
    return 1;
}

decltype(&kestrovaMakePdfFile) loadedPdfMaker = nullptr;

std::unique_ptr<PdfFile> makeLoadedPdfFile(const QString& path, const QString& title) {
    return std::unique_ptr<PdfFile>(loadedPdfMaker(&path, &title));
}

// The application a command needs: fonts for a chart or a PDF printout, and for the rest
// (CSV, summaries, text printouts, files) only the core, which loads no library of Qt
// Gui. Null, with `error` set, when a library cannot be loaded.
std::unique_ptr<QCoreApplication> commandApplication(int& argc, char* argv[], QString* error) {
    const bool pdf = hasArgument(argc, argv, "--pdf");
    const bool chart = hasArgument(argc, argv, "--chart");
    if (!pdf && !chart) return std::make_unique<QCoreApplication>(argc, argv);
    auto* make = libraryFunction<decltype(kestrovaPrintoutsApplication)>(
        ProgramLibrary::Printouts, "kestrovaPrintoutsApplication", error);
    if (make == nullptr) return nullptr;
    if (pdf) {
        loadedPdfMaker = libraryFunction<decltype(kestrovaMakePdfFile)>(
            ProgramLibrary::Printouts, "kestrovaMakePdfFile", error);
        if (loadedPdfMaker == nullptr) return nullptr;
        setPdfFileMaker(makeLoadedPdfFile);
    }
    if (chart) {
        auto* writer = libraryFunction<decltype(kestrovaWriteChart)>(ProgramLibrary::Printouts,
                                                                     "kestrovaWriteChart", error);
        if (writer == nullptr) return nullptr;
        setChartWriter([writer](const ChartPoints& points, const ChartOptions& options,
                                QTextStream& err) { return writer(&points, &options, &err); });
    }
    return std::unique_ptr<QCoreApplication>(make(&argc, argv));
}

int runCommand(const Subcommand& command, int argc, char* argv[]) {
    // Neither a PDF nor a chart needs a display: both are drawn into memory.
    // Commands say all they have to say on their own streams, so Qt's notes are left out.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Names given as bytes that are not UTF-8 open the very file the user named.
    rememberGivenNames(argc, argv);
    QString error;
    const std::unique_ptr<QCoreApplication> app = commandApplication(argc, argv, &error);
    if (app == nullptr) return refuseMissingLibrary(error);
    nameApplication();
    QStringList args = QCoreApplication::arguments();
    args.remove(0, 2);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = command.run(args, out, err);
    out.flush();
    err.flush();
    checkLeaksWhileLibrariesAreLoaded();
    return code;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) {
        const QString first = QString::fromLocal8Bit(argv[1]);
        for (const Subcommand& command : kSubcommands) {
            if (first == QLatin1StringView(command.name)) return runCommand(command, argc, argv);
        }
    }

    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const StartOptions options = readStartOptions(args);
    switch (options.request) {
        case StartOptions::Request::Help:
            QTextStream(stdout) << kUsage;
            return 0;
        case StartOptions::Request::Version:
            QTextStream(stdout) << "kestrova " << KESTROVA_VERSION << '\n';
            return 0;
        case StartOptions::Request::Refused:
            QTextStream(stderr) << "kestrova: " << options.error << " (try --help)\n";
            return 2;
        case StartOptions::Request::Run:
            break;
    }
    QString error;
    auto* runWindows = libraryFunction<decltype(kestrovaRunWindows)>(ProgramLibrary::Windows,
                                                                     "kestrovaRunWindows", &error);
    if (runWindows == nullptr) return refuseMissingLibrary(error);
    return runWindows(&argc, argv, &options);
}
