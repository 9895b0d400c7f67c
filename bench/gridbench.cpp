// Filling a grid with a long table and showing it, against a short table plus the
// formatting of the long table's texts, in turns in one run. Goal: the ratio printed at
// the end at most 2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "grid.h"
#include "money.h"
#include "numberformat.h"
#include "pairedbatches.h"
#include "rightalign.h"

namespace {

constexpr int kLongRows = 2200;
constexpr int kShortRows = 25;
constexpr int kColumns = 6;

// The cell texts of a payment table of `rows` rows, formatted as the windows do.
std::vector<QString> formatTexts(int rows) {
    std::vector<QString> texts;
    texts.reserve(static_cast<size_t>(rows) * kColumns);
    for (int r = 1; r <= rows; ++r) {
        texts.push_back(formatNumber(static_cast<long long>(r), QStringLiteral("###")));
        for (int c = 1; c < kColumns; ++c) {
            const Money amount = Money::fromDouble(123456.789 / (r + c) + r * 17.25);
            texts.push_back(rightAlign(formatNumber(amount, QStringLiteral("###,,###.00")), 14));
        }
    }
    return texts;
}

// A grid with the first `shownRows` rows of `texts`, shown and painted.
void fillAndShow(const std::vector<QString>& texts, int shownRows) {
    Grid grid;
    grid.resize(700, 450);
    grid.setColumnCount(kColumns);
    grid.setRowCount(shownRows + 1);
    for (int c = 0; c < kColumns; ++c) {
        grid.setText(0, c, QStringLiteral("Heading %1").arg(c));
        grid.setColumnAlignment(c, c == 0 ? Qt::AlignHCenter : Qt::AlignRight);
        grid.setColumnWidthTwips(c, c == 0 ? -400 : 200);
    }
    grid.clearBody();
    for (int r = 1; r <= shownRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            grid.setText(r, c, texts[static_cast<size_t>(r - 1) * kColumns + c]);
        }
    }
    grid.selectCell(1, 0);
    grid.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(grid.viewport()->grab());
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // Each side formats the long table's texts, so the ratio is that of the showing.
    const PairedTimes times = pairedBatches(
        15, 2, [] { fillAndShow(formatTexts(kLongRows), kLongRows); },
        [] { fillAndShow(formatTexts(kLongRows), kShortRows); });
    std::printf("%d rows %8.0f us  %d rows plus formatting %8.0f us\n", kLongRows, times.measured,
                kShortRows, times.reference);
    std::printf("ratio %d rows / %d rows plus formatting: %.2f (goal: at most 2)\n", kLongRows,
                kShortRows, times.ratio());
    return times.ratio() <= 2.0 ? 0 : 1;
}
