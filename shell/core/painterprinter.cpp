#include "painterprinter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

#include "printcolumns.h"

namespace {

bool isBlank(QChar c) { return c == u' '; }

// A rule of underscores, dashes or equals signs, drawn across all its columns.
bool isRule(const QString& run) {
    if (run.isEmpty() || !(run[0] == u'_' || run[0] == u'-' || run[0] == u'=')) return false;
    return std::all_of(run.begin(), run.end(), [&run](QChar c) { return c == run[0]; });
}

}  // namespace

PainterPrinter::PainterPrinter() : mFont(standardFont()) {}

PainterPrinter::~PainterPrinter() = default;

void PainterPrinter::stopPainting() {
    if (mPainter && mPainter->isActive()) mPainter->end();
}

QFont PainterPrinter::standardFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(10);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString PainterPrinter::installedFamily(const QString& family) {
    if (QFontDatabase::hasFamily(family)) return family;
    if (family.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0 &&
        QFontDatabase::hasFamily(QStringLiteral("Liberation Mono"))) {
        return QStringLiteral("Liberation Mono");
    }
    return {};
}

bool PainterPrinter::setFont(const QString& family, int pointSize) {
    // Every page sets the font again: looking for the family once is enough.
    if (family == mAskedFamily && pointSize == mAskedSize) return true;
    const QString installed = installedFamily(family);
    if (installed.isEmpty() || pointSize <= 0) return false;
    QFont font(installed, pointSize);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferNoHinting);  // paper wants design widths
    font.setKerning(false);  // a fixed-pitch line is drawn in one piece: no pair may move
    mAskedFamily = family;
    mAskedSize = pointSize;
    mFont = font;
    mMeasures.reset();
    mPainterHasFont = false;
    return true;
}

std::vector<PlacedText> PainterPrinter::layoutLine(const PrintLine& items, const LineFont& font) {
    const ColumnLine line = placeColumnTexts(items);
    std::vector<PlacedText> placed;
    if (font.fixedPitch) {
        // Every character is one column wide: the line is drawn as the text printer lays it
        // out, in one piece.
        const QString text = columnLineText(line);
        qsizetype first = 0;
        while (first < text.size() && isBlank(text[first])) ++first;
        qsizetype end = text.size();
        while (end > first && isBlank(text[end - 1])) --end;
        if (end > first) placed.push_back({first * font.columnWidth, text.mid(first, end - first)});
        return placed;
    }
    qreal drawnEnd = 0;  // right edge of what is drawn so far
    int lastEnd = 0;     // character position where the last run ended
    for (const ColumnText& placedText : line.texts) {
        const int column = placedText.position;
        const QString& text = placedText.text;
        int i = 0;
        while (i < text.size()) {
            // A run: the blanks before it, then characters up to a gap of two blanks.
            int start = i;
            while (start < text.size() && isBlank(text[start])) ++start;
            if (start == text.size()) break;
            int end = start + 1;
            while (end < text.size() &&
                   !(isBlank(text[end]) && end + 1 < text.size() && isBlank(text[end + 1]))) {
                ++end;
            }
            while (end > start && isBlank(text[end - 1])) --end;
            const QString run = text.mid(start, end - start);
            const qreal fieldStart = (column + start) * font.columnWidth;
            const qreal fieldEnd = (column + end) * font.columnWidth;
            // A figure that follows blanks was padded to end where its field ends (an
            // amount right-aligned in fixed width), so it ends there unless it is wider
            // than its field; any other run starts at its column, as its first character
            // does on a fixed-pitch page. Nothing is drawn over what comes before it, and
            // a blank between them in the characters stays a gap on paper. A rule spans
            // its columns, its characters stretched where narrower than digits.
            const bool rule = isRule(run);
            const bool figure =
                std::any_of(run.begin(), run.end(), [](QChar c) { return c.isDigit(); });
            const qreal natural = font.textWidth(run);
            const qreal width = rule ? fieldEnd - fieldStart : natural;
            const bool gap = !placed.empty() && column + start > lastEnd;
            qreal x = start > i && figure ? std::max(fieldStart, fieldEnd - width) : fieldStart;
            x = std::max(x, drawnEnd + (gap ? font.blankWidth : 0));
            drawnEnd = x + width;
            lastEnd = column + end;
            placed.push_back({x, run, rule ? width : 0, natural});
            i = end;
        }
    }
    return placed;
}

bool PainterPrinter::openPage() {
    if (mFailed || mEnded) return false;
    if (!mPainter) {
        mPainter = std::make_unique<QPainter>();
        if (!mPainter->begin(&device())) {
            mFailed = true;
            return false;
        }
        mPainterHasFont = false;
        mSheetHeight = device().height();
        mSheets = 1;
        mPageOpen = true;
        mY = 0;
    } else if (!mPageOpen) {
        device().newPage();
        ++mSheets;
        mPageOpen = true;
        mY = 0;
    }
    return true;
}

qreal PainterPrinter::reserve(qreal height) {
    if (mY > 0 && mY + height > mSheetHeight) {
        // The sheet is full: the printer ejects it as any printer would.
        newPage();
        openPage();
    }
    const qreal top = mY;
    mY += height;
    return top;
}

PainterPrinter::Measures& PainterPrinter::measures() {
    if (!mMeasures) {
        const QFont deviceFont(mFont, &device());
        Measures& m = mMeasures.emplace(
            Measures{QFontMetricsF(mFont, &device()), LineGlyphs(deviceFont), {}});
        // A column is as wide as a digit: the digits of the fonts we print with share one
        // width, so figures and dates keep to their columns in a proportional font too.
        m.line.columnWidth = m.metrics.horizontalAdvance(QLatin1Char('0'));
        m.line.blankWidth = m.metrics.horizontalAdvance(QLatin1Char(' '));
        m.line.fixedPitch = QFontInfo(mFont).fixedPitch();
        m.line.textWidth = [&m](const QString& text) {
            const std::optional<qreal> width = m.glyphs.measure(text);
            return width ? *width : m.metrics.horizontalAdvance(text);
        };
    }
    return *mMeasures;
}

void PainterPrinter::printLine(const PrintLine& items) {
    if (!openPage()) return;
    if (!mPainterHasFont) {
        mPainter->setFont(mFont);
        mPainterHasFont = true;
    }
    Measures& m = measures();
    const qreal baseline = reserve(m.metrics.lineSpacing()) + m.metrics.ascent();
    if (m.line.fixedPitch) {
        for (const PlacedText& piece : layoutLine(items, m.line)) {
            mPainter->drawText(QPointF(piece.x, baseline), piece.text);
        }
        return;
    }
    m.glyphs.clear();
    drawPlaced(layoutLine(items, m.line), baseline, m.glyphs);
}

void PainterPrinter::drawPlaced(const std::vector<PlacedText>& placed, qreal baseline,
                                LineGlyphs& glyphs) {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const PlacedText& piece = placed[i];
        const QPointF at(piece.x, baseline);
        if (piece.stretchedWidth > 0 && piece.naturalWidth > 0) {
            glyphs.draw(*mPainter);  // what comes before is not stretched
            mPainter->save();
            mPainter->translate(at);
            mPainter->scale(piece.stretchedWidth / piece.naturalWidth, 1.0);
            if (glyphs.place(i, piece.text, QPointF(0, 0))) {
                glyphs.draw(*mPainter);
            } else {
                mPainter->drawText(QPointF(0, 0), piece.text);
            }
            mPainter->restore();
        } else if (!glyphs.place(i, piece.text, at)) {
            mPainter->drawText(at, piece.text);
        }
    }
    glyphs.draw(*mPainter);
}

void PainterPrinter::newPage() {
    mPageOpen = false;
    ++mPage;
}

bool PainterPrinter::endDoc() {
    if (mEnded) return !mFailed;
    // A job with nothing printed still gives one (empty) sheet.
    if (!mPainter) openPage();
    mEnded = true;
    if (mFailed) return false;
    return mPainter->end();
}

QSizeF PainterPrinter::pageFitting(const QSizeF& picture) {
    const qreal pageWidth = device().width();
    const qreal pageHeight = device().height();
    QSizeF size(pageWidth, pageWidth * picture.height() / picture.width());
    if (size.height() > pageHeight) size.scale(pageWidth, pageHeight, Qt::KeepAspectRatio);
    return size;
}

void PainterPrinter::printDrawing(const QSizeF& size, const std::function<void(QPainter&)>& paint) {
    if (size.isEmpty() || !openPage()) return;
    const QSizeF fitted = pageFitting(size);
    const qreal top = reserve(fitted.height());
    mPainter->save();
    mPainter->translate(0, top);
    mPainter->scale(fitted.width() / size.width(), fitted.height() / size.height());
    paint(*mPainter);
    mPainter->restore();
}
