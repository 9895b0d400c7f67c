#pragma once

#include <QDialog>

#include "plancomparison.h"

// "Two Plans": the plan kept as Plan A and the current plan side by side, the difference
// of each figure, and a chart of both balances by year.
class MortComparePlans : public QDialog {
    Q_OBJECT
public:
    MortComparePlans(const QString& currencySymbol, const PlanFigures& planA,
                     const PlanFigures& current, QWidget* parent = nullptr);
};
