#include "textprinter.h"

QString TextPrinter::layoutLine(const PrintLine& items) {
    QString line;
    bool unpadded = false;  // the last text filled its field: it had no blank in front
    for (const PrintItem& item : items) {
        if (item.isColumn) {
            const int position = item.columnNumber - 1;
            if (line.size() < position) {
                line += QString(position - line.size(), u' ');
            } else if (runsOn(line, position, unpadded)) {
                line += u' ';
            }
        } else {
            line += item.textValue;
            unpadded = !item.textValue.isEmpty() && item.textValue.front() != u' ';
        }
    }
    return line;
}

bool TextPrinter::runsOn(const QString& line, int position, bool unpadded) {
    // Such a text would join the next one: a blank keeps two figures apart.
    if (line.isEmpty() || line.endsWith(u' ')) return false;
    return line.size() > position || unpadded;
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

void TextPrinter::printImage(const QImage& image) {
    // Measured as a paint device, whose size is asked of the image itself: the text
    // printouts of the command line run without Qt Gui.
    const QPaintDevice& device = image;
    printLine({PrintItem::text(
        QStringLiteral("[image %1 x %2]").arg(device.width()).arg(device.height()))});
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
