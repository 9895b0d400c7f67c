/*
 * Measures the texts of a line and draws them from the same glyphs and advances. measure() appends
 * each text's glyphs to shared arrays and records their range, place() copies a range into the
 * pending run, and draw() paints that run and empties it.
 */
#include "lineglyphs.h"

#include <QFont>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>

LineGlyphs::LineGlyphs(const QFont& deviceFont)
    : mFont(QRawFont::fromFont(deviceFont)),
      // The same pairs kerned as when the font lays out a text itself.
      mAdvanceFlags(deviceFont.kerning() ? QRawFont::KernedAdvances : QRawFont::SeparateAdvances) {}

// Glyphs already placed are copies in the run, so they survive this and wait for draw().
void LineGlyphs::clear() {
    mMeasured.clear();
    mGlyphs.clear();
    mAdvances.clear();
}

std::optional<qreal> LineGlyphs::measure(const QString& text) {
    const qsizetype first = static_cast<qsizetype>(mGlyphs.size());
    int count = static_cast<int>(text.size());
    mGlyphs.resize(first + count);
    // Glyph 0 stands for a character the font lacks. The lookup also sets `count` to the glyphs
    // found, which can be fewer than the UTF-16 units when a character takes two.
    if (!mFont.isValid() ||
        !mFont.glyphIndexesForChars(text.constData(), count, &mGlyphs[first], &count) ||
        std::find(mGlyphs.begin() + first, mGlyphs.begin() + first + count, 0U) !=
            mGlyphs.begin() + first + count) {
        // A character another font would have to draw: the text is left to the painter.
        mGlyphs.resize(first);
        // The empty entry keeps later texts at their index; place() refuses it by its null
        // `chars`.
        mMeasured.push_back({});
        return std::nullopt;
    }
    mGlyphs.resize(first + count);
    mAdvances.resize(first + count);
    mFont.advancesForGlyphIndexes(&mGlyphs[first], &mAdvances[first], count, mAdvanceFlags);
    qreal width = 0;
    for (qsizetype i = first; i < first + count; ++i) width += mAdvances[i].x();
    mMeasured.push_back({text.constData(), text.size(), first, count});
    return width;
}

bool LineGlyphs::place(std::size_t index, const QString& text, QPointF at) {
    if (index >= mMeasured.size()) return false;
    const Measured& m = mMeasured[index];
    // Compares the address of the characters, not their content: an equal text with its own buffer
    // is refused.
    if (m.chars == nullptr || m.chars != text.constData() || m.size != text.size()) return false;
    for (qsizetype i = m.first; i < m.first + m.count; ++i) {
        mRunGlyphs.append(mGlyphs[i]);
        mRunPositions.append(at);
        at += mAdvances[i];
    }
    return true;
}

void LineGlyphs::draw(QPainter& painter) {
    if (mRunGlyphs.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(mFont);
    run.setGlyphIndexes(mRunGlyphs);
    run.setPositions(mRunPositions);
    // The positions already hold the full coordinates, hence the zero origin.
    painter.drawGlyphRun(QPointF(0, 0), run);
    mRunGlyphs.clear();
    mRunPositions.clear();
}
