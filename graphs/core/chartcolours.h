#pragma once

#include <QColor>

// The colours of a chart, in colour (ColorPrint 1) or in black and white (ColorPrint 0).
// Black and white uses greys only, and hatches the bars, so that a black-and-white
// printer prints it as shown.
struct ChartColours {
    QColor background;  // behind the whole chart
    QColor plotArea;    // behind the bars; the back wall in three dimensions
    QColor sideWall;    // the left wall in three dimensions
    QColor floor;       // the floor in three dimensions
    QColor text;        // title and axis labels
    QColor grid;        // axis and grid lines
    QColor bar;         // the bars, and their fronts in three dimensions
    QColor barTop;      // the lit tops of three-dimensional bars
    QColor barSide;     // their shaded right sides
    QColor barOutline;
    QColor hatch;  // the hatching over the bars (their fronts); invalid: none
    // The chart of where the payments go: its principal parts are `bar`.
    QColor interest;  // the interest parts of its bars
    QColor balance;   // the line of the balances and its marks
};

ChartColours chartColours(bool colour);
