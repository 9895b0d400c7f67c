// Calculate on the largest schedule (weekly payments over 40 years, every payment, with
// dates) until the window's grid is filled, against the engine alone on the same schedule.
// Goal: the first ratio printed at the end at most 2. The grid makes the texts of the rows
// it shows, so "filled" is: calculated, result fields set, and the texts of the rows on
// screen made. The second ratio adds the repaint of the whole window, for information.
// Figures are steadier with the process kept on one processor:
//   xvfb-run -a taskset -c 2 build/bench/mortgage_window_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <cstdio>

#include "amortization.h"
#include "dates.h"
#include "grid.h"
#include "modal.h"
#include "mortgagewindow.h"

namespace {

const QString kWeekly = QStringLiteral("      1 Week");

class QuietHost : public PlannerHost {
public:
    void setTitle(const QString&) override {}
    void exitToMenu() override {}
    void openGraph() override {}
    void closeGraph() override {}
    void showHelp() override {}
};

class QuietReporter : public MessageReporter {
public:
    void report(int msgNum) override { std::fprintf(stderr, "message %d\n", msgNum); }
};

void prepare(SharedState& state) {
    state.MortMode = 1;
    state.CurrencySymbol = QStringLiteral("$");
    state.FirstPayDate = formatShortDate(QDate(2027, 1, 31));
}

void largestSchedule(SharedState& state, MortgageState& mortgage) {
    state.PlanInputs[3] = Money::fromInt(40);
    state.SubMode = 2;
    mortgage.ShowDates = 1;
}

void BM_EngineAlone(benchmark::State& run) {
    // A window is shown, as when the program runs: the busy pointer of the calculation is
    // then set on it, at the same cost as in the mortgage window.
    QWidget shown;
    shown.resize(634, 455);
    shown.show();
    QApplication::processEvents();
    SharedState state;
    prepare(state);
    MortgageState mortgage;
    sizeMortgageTables(state, mortgage);
    state.PlanInputs[1] = Money::fromInt(100000);
    state.PlanInputs[2] = Money::fromUnits(101250);
    largestSchedule(state, mortgage);
    QuietReporter reporter;
    for (auto _ : run) {
        CalculateSchedule(state, mortgage, Compounding::Monthly, frequencyFromText(kWeekly),
                          reporter);
    }
    run.counters["rows"] = state.GraphPoints - 1;
}
BENCHMARK(BM_EngineAlone)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The window set to the largest schedule, shown and painted once.
struct LargestScheduleWindow {
    LargestScheduleWindow() : window(state, host) {
        window.show();
        window.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
        window.findChild<QComboBox*>(QStringLiteral("FreqPmt"))->setCurrentText(kWeekly);
        largestSchedule(state, window.mortgage());
        grid = window.findChild<Grid*>(QStringLiteral("MGrid"));
        QApplication::processEvents();
    }
    // The texts of the rows the grid shows, as its painting asks for them.
    int readScreenful() const {
        const int shownRows = grid->rowAt(grid->viewport()->height() - 1) + 1;
        qsizetype characters = 0;
        for (int row = 1; row <= shownRows; ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                characters += grid->text(row, column).size();
            }
        }
        return static_cast<int>(characters);
    }
    SharedState state = [] {
        SharedState s;
        prepare(s);
        return s;
    }();
    QuietHost host;
    MortgageWindow window;
    Grid* grid = nullptr;
};

void BM_WindowCalculate(benchmark::State& run) {
    LargestScheduleWindow w;
    for (auto _ : run) {
        w.window.calculate();
        benchmark::DoNotOptimize(w.readScreenful());
    }
    run.counters["rows"] = w.state.GraphPoints - 1;
    run.counters["grid rows"] = w.grid->rowCount();
    run.counters["rows shown"] = w.grid->rowAt(w.grid->viewport()->height() - 1) + 1;
}
BENCHMARK(BM_WindowCalculate)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_WindowCalculateAndRepaint(benchmark::State& run) {
    LargestScheduleWindow w;
    for (auto _ : run) {
        w.window.calculate();
        w.window.repaint();
    }
}
BENCHMARK(BM_WindowCalculateAndRepaint)->Unit(benchmark::kMicrosecond);

// Remembers the time per iteration of each benchmark for the ratio.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median of the repetitions where there are some: the machine may be busy.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.run_name.function_name;
            if (name == "BM_EngineAlone") engine = run.GetAdjustedRealTime();
            if (name == "BM_WindowCalculate") window = run.GetAdjustedRealTime();
            if (name == "BM_WindowCalculateAndRepaint") painted = run.GetAdjustedRealTime();
        }
    }
    double engine = 0.0;
    double window = 0.0;
    double painted = 0.0;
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
    if (reporter.engine > 0.0) {
        std::printf(
            "ratio window calculate until the grid is filled / engine alone: %.2f "
            "(goal: at most 2)\n",
            reporter.window / reporter.engine);
        std::printf("ratio window calculate and repaint / engine alone: %.2f\n",
                    reporter.painted / reporter.engine);
    }
    benchmark::Shutdown();
    return 0;
}
