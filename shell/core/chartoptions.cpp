/*
 * Reads the chart options one at a time, checks them together once all are read, and passes the
 * points to an installed writer. The writer is held as a function, so this code needs no drawing
 * code itself; it has to be installed before a chart can be written.
 */
#include "chartoptions.h"

namespace {

constexpr int kExitRefused = 1;

// A local static is built on first use, so it exists whenever the setter or the writer call
// reaches it; it starts empty.
ChartWriter& chartWriter() {
    static ChartWriter writer;
    return writer;
}

}  // namespace

bool readChartFlag(const QString& option, ChartOptions& chart) {
    if (option == QStringLiteral("--3d")) {
        chart.threeD = true;
        return true;
    }
    if (option == QStringLiteral("--color")) {
        chart.colour = true;
        return true;
    }
    return false;
}

bool readChartOption(const QString& option, const QString& value, ChartOptions& chart,
                     QString* error) {
    error->clear();
    if (option != QStringLiteral("--chart")) return false;
    // An empty value leaves the earlier path as it was, and the option still counts as read.
    if (value.isEmpty()) {
        *error = QStringLiteral("--chart needs a file name");
    } else {
        chart.path = value;
    }
    return true;
}

QString chartOptionsError(const ChartOptions& chart) {
    if (chart.path.isEmpty() && (chart.threeD || chart.colour)) {
        return QStringLiteral("--3d and --color need --chart OUT.png");
    }
    if (chart.split && chart.path.isEmpty()) return QStringLiteral("--split needs --chart OUT.png");
    if (chart.split && chart.threeD) return QStringLiteral("--split is drawn flat: drop --3d");
    return {};
}

void setChartWriter(ChartWriter writer) { chartWriter() = std::move(writer); }

int writeChart(const ChartPoints& points, const ChartOptions& chart, QTextStream& err) {
    // Calling an empty std::function would throw, so this case ends with a message and exit code
    // 1.
    if (!chartWriter()) {
        err << "kestrova: charts are not part of this build" << Qt::endl;
        return kExitRefused;
    }
    return chartWriter()(points, chart, err);
}
