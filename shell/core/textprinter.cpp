#include "textprinter.h"

#include "printcolumns.h"

QString TextPrinter::layoutLine(const PrintLine& items) {
    return columnLineText(placeColumnTexts(items));
}

void TextPrinter::printLine(const PrintLine& items) {
    if (!mPageOpen) {
        mPages.emplace_back();
        mPageOpen = true;
    }
    mPages.back().append(layoutLine(items));
}

bool TextPrinter::setFont(const QString& family, int pointSize) {
    mFontFamily = family;
    mFontSize = pointSize;
    return true;
}

void TextPrinter::newPage() {
    mPageOpen = false;
    ++mPage;
}

bool TextPrinter::endDoc() {
    // A page that was only started by newPage() and got no lines is not ejected.
    mEnded = true;
    return true;
}

void TextPrinter::printDrawing(const QSizeF& size, const std::function<void(QPainter&)>&) {
    // Noted as the picture it would be, without drawing it: Qt Gui is not loaded here.
    const QSize pixels = (size * kDrawingPixels).toSize();
    if (pixels.isEmpty()) return;
    printLine({PrintItem::text(
        QStringLiteral("[image %1 x %2]").arg(pixels.width()).arg(pixels.height()))});
}

QString TextPrinter::text() const {
    QStringList pages;
    for (const QStringList& lines : mPages) {
        QString page;
        for (const QString& line : lines) page += line + u'\n';
        pages.append(page);
    }
    return pages.join(u'\f');
}
