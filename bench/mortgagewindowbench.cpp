// Calculate in the mortgage window on the largest schedule (weekly payments over 40 years,
// every payment, with dates), from the click on "&Calculate" until the grid is painted,
// against painting a grid of the same size that holds the same visible rows as prepared
// texts. The two sides run in turns, batch by batch, in one run; the median batches give
// the ratio. Goal: at most 1.5. Steadier on one processor:
//   xvfb-run -a taskset -c 1 build/release/bench/mortgage_window_bench
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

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
    SharedState state = [] {
        SharedState s;
        prepare(s);
        return s;
    }();
    QuietHost host;
    MortgageWindow window;
    Grid* grid = nullptr;
};

// A grid like the window's holding the texts of the rows the window's grid shows.
struct PreparedGrid {
    explicit PreparedGrid(const Grid& shown) {
        grid.setColumnCount(shown.columnCount());
        grid.setRowCount(shown.rowCount());
        grid.setHeadingHeightTwips(500);
        grid.resize(shown.size());
        for (int c = 0; c < shown.columnCount(); ++c) {
            grid.setColumnWidth(c, shown.columnWidth(c));
            grid.setText(0, c, shown.text(0, c));
        }
        const int rows = shown.rowAt(shown.viewport()->height() - 1) + 1;
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < shown.columnCount(); ++c) grid.setText(r, c, shown.text(r, c));
        }
        grid.show();
        QApplication::processEvents();
    }
    Grid grid;
};

template <typename Work>
double batchMicroseconds(int calls, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < calls; ++i) work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count() / calls;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ModalScripts::setEnabled(true);  // a message would not wait for a click
    LargestScheduleWindow w;
    auto* calculate = w.window.findChild<QPushButton*>(QStringLiteral("MCalc"));
    calculate->click();
    w.grid->viewport()->repaint();
    PreparedGrid prepared(*w.grid);
    std::vector<double> window;
    std::vector<double> painted;
    for (int b = 0; b < 21; ++b) {
        window.push_back(batchMicroseconds(20, [&] {
            calculate->click();
            w.grid->viewport()->repaint();
        }));
        painted.push_back(batchMicroseconds(20, [&] { prepared.grid.viewport()->repaint(); }));
    }
    const double c = median(window);
    const double p = median(painted);
    std::printf(
        "rows %d, shown %d: calculate until painted %.1f us, prepared rows painted %.1f us, "
        "ratio %.2f (goal: at most 1.5)\n",
        w.state.GraphPoints - 1, w.grid->rowAt(w.grid->viewport()->height() - 1) + 1, c, p, c / p);
    return c / p <= 1.5 ? 0 : 1;
}
