#pragma once

#include <QTextStream>

#include "chartoptions.h"
#include "sharedstate.h"

// Writes the chart of the planner named by GraphSource, as the graph window draws it, into
// the PNG file of `chart`: the window's chart area at screen size. Needs an application
// with widgets; three-dimensional bars need OpenGL. Returns 0, or 1 with the reason on
// `err`.
int writeChartImage(SharedState& state, const ChartOptions& chart, QTextStream& err);
