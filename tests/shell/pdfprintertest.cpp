#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>

#include "pdfprinter.h"
#include "printedlines.h"
#include "printsetup.h"
#include "rightalign.h"
#include "safefilewriter.h"
#include "textprinter.h"

namespace {

const PrintLine kTable[] = {
    {PrintItem::text("Payment"), PrintItem::column(12), PrintItem::text("Interest"),
     PrintItem::column(30), PrintItem::text("Balance")},
    {PrintItem::text("1"), PrintItem::column(12), PrintItem::text(rightAlign("512.25", 12)),
     PrintItem::column(30), PrintItem::text(rightAlign("99,123.40", 14))},
    {PrintItem::text("12"), PrintItem::column(12), PrintItem::text(rightAlign("7.05", 12)),
     PrintItem::column(30), PrintItem::text(rightAlign("0.00", 14))},
};

}  // namespace

// With a fixed-pitch font a line is one piece, from its first non-blank to its last, at
// the character position the text printer gives it; nothing needs measuring.
TEST(PainterPrinterLayout, FixedPitchLinesAreOnePieceAtTheirCharacterPositions) {
    const qreal width = 7.0;
    const LineFont font{width, width, true, [](const QString&) {
                            ADD_FAILURE() << "measured";
                            return 0.0;
                        }};
    std::vector<PrintLine> lines(std::begin(kTable), std::end(kTable));
    lines.push_back({PrintItem::column(4), PrintItem::text("x"), PrintItem::column(8),
                     PrintItem::text("  y  ")});
    for (const PrintLine& line : lines) {
        const QString text = TextPrinter::layoutLine(line);
        const auto placed = PainterPrinter::layoutLine(line, font);
        ASSERT_EQ(placed.size(), 1U) << text.toStdString();
        const qsizetype position = text.indexOf(QRegularExpression(QStringLiteral("\\S")));
        EXPECT_DOUBLE_EQ(placed[0].x, position * width);
        EXPECT_EQ(placed[0].text, text.trimmed());
    }
    EXPECT_TRUE(
        PainterPrinter::layoutLine({PrintItem::column(4), PrintItem::text("   ")}, font).empty());
}

// With a proportional font every run is measured once, and the width is kept for drawing.
TEST(PainterPrinterLayout, ProportionalRunsAreMeasuredOnce) {
    QStringList measured;
    const LineFont font{5.0, 3.0, false, [&measured](const QString& t) {
                            measured.append(t);
                            return t.size() * 4.0;
                        }};
    const auto placed = PainterPrinter::layoutLine(
        {PrintItem::text("Total:"), PrintItem::column(10), PrintItem::text(rightAlign("12.50", 9)),
         PrintItem::column(20), PrintItem::text(QString(6, u'_'))},
        font);
    EXPECT_EQ(measured, (QStringList{"Total:", "12.50", QString(6, u'_')}));
    ASSERT_EQ(placed.size(), 3U);
    for (const PlacedText& piece : placed)
        EXPECT_DOUBLE_EQ(piece.naturalWidth, piece.text.size() * 4.0);
}

// With a proportional font padded amounts end at the right edge of their field and
// other texts start at their column, whatever the widths of their characters.
TEST(PainterPrinterLayout, ProportionalAmountsEndAtTheirFieldsRightEdge) {
    const auto width = [](const QString& text) {
        qreal w = 0;
        for (QChar c : text)
            w += c == u'1' ? 3.0 : c == u',' || c == u'.' ? 2.0 : c.isUpper() ? 8.0 : 5.0;
        return w;
    };
    const qreal column = 5.0;
    const LineFont font{column, width(QStringLiteral(" ")), false, width};
    for (const PrintLine& line : kTable) {
        const auto placed = PainterPrinter::layoutLine(line, font);
        ASSERT_EQ(placed.size(), 3U);
        EXPECT_DOUBLE_EQ(placed[0].x, 0.0);
        if (placed[1].text.at(0).isDigit()) {
            EXPECT_DOUBLE_EQ(placed[1].x + width(placed[1].text), (11 + 12) * column);
            EXPECT_DOUBLE_EQ(placed[2].x + width(placed[2].text), (29 + 14) * column);
        } else {
            EXPECT_DOUBLE_EQ(placed[1].x, 11 * column);  // a heading starts at its column
            EXPECT_DOUBLE_EQ(placed[2].x, 29 * column);
        }
    }
    // A label and a padded amount in one text: the amount still ends at its field end.
    const auto placed = PainterPrinter::layoutLine(
        {PrintItem::column(3), PrintItem::text("Total" + rightAlign("1,111.10", 12))}, font);
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[1].text, QStringLiteral("1,111.10"));
    EXPECT_DOUBLE_EQ(placed[1].x + width(placed[1].text), (2 + 5 + 12) * column);
    // A rule spans its columns in full, whatever its characters' width.
    const auto rule = PainterPrinter::layoutLine(
        {PrintItem::column(2), PrintItem::text("____"), PrintItem::text(" ok")}, font);
    ASSERT_EQ(rule.size(), 2U);
    EXPECT_DOUBLE_EQ(rule[0].x, column);
    EXPECT_DOUBLE_EQ(rule[0].stretchedWidth, 4 * column);
    EXPECT_DOUBLE_EQ(rule[1].x, 6 * column);
    EXPECT_DOUBLE_EQ(rule[1].stretchedWidth, 0.0);
    // A padded caption wider than its field starts at its column, not left of it.
    const auto wide = PainterPrinter::layoutLine(
        {PrintItem::column(3), PrintItem::text("Of" + rightAlign("AMOUNT", 8))}, font);
    ASSERT_EQ(wide.size(), 2U);
    EXPECT_DOUBLE_EQ(wide[1].x, (2 + 2 + 2) * column);
    // A text too wide for its field pushes the next one on instead of overprinting it,
    // a blank's width away when blanks stand between them, else right after it.
    const auto pushed = PainterPrinter::layoutLine(
        {PrintItem::text("WWWW"), PrintItem::text(rightAlign("1", 2))}, font);
    ASSERT_EQ(pushed.size(), 2U);
    EXPECT_DOUBLE_EQ(pushed[1].x, 32.0 + 5.0);
    const auto joined =
        PainterPrinter::layoutLine({PrintItem::text("WWWW"), PrintItem::text("ab")}, font);
    ASSERT_EQ(joined.size(), 2U);
    EXPECT_DOUBLE_EQ(joined[1].x, 32.0);
}

TEST(PdfPrinter, CourierNewFallsBackToLiberationMono) {
    PdfPrinter printer(QStringLiteral("unused.pdf"));
    const bool haveFont = QFontDatabase::hasFamily(QStringLiteral("Courier New")) ||
                          QFontDatabase::hasFamily(QStringLiteral("Liberation Mono"));
    EXPECT_EQ(printer.setFont(QStringLiteral("Courier New"), 11), haveFont);
    if (haveFont) {
        EXPECT_EQ(printer.font().pointSize(), 11);
        EXPECT_TRUE(printer.font().fixedPitch() || QFontInfo(printer.font()).fixedPitch());
    }
    EXPECT_FALSE(printer.setFont(QStringLiteral("No Such Font Family"), 11));
}

TEST(PdfPrinter, LinesAppearAtTheirColumnsPageByPage) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    {
        PdfPrinter printer(path, QStringLiteral("Table"));
        ASSERT_EQ(setUpPrintFont(1, printer), 58);
        for (const PrintLine& line : kTable) printer.printLine(line);
        printer.printLine(
            {PrintItem::text("Page"), PrintItem::text(" " + QString::number(printer.page()))});
        printer.newPage();
        setUpPrintFont(1, printer);
        printer.printLine({PrintItem::column(5), PrintItem::text("second page")});
        printer.printLine(
            {PrintItem::text("Page"), PrintItem::text(" " + QString::number(printer.page()))});
        EXPECT_EQ(printer.page(), 2);
        EXPECT_TRUE(endPrintout(printer));
    }
    const QStringList pages = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);  // the new page right before the end adds no sheet

    const QStringList first = printedLines(pages[0]);
    ASSERT_EQ(first.size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first[i], TextPrinter::layoutLine(kTable[i])) << i;
    EXPECT_EQ(first[3], QStringLiteral("Page 1"));
    const QStringList second = printedLines(pages[1]);
    EXPECT_EQ(second, (QStringList{QStringLiteral("    second page"), QStringLiteral("Page 2")}));
}

// With the standard proportional font the padded amounts of a column share their right
// edge on paper.
TEST(PdfPrinter, ProportionalAmountsShareTheirRightEdge) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("standard.pdf"));
    {
        PdfPrinter printer(path);
        for (const PrintLine& line : kTable) printer.printLine(line);
        ASSERT_TRUE(printer.endDoc());
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const auto rightEdge = [&boxes](const QString& word) {
        const QRegularExpression pattern(
            QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>%1<").arg(QRegularExpression::escape(word)));
        const QRegularExpressionMatch match = pattern.match(boxes);
        EXPECT_TRUE(match.hasMatch()) << word.toStdString();
        return match.captured(1).toDouble();
    };
    EXPECT_NEAR(rightEdge(QStringLiteral("512.25")), rightEdge(QStringLiteral("7.05")), 0.05);
    EXPECT_NEAR(rightEdge(QStringLiteral("99,123.40")), rightEdge(QStringLiteral("0.00")), 0.05);
    EXPECT_GT(rightEdge(QStringLiteral("0.00")), rightEdge(QStringLiteral("7.05")));
}

TEST(PdfPrinter, ImagesTakeThePageWidthAndFullSheetsBreak) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.pdf"));
    {
        PdfPrinter printer(path);
        printer.printLine({PrintItem::text("Chart")});
        const QSizeF size(400, 300);
        const auto paint = [&](QPainter& painter) {
            painter.fillRect(QRectF(QPointF(0, 0), size), Qt::blue);
        };
        printer.printDrawing(size, paint);  // fits under the first line
        printer.printDrawing(size, paint);  // does not: a second sheet
        printer.printLine({PrintItem::text("after")});
        EXPECT_EQ(printer.page(), 2);
        EXPECT_TRUE(printer.endDoc());
    }
    const QStringList pages = pdfText(path).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Chart")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("after")));
}

TEST(PdfPrinter, AFileThatCannotBeWrittenEndsWithFalse) {
    PdfPrinter printer(QStringLiteral("/nonexistent-folder/x/table.pdf"));
    printer.printLine({PrintItem::text("lost")});
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(printer.writeOutcome().reason, QStringLiteral("No such file or directory"));
}

// The PDF goes to the file in one piece or not at all: a failure midway keeps the old one.
TEST(PdfPrinter, AFailedWriteKeepsTheOldPdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.pdf"));
    {
        PdfPrinter printer(path);
        printer.printLine({PrintItem::text("old")});
        ASSERT_TRUE(printer.endDoc());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    {
        const WriteFaultInjection fault(WriteStep::Write, ENOSPC, 2);
        PdfPrinter printer(path);
        for (int line = 0; line < 200; ++line) printer.printLine({PrintItem::text("new")});
        EXPECT_FALSE(printer.endDoc());
        EXPECT_EQ(printer.writeOutcome().reason, QStringLiteral("No space left on device"));
        EXPECT_FALSE(printer.endDoc());  // the outcome holds; nothing is written twice
        EXPECT_EQ(fault.hits(), 1);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.pdf"});
}
