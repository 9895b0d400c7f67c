#pragma once

#include <vector>

// Which labels under a row of bars are drawn, so that none runs into the next: every n-th
// from the first, with the smallest n that keeps them apart, and always the last (the
// label before it gives way when the two would touch). `widths` are the labels' drawn
// widths, `slot` the distance between two bars and `gap` the least space between two
// labels, all in one unit.
std::vector<bool> shownLabels(const std::vector<double>& widths, double slot, double gap);
