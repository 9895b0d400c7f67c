#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <memory>
#include <vector>

#include "accessiblename.h"
#include "budgetcommand.h"
#include "chartimage.h"
#include "chartoptions.h"
#include "commandfile.h"
#include "keyboardrules.h"
#include "leakcheck.h"
#include "mdicontainer.h"
#include "mortgagecommand.h"
#include "nativepath.h"
#include "networthcommand.h"
#include "plannerfactories.h"
#include "plannerhost.h"
#include "programfolder.h"
#include "quitafterpaint.h"
#include "safefilewriter.h"
#include "savingscommand.h"
#include "settingsfile.h"
#include "sharedstate.h"
#include "standardmessage.h"
#include "startoptions.h"
#include "windowcontrols.h"
#include "zoom.h"
#include "zoomsetting.h"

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
    "Commands (they need no display, except for a chart with --3d):\n"
    "  mortgage [--loan] [--principal P] [--rate R] [--term T] [--compounding C]\n"
    "           [--frequency F] [--days D] [--all] [--dates FIRST] [--extra YEAR:AMOUNT]\n"
    "           [--csv] [--summary] [--pdf OUT.pdf] [--save FILE] [--header TEXT]\n"
    "           [--font courier|standard] [--chart OUT.png [--3d] [--color]]\n"
    "                a mortgage or loan schedule, as CSV, summary, printout, file\n"
    "                or chart;\n"
    "                C: monthly|bimonthly|quarterly|semiannual|annual,\n"
    "                F: monthly|semimonthly|2weeks|1week|biweekly-acc|weekly-acc,\n"
    "                D: 365.25|365|364|363\n"
    "  print FILE [--header TEXT] [--font courier|standard] [--pdf OUT.pdf]\n"
    "                the printout of a .UMD, .ULD or .NWS file\n"
    "  print FILE.BGT [--period P] [--sort S] [--header TEXT] [--font ...] [--pdf OUT.pdf]\n"
    "                the budget statement of a .BGT file;\n"
    "                P: weekly|2weeks|semimonthly|monthly|quarterly|semiannual|annual,\n"
    "                S: names-az|names-za|amounts-hi-lo|amounts-lo-hi\n"
    "  export FILE.BGT --csv [--sort S]\n"
    "                the records of a budget file as CSV\n"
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
    const char* name;
    int (*run)(const QStringList& args, QTextStream& out, QTextStream& err);
};

// `print` and `export` serve the files of every planner, each by its extension.
int runAnyPrintCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    const QString file = commandFileName(args);
    if (hasFileExtension(file, QStringLiteral("BGT"))) return runBudgetPrintCommand(args, out, err);
    if (hasFileExtension(file, QStringLiteral("NWS"))) {
        return runNetWorthPrintCommand(args, out, err);
    }
    return runPrintCommand(args, out, err);
}

int runAnyExportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (hasFileExtension(commandFileName(args), QStringLiteral("NWS"))) {
        return runNetWorthExportCommand(args, out, err);
    }
    return runBudgetExportCommand(args, out, err);
}

// One line per command: {"name", runNameCommand},
const std::vector<Subcommand> kSubcommands = {
    {"export", runAnyExportCommand},  {"mortgage", runMortgageCommand},
    {"print", runAnyPrintCommand},    {"savings", runSavingsCommand},
    {"yearsave", runYearSaveCommand},
};

void nameApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrova"));
    QCoreApplication::setApplicationName(QStringLiteral("kestrova"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
}

bool hasArgument(int argc, char* argv[], const char* argument) {
    for (int i = 2; i < argc; ++i) {
        if (qstrcmp(argv[i], argument) == 0) return true;
    }
    return false;
}

// The application a command needs: widgets for a chart, fonts for a PDF printout, and
// for the rest (CSV, summaries, text printouts, files) only the core, which starts several
// milliseconds sooner and loads no fonts.
std::unique_ptr<QCoreApplication> commandApplication(int& argc, char* argv[]) {
    if (hasArgument(argc, argv, "--chart")) return std::make_unique<QApplication>(argc, argv);
    if (hasArgument(argc, argv, "--pdf")) return std::make_unique<QGuiApplication>(argc, argv);
    return std::make_unique<QCoreApplication>(argc, argv);
}

// Names given as bytes that are not UTF-8 open the very file the user named.
void rememberGivenNames(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) rememberGivenName(QByteArray(argv[i]));
}

int runCommand(const Subcommand& command, int argc, char* argv[]) {
    // A PDF never needs a display, and the chart draws on widgets off the screen.
    // Three-dimensional bars need OpenGL, which only a real (or virtual) display offers.
    // Commands say all they have to say on their own streams, so Qt's notes are left out.
    const bool display =
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !(hasArgument(argc, argv, "--chart") && display && hasArgument(argc, argv, "--3d"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    rememberGivenNames(argc, argv);
    const std::unique_ptr<QCoreApplication> app = commandApplication(argc, argv);
    setChartWriter(writeChartImage);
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
    rememberGivenNames(argc, argv);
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
    // Named against the folder the program was started in, before the menu makes the
    // program's folder current.
    const QString file =
        options.file.isEmpty() ? QString() : QFileInfo(options.file).absoluteFilePath();

    QApplication app(argc, argv);
    installAccessibleReadings();
    installKeyboardRules();
    useInterfaceFont();
    nameApplication();
    SharedState state;
    PersonalSettingsStore store(programFolder(options.home));
    // Said once, at start: otherwise the user learns it only when Personalize cannot save.
    const QString homeFault =
        options.home.isEmpty() ? QString() : folderUnusableReason(store.folder());
    if (!homeFault.isEmpty()) {
        QTextStream(stderr) << "kestrova: " << unusableHomeText(store.folder(), homeFault) << '\n';
    }
    removeLeftOverTemporaries(store.folder());
    MDIContainer container(state, store, plannerFactories());
    ZoomSetting zoomSetting;
    container.setZoomSetting(&zoomSetting);
    setZoomFactor(container.startZoom(options.zoom));
    if (options.quitAfterShow && container.menu() != nullptr) {
        container.menu()->installEventFilter(new QuitAfterPaint(&app));
    }
    container.show();
    if (!homeFault.isEmpty()) {
        QTimer::singleShot(0, &container, [&store, homeFault] {
            showStandardMessage(QStringLiteral("Personalize"),
                                unusableHomeText(store.folder(), homeFault));
        });
    }
    // Once the container is on screen, so that message 13 of a bad file stands over it.
    if (!file.isEmpty()) {
        QTimer::singleShot(0, &container, [&container, file] { container.openNamedFile(file); });
    }
    return QApplication::exec();
}
