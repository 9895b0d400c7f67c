#pragma once

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

#include "painterprinter.h"

// One word of a PDF page as pdftotext -bbox finds it, in points.
struct PdfWord {
    double xMin = 0;
    double xMax = 0;
    QString text;
};

// The words of a PDF, line by line (top to bottom, each left to right), all pages.
inline std::vector<std::vector<PdfWord>> pdfWordLines(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page [^>]*>(.*?)</page>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"[0-9.]+\">(.*?)</word>"));
    std::vector<std::vector<PdfWord>> lines;
    for (const QRegularExpressionMatch& p : page.globalMatch(boxes)) {
        std::map<long, std::vector<PdfWord>> byRow;  // keyed by the top in tenths of a point
        for (const QRegularExpressionMatch& w : word.globalMatch(p.captured(1))) {
            QString text = w.captured(4);
            text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            text = text.normalized(QString::NormalizationForm_KC);  // ligatures as letters
            byRow[std::lround(w.captured(2).toDouble() * 10)].push_back(
                {w.captured(1).toDouble(), w.captured(3).toDouble(), text});
        }
        for (auto& [top, row] : byRow) {
            std::sort(row.begin(), row.end(),
                      [](const PdfWord& a, const PdfWord& b) { return a.xMin < b.xMin; });
            lines.push_back(row);
        }
    }
    return lines;
}

// The width in points of one column of `font` (a digit's width) in a PDF.
inline double columnPoints(const QFont& font) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(720);
    const QFontMetricsF metrics(font, &writer);
    return metrics.horizontalAdvance(QLatin1Char('0')) * 72.0 / 720.0;
}

// The width in points of one column of the printouts' standard font in a PDF.
inline double standardColumnPoints() { return columnPoints(PainterPrinter::standardFont()); }

// The same of the fixed-pitch printer font, "Courier New" 11 point or its stand-in; 0 when
// neither is installed.
inline double courierColumnPoints() {
    const QString family = PainterPrinter::installedFamily(QStringLiteral("Courier New"));
    if (family.isEmpty()) return 0;
    QFont font(family, 11);
    font.setHintingPreference(QFont::PreferNoHinting);
    return columnPoints(font);
}

// Checks a PDF printed in a font whose columns are `column` points wide (the standard font
// unless told) against the same printout as plain text: every text (the characters
// between gaps of two or more blanks) starts at or right of its column, and none runs
// into the next one.
inline void expectTextsKeepToTheirColumns(const QString& pdfPath, const QString& plainText,
                                          double column = standardColumnPoints()) {
    QStringList textLines;
    for (const QString& line : plainText.split(u'\n')) {
        QString l = line;
        l.remove(u'\f');
        l.remove(u'\r');
        if (!l.trimmed().isEmpty()) textLines.append(l);
    }
    const std::vector<std::vector<PdfWord>> pdfLines = pdfWordLines(pdfPath);
    ASSERT_EQ(pdfLines.size(), static_cast<size_t>(textLines.size()));
    // The left edge of column 1 (the page's margin): where the text that starts furthest
    // left of its column starts, less its column.
    double margin = 1e9;
    for (size_t i = 0; i < pdfLines.size(); ++i) {
        const qsizetype leading =
            textLines[static_cast<qsizetype>(i)].indexOf(QRegularExpression(QStringLiteral("\\S")));
        margin = std::min(margin, pdfLines[i].front().xMin - leading * column);
    }
    for (qsizetype i = 0; i < textLines.size(); ++i) {
        const QString& line = textLines[i];
        SCOPED_TRACE(line.toStdString());
        static const QRegularExpression text(QStringLiteral("\\S+(?: \\S+)*"));
        size_t next = 0;
        double previousEnd = -1;
        for (const QRegularExpressionMatch& m : text.globalMatch(line)) {
            // The PDF words that make up this text.
            QStringList joined;
            double start = -1;
            double end = -1;
            while (next < pdfLines[i].size() && joined.join(u' ') != m.captured(0)) {
                const PdfWord& w = pdfLines[i][next++];
                if (start < 0) start = w.xMin;
                end = w.xMax;
                joined.append(w.text);
            }
            ASSERT_EQ(joined.join(u' ').toStdString(), m.captured(0).toStdString());
            const qsizetype leading =
                line.indexOf(QRegularExpression(QStringLiteral("\\S")), m.capturedStart(0));
            EXPECT_GE(start + 0.3, margin + leading * column) << m.captured(0).toStdString();
            EXPECT_GT(start, previousEnd + 1.0) << m.captured(0).toStdString();
            previousEnd = end;
        }
        EXPECT_EQ(next, pdfLines[i].size());
    }
}
