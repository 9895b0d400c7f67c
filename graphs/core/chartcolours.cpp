/*
 * Builds a chart's whole palette from one flag, so that painters pick a colour by its role and
 * need not ask which look is on.
 */
#include "chartcolours.h"

ChartColours chartColours(bool colour) {
    ChartColours c;
    if (colour) {
        c.background = QColor(214, 228, 255);
        c.plotArea = QColor(255, 255, 255);
        c.sideWall = QColor(236, 241, 252);
        c.floor = QColor(196, 206, 228);
        c.text = QColor(0, 0, 96);
        c.grid = QColor(150, 168, 210);
        c.bar = QColor(0, 96, 208);
        c.barTop = QColor(96, 160, 240);
        c.barSide = QColor(0, 60, 136);
        c.barOutline = QColor(0, 40, 112);
        c.interest = QColor(240, 150, 40);
        c.balance = QColor(176, 0, 32);
    } else {
        c.background = QColor(255, 255, 255);
        c.plotArea = QColor(255, 255, 255);
        c.sideWall = QColor(240, 240, 240);
        c.floor = QColor(208, 208, 208);
        c.text = QColor(0, 0, 0);
        c.grid = QColor(160, 160, 160);
        // As white as the plot behind it: the outline and the hatching alone set a bar's front
        // apart.
        c.bar = QColor(255, 255, 255);
        c.barTop = QColor(216, 216, 216);
        c.barSide = QColor(136, 136, 136);
        c.barOutline = QColor(0, 0, 0);
        // Set in this branch only; in colour it stays a default QColor, which is invalid, and that
        // is what turns the hatching off.
        c.hatch = QColor(0, 0, 0);
        c.interest = QColor(200, 200, 200);
        c.balance = QColor(0, 0, 0);
    }
    return c;
}
