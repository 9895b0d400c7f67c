#include <cstdio>
#include <cstring>
#include <optional>

#include <QApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include "savingscommand.h"

namespace {

constexpr const char* kUsage =
    "Usage: kestrova [--home DIR]\n"
    "       kestrova --help | --version\n"
    "\n"
    "Kestrova, a personal-finance planner: budget, mortgage and loan tables,\n"
    "savings growth, net worth and bar charts.\n"
    "\n"
    "Options:\n"
    "  --home DIR   folder of the settings file (default: the program's folder,\n"
    "               or the per-user data folder when that cannot be written)\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n";

using Subcommand = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

// Runs a subcommand on the words after its name. It shows no window, but printing
// to a PDF needs the fonts of a GUI application.
int runSubcommand(Subcommand command, int argc, char* argv[]) {
    QStringList args;
    for (int i = 2; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    std::optional<QGuiApplication> app;
    if (args.contains(QStringLiteral("--pdf"))) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app.emplace(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);
    return command(args, out, err);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "savings") == 0)
        return runSubcommand(runSavingsCommand, argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "yearsave") == 0)
        return runSubcommand(runYearSaveCommand, argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kestrova %s\n", KESTROVA_VERSION);
            return 0;
        }
        std::fprintf(stderr, "kestrova: unknown option '%s' (try --help)\n", argv[i]);
        return 2;
    }
    QApplication app(argc, argv);
    return 0;
}
