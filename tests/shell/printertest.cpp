#include <gtest/gtest.h>

#include "printsetup.h"
#include "textprinter.h"

namespace {

// A printer that has no "Courier New".
class NoCourierPrinter : public TextPrinter {
public:
    bool setFont(const QString& family, int size) override {
        return family != QStringLiteral("Courier New") && TextPrinter::setFont(family, size);
    }
};

}  // namespace

TEST(TextPrinter, PlacesTextAtColumnsAndSeparatesPages) {
    TextPrinter printer;
    printer.printLine({PrintItem::text("Page"), PrintItem::text(" 1")});
    printer.printLine({PrintItem::column(5), PrintItem::text("abc"), PrintItem::column(10),
                       PrintItem::text("de")});
    printer.printLine({});
    printer.printLine({PrintItem::text("longtext"), PrintItem::column(3), PrintItem::text("x")});
    EXPECT_EQ(printer.page(), 1);
    printer.newPage();
    EXPECT_EQ(printer.page(), 2);
    printer.printLine({PrintItem::text("second")});
    EXPECT_TRUE(endPrintout(printer));
    EXPECT_TRUE(printer.ended());
    // A text that ran past its column is kept apart from the next by one blank.
    EXPECT_EQ(printer.text(), QStringLiteral("Page 1\n    abc  de\n\nlongtext x\n\fsecond\n"));
    EXPECT_EQ(printer.pages().size(), 2U);  // the final new page adds no blank page
}

// A blank is added only where the line has reached the column and the next text starts
// with a non-blank: two figures never join, and a text with blanks of its own keeps its
// column.
TEST(TextPrinter, FiguresLongerThanTheirFieldStayApart) {
    using I = PrintItem;
    const struct {
        PrintLine line;
        const char* expected;
    } cases[] = {
        // A padded text that ends before the next column leaves the column as it is.
        {{I::text(" 123"), I::column(6), I::text("67")}, " 123 67"},
        // Reaching the column: a text of blanks first keeps its column, another is kept
        // apart by one blank, whether the first filled its field or was padded.
        {{I::text(" 1234"), I::column(6), I::text("  67")}, " 1234  67"},
        {{I::text("12345"), I::column(6), I::text("  67")}, "12345  67"},
        {{I::text(" 1234"), I::column(6), I::text("67")}, " 1234 67"},
        {{I::text("12345"), I::column(6), I::text("67")}, "12345 67"},
        // Running past it: the next text goes on where the line is, apart from it.
        {{I::text("1234567"), I::column(6), I::text("89")}, "1234567 89"},
        {{I::text("1234567"), I::column(6), I::text("  89")}, "1234567  89"},
        // A line that ends in a blank joins nothing.
        {{I::text("12345 "), I::column(6), I::text("67")}, "12345 67"},
        // Texts without a move between them run on; empty texts change nothing.
        {{I::text("12"), I::text("34"), I::column(5), I::text(""), I::text("5")}, "1234 5"},
        // The last move of several counts; one at the end pads the line.
        {{I::text("12345"), I::column(3), I::column(8), I::text("6")}, "12345  6"},
        {{I::text("12"), I::column(5)}, "12  "},
        {{I::column(1), I::text("x")}, "x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextPrinter::layoutLine(c.line), QString::fromLatin1(c.expected)) << c.expected;
    }
}

TEST(SetUpPrintFont, PageLengthFollowsTheFontChoice) {
    TextPrinter standard;
    EXPECT_EQ(setUpPrintFont(0, standard), 53);
    EXPECT_TRUE(standard.fontFamily().isEmpty());
    ASSERT_EQ(standard.pages().size(), 1U);
    EXPECT_EQ(standard.pages()[0], QStringList{QString()});  // one empty line opens the page

    TextPrinter courier;
    EXPECT_EQ(setUpPrintFont(1, courier), 58);
    EXPECT_EQ(courier.fontFamily(), QStringLiteral("Courier New"));
    EXPECT_EQ(courier.fontSize(), 11);

    NoCourierPrinter missing;
    EXPECT_EQ(setUpPrintFont(1, missing), 53);
}

// A printout that breaks its pages every page length of lines, as the printouts do: the
// page line before the first break reads "Page 1", before the second "Page 2".
TEST(TextPrinter, PageNumbersCountTheBreaks) {
    TextPrinter printer;
    int pageLength = setUpPrintFont(0, printer);
    int lines = 1;
    for (int row = 1; row <= 120; ++row) {
        printer.printLine({PrintItem::column(3), PrintItem::text(QString::number(row))});
        if (++lines == pageLength - 1) {
            printer.printLine({PrintItem::column(60), PrintItem::text("Page"),
                               PrintItem::text(" " + QString::number(printer.page()))});
            printer.newPage();
            pageLength = setUpPrintFont(0, printer);
            lines = 1;
        }
    }
    endPrintout(printer);
    ASSERT_EQ(printer.pages().size(), 3U);
    const QString pageLine = QString(59, u' ');
    EXPECT_EQ(printer.pages()[0].size(), 53);
    EXPECT_EQ(printer.pages()[0].last(), pageLine + QStringLiteral("Page 1"));
    EXPECT_EQ(printer.pages()[1].last(), pageLine + QStringLiteral("Page 2"));
    EXPECT_EQ(printer.pages()[1].at(1), QStringLiteral("  52"));
    EXPECT_EQ(printer.pages()[2].last(), QStringLiteral("  120"));
    EXPECT_EQ(printer.page(), 4);  // the closing new page counts, but adds no sheet
}
