// A budget of 500 income and 500 expense records: a new period choice and a new sort
// choice, each from the list's event until both grids are redrawn, against filling the
// same two grids with 500 prepared rows of text each and redrawing them.
// Goal: both ratios printed at the end at most 2. Figures are steadier with the process
// kept on one processor:
//   xvfb-run -a taskset -c 2 build/release/bench/budget_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <vector>

#include "budgetlists.h"
#include "budgetwindow.h"
#include "grid.h"
#include "modal.h"

namespace {

class QuietHost : public PlannerHost {
public:
    void setTitle(const QString&) override {}
    void exitToMenu() override {}
    void openGraph() override {}
    void closeGraph() override {}
    void showHelp() override {}
};

// The window, shown, with both lists full of records of different names and amounts.
struct FullBudgetWindow {
    FullBudgetWindow() : window(state, host) {
        for (const BudgetList list : {BudgetList::Income, BudgetList::Expense}) {
            std::vector<BudgetRecord>& records = listRecords(state, list);
            for (int i = 1; i <= kBudgetCapacity; ++i) {
                const int key = (i * 7919) % 1000;  // scattered, so every sort has work
                records[i] = {i, QStringLiteral("Item %1").arg(key, 4, 10, QChar(u'0')),
                              Money::fromInt(key * 12), Money::fromInt(12),
                              Money::fromInt(key * 10)};
            }
            listCount(state, list) = kBudgetCapacity;
        }
        window.show();
        window.refresh();
        QApplication::processEvents();
        grids = {window.findChild<Grid*>(QStringLiteral("BGrid1")),
                 window.findChild<Grid*>(QStringLiteral("BGrid2"))};
    }
    // Picks item `index` of the list as the user does, then redraws both grids.
    void choose(const char* list, int index) {
        auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(list));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        for (Grid* grid : grids) grid->viewport()->repaint();
    }
    SharedState state = [] {
        SharedState s;
        s.CurrencySymbol = QStringLiteral("$");
        return s;
    }();
    QuietHost host;
    BudgetWindow window;
    std::vector<Grid*> grids;
};

void BM_PeriodChoice(benchmark::State& run) {
    FullBudgetWindow w;
    int turn = 0;
    for (auto _ : run) w.choose("FreqPeriod", (turn++ % 2) == 0 ? 0 : 3);  // weekly, monthly
}
BENCHMARK(BM_PeriodChoice)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_SortChoice(benchmark::State& run) {
    FullBudgetWindow w;
    int turn = 0;
    for (auto _ : run) w.choose("SortBy", (turn++ % 2) == 0 ? 1 : 2);  // names Z-A, amounts
}
BENCHMARK(BM_SortChoice)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PreparedRows(benchmark::State& run) {
    FullBudgetWindow w;
    std::vector<QString> texts;
    for (int row = 1; row <= kBudgetCapacity; ++row) {
        texts.push_back(QString::number(row));
        texts.push_back(QStringLiteral("Item %1").arg(row));
        texts.push_back(QStringLiteral("  1,234.56"));
        texts.push_back(QStringLiteral("  1,000.00"));
    }
    for (auto _ : run) {
        for (Grid* grid : w.grids) {
            grid->clearBody();
            grid->setRowCount(kBudgetCapacity + 11);
            grid->setBodySource([&texts](int row, int column) {
                return row <= kBudgetCapacity ? texts[static_cast<size_t>(row - 1) * 4 + column]
                                              : QString();
            });
            grid->viewport()->repaint();
        }
    }
}
BENCHMARK(BM_PreparedRows)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Remembers the median time per iteration of each benchmark for the ratios.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.run_name.function_name;
            if (name == "BM_PeriodChoice") period = run.GetAdjustedRealTime();
            if (name == "BM_SortChoice") sort = run.GetAdjustedRealTime();
            if (name == "BM_PreparedRows") prepared = run.GetAdjustedRealTime();
        }
    }
    double period = 0.0;
    double sort = 0.0;
    double prepared = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ModalScripts::setEnabled(true);  // a message would not wait for a click
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.prepared > 0.0) {
        std::printf("ratio period choice / prepared rows: %.2f (goal: at most 2)\n",
                    reporter.period / reporter.prepared);
        std::printf("ratio sort choice / prepared rows: %.2f (goal: at most 2)\n",
                    reporter.sort / reporter.prepared);
    }
    benchmark::Shutdown();
    return 0;
}
