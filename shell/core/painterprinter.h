#pragma once

#include <QFont>
#include <functional>
#include <memory>
#include <vector>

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
};

// Prints with a QPainter on a paged device (a PDF file, the system printer). Columns
// are as wide as a digit of the current font: one character of a fixed-pitch font.
class PainterPrinter : public Printer {
public:
    PainterPrinter();
    ~PainterPrinter() override;

    void printLine(const PrintLine& items) override;
    bool setFont(const QString& family, int pointSize) override;
    int page() const override { return mPage; }
    void newPage() override;
    bool endDoc() override;
    void printImage(const QImage& image) override;
    // Draws the lines and texts of the drawing themselves: a PDF keeps them as such.
    void printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) override;

    QFont font() const { return mFont; }

    // Places the texts of a line. Column c starts at (c - 1) * columnWidth, and every
    // character of a text takes one column, as in the text printer; `textWidth` gives
    // the drawn width of a text.
    static std::vector<PlacedText> layoutLine(const PrintLine& items, qreal columnWidth,
                                              const std::function<qreal(const QString&)>& textWidth,
                                              bool fixedPitch);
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

    std::unique_ptr<QPainter> mPainter;
    QFont mFont;
    int mPage = 1;
    int mSheets = 0;         // sheets started on the device
    bool mPageOpen = false;  // a sheet is started and may take more lines
    bool mFailed = false;    // the device could not be opened
    bool mEnded = false;
    qreal mY = 0;  // top of the next line, in device pixels
};
