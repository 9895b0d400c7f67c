#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QTextStream>

#include "mortgagecommand.h"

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

}  // namespace

int main(int argc, char* argv[]) {
    if (const int rc = runMortgageCommandLine(argc, argv); rc >= 0) return rc;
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
