#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "lineglyphs.h"
#include "printer.h"

class QPagedPaintDevice;
class QPainter;

// One piece of a laid-out line: its text and where it starts, in the same units as the
// column width.
struct PlacedText {
    qreal x = 0;
    QString text;
    // The width the text is stretched to, or 0 to draw it as wide as it is.
    qreal stretchedWidth = 0;
    // The text's own width, as measured when it was placed (0 on a fixed-pitch line).
    qreal naturalWidth = 0;
};

// What laying out a line needs of the current font, measured once for each font.
struct LineFont {
    qreal columnWidth = 0;  // a digit's width: one column
    qreal blankWidth = 0;   // the gap a blank leaves between two pushed-on texts
    bool fixedPitch = false;
    std::function<qreal(const QString&)> textWidth;  // the drawn width of a text
};

// Prints with a QPainter on a paged device (a PDF file, the system printer). Columns
// are as wide as a digit of the current font: one character of a fixed-pitch font. A line
// in a proportional font goes to the painter as one glyph run, its texts' glyphs looked up
// once for measuring and drawing alike.
class PainterPrinter : public Printer {
public:
    PainterPrinter();
    ~PainterPrinter() override;

    void printLine(const PrintLine& items) override;
    bool setFont(const QString& family, int pointSize) override;
    int page() const override { return mPage; }
    void newPage() override;
    bool endDoc() override;
    // Draws the lines and texts of the drawing themselves: a PDF keeps them as such.
    void printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) override;

    QFont font() const { return mFont; }

    // Places the texts of a line. Column c starts at (c - 1) * columnWidth, and every
    // character of a text takes one column, as in the text printer. A fixed-pitch line
    // is one text from its first non-blank to its last.
    static std::vector<PlacedText> layoutLine(const PrintLine& items, const LineFont& font);
    // The installed family used for `family`: "Courier New" falls back to the
    // metric-compatible "Liberation Mono"; empty when neither is installed.
    static QString installedFamily(const QString& family);
    // The font the printouts use when they do not ask for one.
    static QFont standardFont();

protected:
    // The device printed on; it lives as long as this printer.
    virtual QPagedPaintDevice& device() = 0;
    // Ends painting on the device; subclasses call it from their destructors, while the
    // device they own still exists.
    void stopPainting();

private:
    // Opens the painter, and a fresh sheet when the last one was ended; false when
    // the device cannot be printed on.
    bool openPage();
    // Moves down by `height`, on a new sheet when the current one is full.
    qreal reserve(qreal height);
    // The size of `picture` as wide as the page, or as high when it is too high for that.
    QSizeF pageFitting(const QSizeF& picture);

    // The current font measured on the device, made on the first line after a change.
    struct Measures {
        QFontMetricsF metrics;
        LineGlyphs glyphs;  // of the line being printed, in a proportional font
        LineFont line;
    };
    Measures& measures();
    // Draws the placed texts of a line in a proportional font, at `baseline`.
    void drawPlaced(const std::vector<PlacedText>& placed, qreal baseline, LineGlyphs& glyphs);

    std::unique_ptr<QPainter> mPainter;
    QFont mFont;
    QString mAskedFamily;  // what the last setFont that succeeded asked for
    int mAskedSize = 0;
    std::optional<Measures> mMeasures;
    bool mPainterHasFont = false;  // the painter draws with mFont
    int mPage = 1;
    int mSheets = 0;         // sheets started on the device
    bool mPageOpen = false;  // a sheet is started and may take more lines
    bool mFailed = false;    // the device could not be opened
    bool mEnded = false;
    qreal mY = 0;            // top of the next line, in device pixels
    qreal mSheetHeight = 0;  // of every sheet, in device pixels
};
