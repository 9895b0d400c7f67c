// The amortization engine against a reference loop of the same arithmetic
// (referenceschedule.h), both into tables kept from call to call, as the window keeps its
// tables. The two sides run in turns, batch by batch, in one run, and the median batch of
// each gives the ratio. Goals: the worst schedule (weekly payments over 40 years, 1,939
// rows, no dates) at most 1.3 times the reference; monthly payments over 25 years with
// their dates (300 rows) at most 1.5 times the reference with dates.
// Steadier on one processor: taskset -c 1 build/release/bench/mortgage_bench
#include <benchmark/benchmark.h>

#include <cstdio>

#include "amortization.h"
#include "pairedbatches.h"
#include "referenceschedule.h"

namespace {

struct Pairing {
    const char* name;
    ScheduleInputs engine;
    ReferenceCase reference;
    double goal;
};

ScheduleInputs inputs(PaymentFrequency frequency, int years, const QDate& firstDate) {
    ScheduleInputs in;
    in.principal = Money::fromInt(100000);
    Money::parse(QStringLiteral("10.125"), &in.ratePercent);
    in.termYears = Money::fromInt(years);
    in.everyPayment = true;
    in.frequency = frequency;
    in.datesWanted = firstDate.isValid();
    in.firstDate = firstDate;
    return in;
}

// Returns true when the goal is met.
bool measure(const Pairing& p, int batches, int calls) {
    ScheduleResult result;
    MoneyTable table(kScheduleRows + 1, ScheduleColumn::Date + 1);
    result = calculateSchedule(p.engine);  // the tables are made once
    const PairedTimes times = pairedBatches(
        batches, calls,
        [&] {
            result = calculateSchedule(p.engine, std::move(result));
            benchmark::DoNotOptimize(result.totalPaid);
        },
        [&] {
            benchmark::DoNotOptimize(referenceSchedule(p.reference, table));
            benchmark::ClobberMemory();
        });
    std::printf(
        "%-28s rows %4d  engine %7.2f us  reference %7.2f us  ratio %.2f (goal: at most %.1f)\n",
        p.name, result.lastRow, times.measured, times.reference, times.ratio(), p.goal);
    return times.ratio() <= p.goal;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const QDate first(2026, 1, 15);
    ReferenceCase weekly;
    ReferenceCase monthlyDates;
    monthlyDates.years = 25;
    monthlyDates.paymentsPerYear = 12;
    monthlyDates.firstDate = first;
    const Pairing pairings[] = {
        {"weekly, 40 years, no dates", inputs(PaymentFrequency::OneWeek, 40, QDate()), weekly, 1.3},
        {"monthly, 25 years, dates", inputs(PaymentFrequency::Monthly, 25, first), monthlyDates,
         1.5},
    };
    bool met = true;
    for (const Pairing& p : pairings) met = measure(p, 41, 200) && met;
    std::printf(met ? "every goal met\n" : "a goal is missed\n");
    return met ? 0 : 1;
}
