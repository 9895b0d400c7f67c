/*
 * Shows two plans in one dialog, with a grid of their figures above a chart of their balances. All
 * content is filled in during construction from figures calculated beforehand, so the dialog does
 * no mortgage arithmetic itself. The grid takes ready-made texts from comparisonLines, while the
 * chart gets the figures and draws them at each repaint.
 */
#include "mortcompareplans.h"

#include <QPainter>
#include <QPushButton>

#include "balancechart.h"
#include "grid.h"
#include "placement.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

// The chart of both balances, painted by the drawing the tests check without a display.
class BalanceChartView : public QWidget {
public:
    // The figures are copied, so later repaints do not depend on the caller's objects still
    // existing.
    BalanceChartView(const PlanFigures& a, const PlanFigures& b, QString currency, QWidget* parent)
        : QWidget(parent), mA(a), mB(b), mCurrency(std::move(currency)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paintBalanceChart(painter, rect(), mA, mB, mCurrency);
    }

private:
    PlanFigures mA;
    PlanFigures mB;
    QString mCurrency;
};

}  // namespace

MortComparePlans::MortComparePlans(SharedState& state, const PlanFigures& planA,
                                   const PlanFigures& current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("MortComparePlans"));
    setWindowTitle(QStringLiteral("Two Plans"));
    setTwipsFixedSize(this, 7200, 6000);
    useWindowFont(this);
    WindowControls c(this);
    Grid* grid = c.grid("CGrid", 120, 120, 6960, 2280, 1200);
    grid->setAccessibleName(QStringLiteral("Two plans side by side"));
    grid->setColumns({{1000, Qt::AlignLeft, QStringLiteral("Figure")},
                      {200, Qt::AlignRight, planA.name},
                      {200, Qt::AlignRight, current.name},
                      {200, Qt::AlignRight, QStringLiteral("Difference")}});
    const std::vector<ComparisonLine> lines =
        comparisonLines(planA, current, state.settings.currencySymbol);
    // One row more than there are lines, because row 0 is the heading; line i therefore goes to
    // row i + 1.
    grid->setRowCount(static_cast<int>(lines.size()) + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        grid->setText(row, 0, lines[i].caption);
        grid->setText(row, 1, lines[i].a);
        grid->setText(row, 2, lines[i].b);
        grid->setText(row, 3, lines[i].difference);
    }
    grid->selectCell(1, 0);

    // The dialog is the chart's Qt parent and deletes it, so no pointer is kept.
    auto* chart = new BalanceChartView(planA, current, state.settings.currencySymbol, this);
    chart->setObjectName(QStringLiteral("BalanceChart"));
    chart->setAccessibleName(QStringLiteral("Balance at the start of each year of both plans"));
    setTwipsGeometry(chart, 120, 2520, 6960, 2760);
    c.strip("Label1", 0, 5400, 7200, 600);
    QPushButton* close = c.button(QStringLiteral("&Close"), "CloseCompare", 3000, 5520, 1200, 375);
    // As the default button, Close also answers the Enter key.
    close->setDefault(true);
    installPlacement(*this, DialogKind::AdditionalPayments);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}
