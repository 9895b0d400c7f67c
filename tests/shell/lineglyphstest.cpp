#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>

#include "lineglyphs.h"
#include "painterprinter.h"
#include "pdfprinter.h"

namespace {

// The standard printer font as a PDF printout resolves it, and its metrics there.
class StandardFontOnPdf : public ::testing::Test {
protected:
    StandardFontOnPdf() : mWriter(&mBuffer) {
        mBuffer.open(QIODevice::WriteOnly);
        mWriter.setResolution(PdfPrinter::kDotsPerInch);
    }

    QFont deviceFont() { return QFont(PainterPrinter::standardFont(), &mWriter); }
    QFontMetricsF metrics() { return QFontMetricsF(PainterPrinter::standardFont(), &mWriter); }

private:
    QBuffer mBuffer;
    QPdfWriter mWriter;
};

}  // namespace

// The widths the glyphs give are the ones the font gives the same texts, kerned pairs
// included, so every text stays where measuring it with the font put it.
TEST_F(StandardFontOnPdf, TextsAreAsWideAsTheFontMeasuresThem) {
    LineGlyphs glyphs(deviceFont());
    const QFontMetricsF font = metrics();
    for (const QString text :
         {"31 Jan 2027", "99,995.33", "$100,000.00", "10.125%", "Principal + Interest",
          "AVATAR Wave To", "___________", "Page 25"}) {
        const std::optional<qreal> width = glyphs.measure(text);
        ASSERT_TRUE(width.has_value()) << text.toStdString();
        EXPECT_DOUBLE_EQ(*width, font.horizontalAdvance(text)) << text.toStdString();
    }
}

// A text with a character the font has no glyph for is left to the painter, and the
// texts measured after it still find their glyphs; only the very texts measured do.
TEST_F(StandardFontOnPdf, OnlyTheTextsMeasuredAreKept) {
    LineGlyphs glyphs(deviceFont());
    const QString first = QStringLiteral("Total");
    const QString lacking = QStringLiteral("a") + QChar(0xE000);  // a private-use character
    const QString last = QStringLiteral("12.50");
    ASSERT_TRUE(glyphs.measure(first).has_value());
    EXPECT_FALSE(glyphs.measure(lacking).has_value());
    ASSERT_TRUE(glyphs.measure(last).has_value());

    EXPECT_TRUE(glyphs.place(0, first, {0, 0}));
    EXPECT_FALSE(glyphs.place(1, lacking, {0, 0}));
    EXPECT_TRUE(glyphs.place(2, last, {0, 0}));
    EXPECT_FALSE(glyphs.place(0, last, {0, 0}));  // not the text measured there
    EXPECT_FALSE(glyphs.place(2, QString(last.constData(), last.size()), {0, 0}));  // a copy
    EXPECT_FALSE(glyphs.place(3, last, {0, 0}));

    glyphs.clear();
    EXPECT_FALSE(glyphs.place(0, first, {0, 0}));
}
