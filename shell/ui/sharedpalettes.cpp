#include "sharedpalettes.h"

#include <QPalette>
#include <QStyleOption>
#include <vector>

namespace {

// A few sets of colours serve every window; more would mean palettes that keep changing.
constexpr size_t kMostPalettes = 32;

}  // namespace

void shareOptionPalette(const QStyleOption* option) {
    if (option == nullptr) return;
    static std::vector<QPalette> palettes;
    // The option is the caller's own object, filled for this one drawing: giving it an
    // equal palette changes nothing of what is drawn.
    auto* drawn = const_cast<QStyleOption*>(option);
    for (const QPalette& palette : palettes) {
        if (palette.cacheKey() == drawn->palette.cacheKey()) return;
        if (palette == drawn->palette) {
            drawn->palette = palette;
            return;
        }
    }
    if (palettes.size() < kMostPalettes) palettes.push_back(drawn->palette);
}
