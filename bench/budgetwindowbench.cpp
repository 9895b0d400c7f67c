// A budget of 500 income and 500 expense records: a new period choice and a new sort
// choice, each from the list's event until the window is painted, against filling the
// same two grids with 500 prepared rows of text each and painting them. Each side ends
// as the event loop ends an event: the paints it left pending are made once. The sides
// run in turns, batch by batch, in one run, so that a machine busy with other work slows
// both alike; the median batch of each gives the ratios. Goal: both at most 2. Both
// sides count the grids' paints, so that neither is measured without its painting.
// Under a display, steadier on one processor:
//   xvfb-run -a taskset -c 2 build/release/bench/budget_window_bench
#include <QApplication>
#include <QComboBox>
#include <cstdio>
#include <vector>

#include "budgetlists.h"
#include "budgetwindow.h"
#include "grid.h"
#include "modal.h"
#include "pairedbatches.h"
#include "windowbench.h"

namespace {

// The window, shown, with both lists full of records of different names and amounts.
struct FullBudgetWindow {
    FullBudgetWindow() : window(settings, host) {
        std::vector<BudgetRecord> records;
        for (int i = 1; i <= kBudgetCapacity; ++i) {
            const int key = (i * 7919) % 1000;  // scattered, so every sort has work
            records.push_back({i, QStringLiteral("Item %1").arg(key, 4, 10, QChar(u'0')),
                               Money::fromInt(key * 12), Money::fromInt(12),
                               Money::fromInt(key * 10)});
        }
        window.budget() = Budget(records, records);
        window.show();
        window.refresh();
        QApplication::processEvents();
        grids = {window.findChild<Grid*>(QStringLiteral("BGrid1")),
                 window.findChild<Grid*>(QStringLiteral("BGrid2"))};
        for (Grid* grid : grids) grid->viewport()->installEventFilter(&counter);
    }
    // Picks item `index` of the list as the user does; the window is then painted.
    void choose(const char* list, int index) {
        auto* combo = window.findChild<QComboBox*>(QString::fromLatin1(list));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
        QApplication::processEvents();
    }
    PersonalSettings settings = [] {
        PersonalSettings s;
        s.currencySymbol = QStringLiteral("$");
        return s;
    }();
    QuietHost host;
    BudgetWindow window;
    std::vector<Grid*> grids;
    PaintCounter counter;
};

}  // namespace

int main(int argc, char** argv) {
    prepareWindowBench();
    QApplication app(argc, argv);
    ModalScripts::setEnabled(true);  // a message would not wait for a click

    FullBudgetWindow w;
    std::vector<QString> texts;
    for (int row = 1; row <= kBudgetCapacity; ++row) {
        texts.push_back(QString::number(row));
        texts.push_back(QStringLiteral("Item %1").arg(row));
        texts.push_back(QStringLiteral("  1,234.56"));
        texts.push_back(QStringLiteral("  1,000.00"));
    }
    const auto preparedRows = [&] {
        for (Grid* grid : w.grids) {
            grid->clearBody();
            grid->setRowCount(kBudgetCapacity + 11);
            grid->setBodySource([&texts](int row, int column) {
                return row <= kBudgetCapacity ? texts[static_cast<size_t>(row - 1) * 4 + column]
                                              : QString();
            });
        }
        QApplication::processEvents();
    };

    const int batches = 21;
    const int calls = 10;
    int turn = 0;
    w.counter.paints = 0;
    const PairedTimes period = pairedBatches(
        batches, calls,
        [&] { w.choose("FreqPeriod", (turn++ % 2) == 0 ? 0 : 3); },  // weekly, monthly
        preparedRows);
    const PairedTimes sort = pairedBatches(
        batches, calls,
        [&] { w.choose("SortBy", (turn++ % 2) == 0 ? 1 : 2); },  // names Z-A, amounts
        preparedRows);
    // Every call of either side paints each of the two grids once.
    const long expected = 2L * 2 * 2 * batches * calls;
    std::printf("grid paints %ld of %ld\n", w.counter.paints, expected);
    std::printf("period choice %8.1f us  prepared rows %8.1f us  ratio %.2f (goal: at most 2)\n",
                period.measured, period.reference, period.ratio());
    std::printf("sort choice   %8.1f us  prepared rows %8.1f us  ratio %.2f (goal: at most 2)\n",
                sort.measured, sort.reference, sort.ratio());
    const bool met = w.counter.paints == expected && period.ratio() <= 2.0 && sort.ratio() <= 2.0;
    std::printf(met ? "goal met\n" : "goal missed\n");
    return met ? 0 : 1;
}
