// Opens and closes each planner 1,000 times in the program's container, each with its
// sample file where it keeps files, and reports how much the heap grew after the first 50
// cycles (by then the caches of Qt and the fonts are filled). Goal: under 1 MB a planner.
// Usage: planner_cycles_bench [CYCLES] [PLANNER] [--abrupt]; exits 1 when a planner misses
// the goal. PLANNER (budget, savings, mortgage, loan, worth) runs that one only.
// --abrupt ends without freeing anything, so that a heap profiler (heaptrack) lists all
// that is held at the end as not freed: the difference of two runs shows what grows.

#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>

#include "mdicontainer.h"
#include "personalsettings.h"
#include "plannerfactories.h"
#include "settingsfile.h"
#include "windowbench.h"
#include "windowcontrols.h"

namespace {

constexpr qint64 kGoalBytes = 1024 * 1024;
constexpr int kWarmUpCycles = 50;

struct PlannerCase {
    const char* name;
    const char* menuButton;  // opens it from the menu when there is no file
    const char* sample;      // the sample file it opens, or nullptr
    const char* exitButton;
};

const PlannerCase kCases[] = {
    {"budget", "ToBudget", "Sample.BGT", "ExitBudget"}, {"savings", "Savings", nullptr, "SExit"},
    {"mortgage", "Canadian", "Sample.UMD", "MExit"},    {"loan", "LoanPmt", "Sample.ULD", "MExit"},
    {"net worth", "Networth", "NetSampl.NWS", "NExit"},
};

// The bytes the heap holds in use, mapped blocks included.
qint64 heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

void clickChild(QWidget* parent, const char* name) {
    if (parent == nullptr) return;
    if (auto* button = parent->findChild<QAbstractButton*>(QLatin1StringView(name)))
        button->click();
}

// One open and close; false when the planner did not open.
bool cycle(MDIContainer& container, const PlannerCase& planner, const QString& folder) {
    if (planner.sample != nullptr) {
        container.openNamedFile(folder + u'/' + QLatin1StringView(planner.sample));
    } else {
        clickChild(container.menu(), planner.menuButton);
    }
    settle();
    QWidget* window = container.planner();
    if (window == nullptr) return false;
    // An opened budget or statement is its file's: leaving it asks nothing.
    clickChild(window, planner.exitButton);
    settle();
    return container.planner() == nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
    prepareWindowBench();
    QApplication app(argc, argv);
    // The style and font the program draws with, as its start sets them.
    useInterfaceFont();
    int cycles = 1000;
    bool abrupt = false;
    QString only;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == u"--abrupt") {
            abrupt = true;
        } else if (arg.toInt() > kWarmUpCycles) {
            cycles = arg.toInt();
        } else {
            only = arg;
        }
    }
    // Copies of the samples, so that runs at the same time do not find each other's locks.
    QTemporaryDir home;
    for (const PlannerCase& planner : kCases) {
        if (planner.sample == nullptr) continue;
        const QString name = QLatin1StringView(planner.sample);
        QFile::copy(QStringLiteral(KESTROVA_RESOURCES "/") + name, home.filePath(name));
    }
    PersonalSettingsStore store(home.path());
    PersonalSettings settings;
    MDIContainer container(settings, store, plannerFactories());
    container.show();
    settle();

    QTextStream out(stdout);
    bool met = true;
    for (const PlannerCase& planner : kCases) {
        if (!only.isEmpty() && !QLatin1StringView(planner.name).contains(only)) continue;
        qint64 warm = 0;
        for (int i = 1; i <= cycles; ++i) {
            if (!cycle(container, planner, home.path())) {
                out << planner.name << ": did not open and close at cycle " << i << '\n';
                return 2;
            }
            if (i == kWarmUpCycles) {
                malloc_trim(0);
                warm = heapInUse();
            }
        }
        malloc_trim(0);
        const qint64 growth = heapInUse() - warm;
        const bool ok = growth < kGoalBytes;
        met = met && ok;
        out << qSetFieldWidth(10) << Qt::left << planner.name << qSetFieldWidth(0) << " heap after "
            << kWarmUpCycles << " cycles " << warm / 1024 << " KB, growth over "
            << cycles - kWarmUpCycles << " more " << growth / 1024 << " KB ("
            << growth / qMax(1, cycles - kWarmUpCycles) << " bytes a cycle)"
            << (ok ? "" : "  MISSES the goal of 1 MB") << '\n';
        out.flush();
    }
    if (abrupt) std::_Exit(met ? 0 : 1);
    return met ? 0 : 1;
}
