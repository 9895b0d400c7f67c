// Calculate in the mortgage window on the largest schedule (weekly payments over 40 years,
// every payment, with dates), from the click on Calculate until the window is painted,
// against painting the same rows of the same grid again from the texts it made for them.
// The two sides run in turns, batch by batch, in one run; the median batch of each gives
// the ratio. Goal: at most 1.5. Both sides count the grid's paints, so that neither is
// measured without its painting. Under a display, steadier on one processor:
//   xvfb-run -a taskset -c 1 build/release/bench/mortgage_window_bench
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "amortization.h"
#include "grid.h"
#include "modal.h"
#include "mortgagewindow.h"
#include "pairedbatches.h"
#include "windowbench.h"

namespace {

PersonalSettings dollarSettings() {
    PersonalSettings settings;
    settings.currencySymbol = QStringLiteral("$");
    return settings;
}

}  // namespace

int main(int argc, char** argv) {
    prepareWindowBench();
    QApplication app(argc, argv);
    ModalScripts::setEnabled(true);  // a message would not wait for a click

    PersonalSettings settings = dollarSettings();
    QuietHost host;
    MortgagePlan opening(MortgageMode::Mortgage);
    opening.setFirstPaymentDate(QDate(2027, 1, 31));
    MortgageWindow window(settings, host, std::move(opening));
    window.show();
    // Every payment, once a week, over 40 years, with dates.
    window.findChild<QRadioButton*>(QStringLiteral("Option1"))->setChecked(true);
    window.findChild<QComboBox*>(QStringLiteral("FreqPmt"))->setCurrentText(kFreqOneWeek);
    window.plan().setTermYears(Money::fromInt(40));
    window.plan().setShowDates(true);
    auto* calculate = window.findChild<QPushButton*>(QStringLiteral("MCalc"));
    auto* grid = window.findChild<Grid*>(QStringLiteral("MGrid"));
    PaintCounter counter;
    grid->viewport()->installEventFilter(&counter);

    calculate->click();
    QApplication::processEvents();
    if (window.plan().schedule().graphPoints != 1940) {
        std::fprintf(stderr, "the largest schedule has 1,939 rows, not %d\n",
                     window.plan().schedule().graphPoints - 1);
        return 2;
    }
    const int batches = 21;
    const int calls = 20;
    counter.paints = 0;
    const PairedTimes times = pairedBatches(
        batches, calls,
        [&] {
            calculate->click();
            QApplication::processEvents();
        },
        [&] {
            grid->viewport()->update();
            QApplication::processEvents();
        });
    const long expected = 2L * batches * calls;
    const int shown = grid->rowAt(grid->viewport()->height() - 1);
    std::printf("rows %d, %d on screen, grid paints %ld of %ld\n",
                window.plan().schedule().graphPoints - 1, shown, counter.paints, expected);
    std::printf(
        "click to painted %8.1f us  painting the same rows %8.1f us  ratio %.2f "
        "(goal: at most 1.5)\n",
        times.measured, times.reference, times.ratio());
    const bool met = counter.paints == expected && times.ratio() <= 1.5;
    std::printf(met ? "goal met\n" : "goal missed\n");
    return met ? 0 : 1;
}
