#pragma once

#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <optional>
#include <vector>

class QFont;
class QPainter;

// The glyphs of a printed line's texts, looked up in the font once: the width a text is
// measured with is the sum of the advances its glyphs are then drawn with, so no text is
// shaped or measured twice, and a line goes to the painter as one glyph run.
class LineGlyphs {
public:
    // `deviceFont` is the font as resolved for the device printed on.
    explicit LineGlyphs(const QFont& deviceFont);

    // Forgets the texts of the last line.
    void clear();
    // Looks up the glyphs of `text` and keeps them as the line's next text; its width, or
    // nothing when the font lacks a glyph for one of its characters.
    std::optional<qreal> measure(const QString& text);
    // Adds the glyphs of the `index`th text measured since clear(), which must be `text`,
    // to the run to draw, the first one's origin at `at`; false when they are not kept.
    bool place(std::size_t index, const QString& text, QPointF at);
    // Draws the glyphs placed since the last draw as one glyph run.
    void draw(QPainter& painter);

private:
    struct Measured {
        const QChar* chars = nullptr;  // the text's own characters, which it shares
        qsizetype size = 0;
        qsizetype first = 0;  // in mGlyphs and mAdvances
        qsizetype count = 0;
    };

    QRawFont mFont;
    QRawFont::LayoutFlags mAdvanceFlags;
    std::vector<Measured> mMeasured;
    std::vector<quint32> mGlyphs;
    std::vector<QPointF> mAdvances;
    QList<quint32> mRunGlyphs;
    QList<QPointF> mRunPositions;
};
