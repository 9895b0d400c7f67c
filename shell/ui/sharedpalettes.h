#pragma once

class QStyleOption;

// The style keeps the pixmaps it draws controls with in Qt's pixmap cache, keyed among
// other things by the palette's cache key. Every window that sets a palette gets one of
// its own, with a key of its own, however alike its colours: each window opened added
// its own copies of the same pixmaps, kept after it closed. This gives the option of a
// control about to be drawn the first palette of equal colours the program has drawn
// with, so that all windows share one set of pixmaps.
void shareOptionPalette(const QStyleOption* option);
