#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

#include "plancomparison.h"

class QPainter;

// The two lines of the comparison chart: Plan A in black, solid; the current plan in dark
// blue, dashed, so the two tell apart in black and white too. Both on white.
inline const QColor kPlanALine = QColor(0, 0, 0);
inline const QColor kPlanBLine = QColor(0, 0, 160);

// Paints the balance owing at the start of each year of both plans as two lines over one
// scale into `area`: amounts on the left, years along the bottom, a legend with the plans'
// names on top. Nothing but the frame when neither plan has a balance.
void paintBalanceChart(QPainter& painter, const QRectF& area, const PlanFigures& a,
                       const PlanFigures& b, const QString& currency);
