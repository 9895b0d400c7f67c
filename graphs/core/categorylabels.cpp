#include "categorylabels.h"

#include <algorithm>

std::vector<bool> shownLabels(const std::vector<double>& widths, double slot, double gap) {
    const int count = static_cast<int>(widths.size());
    std::vector<bool> shown(widths.size(), false);
    if (count == 0) return shown;
    // Two labels n bars apart keep apart when n bars hold half of each and the gap.
    const auto apart = [&](int a, int b) {
        return (b - a) * slot >= (widths[a] + widths[b]) / 2 + gap;
    };
    int every = 1;
    while (every < count) {
        bool fits = true;
        for (int i = 0; i + every < count && fits; i += every) fits = apart(i, i + every);
        if (fits) break;
        ++every;
    }
    int last = -1;
    for (int i = 0; i < count; i += every) {
        shown[i] = true;
        last = i;
    }
    if (last != count - 1) {
        if (!apart(last, count - 1)) shown[last] = false;
        shown[count - 1] = true;
    }
    return shown;
}
