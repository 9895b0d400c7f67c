#pragma once

#include <QColor>

// The program's colours: each colour word of the windows' descriptions is one colour
// everywhere (the budget window gives their values).
namespace Palette {

// Entry boxes and the drop-down lists typed or picked into.
inline const QColor kYellowEntry(255, 255, 0);
// Result fields, totals and balances.
inline const QColor kGreenResult(0, 255, 0);
// Records in the grids.
inline const QColor kWhiteRecords(255, 255, 255);
// The Quick Help panels and heading labels.
inline const QColor kCyanHelp(0, 255, 255);
// Window backgrounds, frames and the strips behind the buttons.
inline const QColor kLightGrey(192, 192, 192);
// The background of the graph window.
inline const QColor kBlueGraph(0, 0, 255);
// Negative balances: a dark red, which reads on the green of the result fields.
inline const QColor kRedNegative(176, 0, 0);

}  // namespace Palette
