#include <benchmark/benchmark.h>

#include <QDate>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "amortization.h"
#include "dates.h"

namespace {

class SilentReporter : public MessageReporter {
public:
    void report(int) override {}
};

// Weekly payments over 40 years, every payment with its date: the most rows there are.
struct WorstCase {
    WorstCase() {
        sizeMortgageTables(state, mortgage);
        state.MortMode = 1;
        state.SubMode = 2;
        state.PlanInputs[1] = Money::fromInt(100000);
        Money::parse(QStringLiteral("10.125"), &state.PlanInputs[2]);
        state.PlanInputs[3] = Money::fromInt(40);
        state.FirstPayDate = QStringLiteral("2026-01-15");
        mortgage.ShowDates = 1;
    }
    SharedState state;
    MortgageState mortgage;
};

void Schedule(benchmark::State& bench) {
    WorstCase w;
    SilentReporter reporter;
    for (auto _ : bench) {
        const bool ok = CalculateSchedule(w.state, w.mortgage, Compounding::Monthly,
                                          PaymentFrequency::OneWeek, reporter);
        benchmark::DoNotOptimize(ok);
    }
    if (w.mortgage.ScheduleRows < 1900) bench.SkipWithError("the schedule is not the long one");
    bench.counters["rows"] = w.mortgage.ScheduleRows;
    bench.SetItemsProcessed(bench.iterations());
}

// The schedule's arithmetic, the first date read and every date counted, with nothing
// stored or rounded to money.
void BareLoop(benchmark::State& bench) {
    const double P = 100000.0;
    const double r = 10.125 / 100.0;
    const int m = 12;
    const double f = 52.14285714;
    const double years = 40.0;
    for (auto _ : bench) {
        const QDate first = parseShortDate(QStringLiteral("2026-01-15"));
        const double base = 1.0 + r / m;
        const double monthly = std::pow(base, m / 12.0) - 1.0;
        const double rho = std::pow(base, m / f) - 1.0;
        const double annuity = 1.0 - 1.0 / std::pow(base, years * m);
        const double A = P * (monthly * 12.0 / 52.0) / annuity;
        const int limit = static_cast<int>(std::nearbyint(years * 12.0 / 12.0 * 52.0 + 50.0));
        double B = P;
        double I = rho * P;
        double Q = A - I;
        double sumI = 0.0;
        double sumP = 0.0;
        qint64 dates = 0;
        for (int i = 1; i <= limit; ++i) {
            if ((i - 1) % 52 == 0) Q = std::nearbyint(Q * 10000.0) / 10000.0;
            const double interest = I;
            const double principal = Q;
            B -= Q;
            I = rho * B;
            Q = A - I;
            if (interest < 0.0) break;
            sumI += interest;
            sumP += principal;
            dates += addCalendarDays(first, 7 * (i - 1)).toJulianDay();
        }
        benchmark::DoNotOptimize(sumI);
        benchmark::DoNotOptimize(sumP);
        benchmark::DoNotOptimize(dates);
    }
    bench.SetItemsProcessed(bench.iterations());
}

BENCHMARK(Schedule);
BENCHMARK(BareLoop);

// Prints the usual table, then how many times slower the engine is than the bare loop.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0) mSeconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto schedule = mSeconds.find("Schedule");
        const auto bare = mSeconds.find("BareLoop");
        if (schedule != mSeconds.end() && bare != mSeconds.end() && bare->second > 0.0) {
            std::printf("Schedule / bare loop: %.2f (goal: at most 2)\n",
                        schedule->second / bare->second);
        }
    }

private:
    std::map<std::string, double> mSeconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
