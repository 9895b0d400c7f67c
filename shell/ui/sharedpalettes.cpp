#include "sharedpalettes.h"

#include <QPalette>
#include <QStyleOption>
#include <unordered_map>
#include <vector>

namespace {

// A few sets of colours serve every window; more would mean palettes that keep changing.
constexpr size_t kMostPalettes = 32;
// Palette keys remembered before the memory starts afresh: windows opened and closed
// over a long session each bring keys of their own.
constexpr size_t kMostKeys = 1024;
// What a key is given when its own palette is drawn with.
constexpr size_t kOwnPalette = kMostPalettes;

std::vector<QPalette>& sharedPalettes() {
    static std::vector<QPalette> palettes;
    return palettes;
}

// The shared palette `palette` is drawn with, or kOwnPalette for itself (kept for
// sharing when there is room).
size_t sharedIndex(const QPalette& palette) {
    std::vector<QPalette>& palettes = sharedPalettes();
    for (size_t i = 0; i < palettes.size(); ++i) {
        if (palettes[i].cacheKey() == palette.cacheKey()) return kOwnPalette;
        if (palettes[i] == palette) return i;
    }
    if (palettes.size() < kMostPalettes) palettes.push_back(palette);
    return kOwnPalette;
}

}  // namespace

void shareOptionPalette(const QStyleOption* option) {
    if (option == nullptr) return;
    // The palettes only ever grow, at their end: what a key was given stays its answer.
    static std::unordered_map<qint64, size_t> given;
    // The option is the caller's own object, filled for this one drawing: giving it an
    // equal palette changes nothing of what is drawn.
    auto* drawn = const_cast<QStyleOption*>(option);
    const qint64 key = drawn->palette.cacheKey();
    auto known = given.find(key);
    if (known == given.end()) {
        if (given.size() >= kMostKeys) given.clear();
        known = given.emplace(key, sharedIndex(drawn->palette)).first;
    }
    if (known->second != kOwnPalette) drawn->palette = sharedPalettes()[known->second];
}
