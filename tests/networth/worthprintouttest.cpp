/*
 * Prints statements into a `TextPrinter` and compares the page line by line. `printed` runs the
 * printout and hands back its single page, and `placed` builds the expected lines from columns. A
 * page has 17 fixed lines plus one for each row of the longer sheet: row n stands at index 9 + n,
 * and with r rows the totals are at r + 13 and the net worth at r + 16.
 */
#include <gtest/gtest.h>

#include "textprinter.h"
#include "worthcalculation.h"
#include "worthprintout.h"
#include "worthtestsupport.h"

namespace {

// A line with `texts` placed at their character columns (from 1).
QString placed(const std::vector<std::pair<int, QString>>& texts) {
    // Columns must be given in rising order. For {2, "Cash"} and {28, "100.00"} the line is padded
    // to 1 character, gets Cash, is padded to 27 and gets the figure. A text that already reaches
    // past the next column is not cut; the next one follows it directly.
    QString line;
    for (const auto& [column, text] : texts) {
        line = line.leftJustified(column - 1, u' ') + text;
    }
    return line;
}

// The printed page; `font` gets the family and size the printout set ("" and 0: none).
QStringList printed(const PrintSettings& settings, const NetWorthStatement& statement,
                    std::pair<QString, int>* font = nullptr) {
    TextPrinter printer;
    // These checks are EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value. So the code goes on after a failure, and the return below has to allow for a printer
    // without pages.
    EXPECT_TRUE(printWorth(statement, settings, printer));
    if (font != nullptr) *font = {printer.fontFamily(), printer.fontSize()};
    EXPECT_TRUE(printer.ended());
    EXPECT_EQ(printer.pages().size(), 1U);
    return printer.pages().empty() ? QStringList() : printer.pages().front();
}

struct WorthPrintout : ::testing::Test {
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        settings.header = QStringLiteral("Our house, 2027");
    }
    PrintSettings settings;
};

TEST_F(WorthPrintout, PrintsTheStatementSideBySide) {
    NetWorthStatement statement;
    statement.assets = sheetOf({{"Cash", "100"}, {"Bank", "250"}, {"Sub Total", ""}});
    statement.liabilities = sheetOf({{"Loan", "5000"}});
    statement = calculateWorth(statement);
    // Row figures are 12 characters wide from column 28 or 68, totals 13 from 27 or 67, so both
    // end in column 39 or 79, and the rule ends in 79 too. The net worth is 350 - 5,000, with the
    // minus sign after the currency symbol.
    const QStringList expected = {
        "",
        "",
        " Our house, 2027",
        "",
        placed({{32, "NET WORTH STATEMENT"}}),
        "",
        "",
        placed({{2, "ASSETS"}, {42, "LIABILITIES"}}),
        placed({{2, "______"}, {42, "___________"}}),
        "",
        placed({{2, "Cash"}, {28, "      100.00"}, {42, "Loan"}, {68, "    5,000.00"}}),
        placed({{2, "Bank"}, {28, "      250.00"}}),
        placed({{2, "Sub Total"}, {28, "      350.00"}}),
        "",
        " " + QString(78, u'_'),
        "",
        placed({{2, "Total Assets"},
                {27, "      $350.00"},
                {42, "Total Liabilities"},
                {67, "    $5,000.00"}}),
        "",
        "",
        placed({{30, "Net Worth = "}, {42, "    $-4,650.00"}}),
    };
    std::pair<QString, int> font;
    EXPECT_EQ(printed(settings, statement, &font), expected);
    EXPECT_EQ(font, (std::pair<QString, int>{QString(), 0}));  // the standard printer font
}

TEST_F(WorthPrintout, RowLinesFollowTheLongerSheet) {
    NetWorthStatement statement;
    statement.assets = sheetOf(
        {{"A name of more than twenty-five letters", "1"}, {"Zero", "0"}, {"No value", ""}});
    statement.liabilities =
        sheetOf({{"L1", "1"}, {"L2", "2"}, {"L3", "3"}, {"L4", "999999999999.99"}, {"L5", "5"}});
    statement = calculateWorth(statement);
    const QStringList lines = printed(settings, statement);
    // Five liabilities against three assets: 17 + 5 lines.
    ASSERT_EQ(lines.size(), 22);
    // The name is cut to 25 characters, which fill columns 2 to 26 and leave a gap before the
    // figure.
    EXPECT_EQ(lines[10], placed({{2, "A name of more than twent"},
                                 {28, "        1.00"},
                                 {42, "L1"},
                                 {68, "        1.00"}}));
    EXPECT_EQ(lines[11],
              placed({{2, "Zero"}, {28, "         .00"}, {42, "L2"}, {68, "        2.00"}}));
    // A row without a value prints the same .00 as a zero; past the last counted asset that side
    // stays blank.
    EXPECT_EQ(lines[12],
              placed({{2, "No value"}, {28, "         .00"}, {42, "L3"}, {68, "        3.00"}}));
    // A figure wider than its column is printed whole rather than cut.
    EXPECT_EQ(lines[13], placed({{42, "L4"}, {68, "999,999,999,999.99"}}));
    EXPECT_EQ(lines[14], placed({{42, "L5"}, {68, "        5.00"}}));
    EXPECT_EQ(lines[15], "");
}

TEST_F(WorthPrintout, RowsTypedAfterTheCalculationAreNotPrinted) {
    NetWorthStatement statement;
    statement.assets = sheetOf({{"Cash", "100"}, {"Bank", "250"}});
    statement = calculateWorth(statement);
    // Row 2 lies within the count of 2, so its edit is printed; row 3 lies beyond it and is left
    // out.
    statement.assets.row(2) = {QStringLiteral("Bank edited"), Money::fromInt(7)};
    statement.assets.row(3) = {QStringLiteral("Typed later"), Money::fromInt(9)};
    const QStringList lines = printed(settings, statement);
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[11], placed({{2, "Bank edited"}, {28, "        7.00"}}));
    EXPECT_EQ(lines[12], "");
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Typed later")));
    // The totals are those of the last calculation.
    EXPECT_EQ(lines[15], placed({{2, "Total Assets"},
                                 {27, "      $350.00"},
                                 {42, "Total Liabilities"},
                                 {67, "         $.00"}}));
    EXPECT_EQ(lines[18], placed({{30, "Net Worth = "}, {42, "       $350.00"}}));
}

TEST_F(WorthPrintout, EmptySheetsPrintHeadingsAndZeroTotals) {
    settings.fontChoice = 1;
    settings.currencySymbol = QStringLiteral("kr");
    settings.header.clear();
    std::pair<QString, int> font;
    // The statement was never calculated, yet headings and totals must still appear.
    const QStringList lines = printed(settings, NetWorthStatement(), &font);
    ASSERT_EQ(lines.size(), 17);
    // Trimmed, so that the test does not depend on whether an empty header leaves its leading
    // blank.
    EXPECT_EQ(lines[2].trimmed(), "");  // the empty header
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[11], " " + QString(78, u'_'));
    // A symbol of two letters takes one more place from the padding, and the figure still ends in
    // the same column.
    EXPECT_EQ(lines[13], placed({{2, "Total Assets"},
                                 {27, "        kr.00"},
                                 {42, "Total Liabilities"},
                                 {67, "        kr.00"}}));
    EXPECT_EQ(lines[16], placed({{30, "Net Worth = "}, {42, "         kr.00"}}));
    EXPECT_EQ(font, (std::pair<QString, int>{QStringLiteral("Courier New"), 11}));
}

}  // namespace
