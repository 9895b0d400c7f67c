#include <gtest/gtest.h>

#include "worthcalculation.h"
#include "worthgridtexts.h"
#include "worthtestsupport.h"

namespace {

// Each sub total restarts the sum: 350 for the first two rows, then 4000 for the car. The total of
// 4350 counts the three ordinary rows once and leaves the sub totals out.
TEST(CalculateWorth, SubTotalsSumTheRowsSinceTheLastOne) {
    NetWorthStatement statement;
    statement.assets = sheetOf(
        {{"Cash", "100"}, {"Bank", "250"}, {"Sub Total", ""}, {"Car", "4000"}, {"Sub Total", ""}});
    statement = calculateWorth(statement);
    const WorthSheet& assets = statement.assets;
    EXPECT_EQ(assets.count, 5);
    EXPECT_EQ(valueOf(assets, 3), "350");
    EXPECT_EQ(valueOf(assets, 5), "4000");
    EXPECT_EQ(assets.total, Money::fromInt(4350));
    EXPECT_EQ(statement.netWorth, Money::fromInt(4350));

    const WorthGridTexts texts = worthGridTexts(assets, WorthSide::Assets, QStringLiteral("$"));
    EXPECT_EQ(texts.heading, " Assets");
    EXPECT_EQ(texts.cells[3][1], "350.00");
    EXPECT_EQ(texts.cells[5][1], "4,000.00");
    // The total line is placed at the row count plus three, here 5 + 3 = 8, and the two rows
    // between stay blank.
    EXPECT_EQ(texts.cells[8][0], "Total Assets");
    EXPECT_EQ(texts.cells[8][1], "$4,350.00");
    EXPECT_EQ(texts.cells[6][0], "");
    EXPECT_EQ(texts.cells[7][1], "");
}

// The name must match exactly apart from case. A missing or doubled space, or one before or after
// the name, makes it an ordinary row.
TEST(CalculateWorth, OnlySubTotalInAnyCaseIsASubTotalRow) {
    struct Case {
        const char* name;
        const char* value;
        bool subTotal;
    } cases[] = {
        {"sub total", "7", true},  {"SUB TOTAL", "", true},   {"sUb ToTaL", "1", true},
        {"Subtotal", "", false},   {"Sub  Total", "", false}, {" Sub Total", "", false},
        {"Sub Total ", "", false},
    };
    for (const Case& c : cases) {
        NetWorthStatement statement;
        statement.liabilities = sheetOf({{"Loan", "20.5"}, {c.name, c.value}});
        statement = calculateWorth(statement);
        const WorthSheet& sheet = statement.liabilities;
        ASSERT_EQ(sheet.count, 2) << c.name;
        if (c.subTotal) {
            // Its own value is cleared first, so it neither counts nor stays.
            EXPECT_EQ(valueOf(sheet, 2), "20.5") << c.name;
            EXPECT_EQ(sheet.total, Money::fromDouble(20.5)) << c.name;
        } else {
            EXPECT_EQ(valueOf(sheet, 2), "<none>") << c.name;  // an ordinary row, counted as 0
            EXPECT_EQ(sheet.total, Money::fromDouble(20.5)) << c.name;
        }
    }
    EXPECT_TRUE(isSubTotalName(QStringLiteral("sub total")));
    EXPECT_FALSE(isSubTotalName(QStringLiteral("Subtotal")));
}

// With no rows above it the sub total is 0, which is stored as a value but shown as a blank cell.
// Its old 99 is gone, so the total is 1000 and not 1099.
TEST(CalculateWorth, SubTotalAtTheTopShowsBlank) {
    NetWorthStatement statement;
    statement.assets = sheetOf({{"Sub Total", "99"}, {"House", "1000"}});
    statement = calculateWorth(statement);
    EXPECT_EQ(valueOf(statement.assets, 1), "0");
    EXPECT_EQ(worthGridTexts(statement.assets, WorthSide::Assets, "$").cells[1][1], "");
    // Rows after the last Sub Total count toward the total only.
    EXPECT_EQ(statement.assets.total, Money::fromInt(1000));
}

// Rows 1, 3 and 5 have names and close up to 1, 2 and 3. Row 4 has a value but no name, so its 44
// is lost, and the total is 1 + 3 = 4.
TEST(CalculateWorth, CompactsAroundEmptyRows) {
    NetWorthStatement statement;
    statement.assets =
        sheetOf({{"One", "1"}, {nullptr, ""}, {"Three", "3"}, {nullptr, "44"}, {"Five", ""}});
    // Row 31 lies beyond the thirty rows that count. Its name must not move up with the others,
    // and the loop below expects it to be cleared.
    statement.assets.row(31).name = QStringLiteral("stray");
    statement = calculateWorth(statement);
    const WorthSheet& assets = statement.assets;
    EXPECT_EQ(assets.count, 3);
    EXPECT_EQ(nameOf(assets, 1), "One");
    EXPECT_EQ(nameOf(assets, 2), "Three");
    EXPECT_EQ(nameOf(assets, 3), "Five");
    // Five came without a value and keeps it absent; the calculation does not turn it into 0.
    EXPECT_EQ(valueOf(assets, 3), "<none>");
    for (int number = 4; number <= kWorthFileRows; ++number) {
        EXPECT_TRUE(assets.row(number).isEmpty()) << number;
    }
    EXPECT_EQ(assets.total, Money::fromInt(4));  // the value without a name is dropped
    const WorthGridTexts texts = worthGridTexts(assets, WorthSide::Assets, "$");
    EXPECT_EQ(texts.cells[6][0], "Total Assets");
    EXPECT_EQ(texts.cells[6][1], "$4.00");
    EXPECT_EQ(texts.cells[3][1], "");
}

// An empty name counts as no name, so the 5 beside it is dropped. A single space is a name, so
// that row stays and becomes row 1.
TEST(CalculateWorth, EmptyNamesAreDroppedButABlankIsAName) {
    NetWorthStatement statement;
    statement.assets = sheetOf({{"", "5"}, {" ", ""}, {"Gold", "2"}});
    statement = calculateWorth(statement);
    EXPECT_EQ(statement.assets.count, 2);
    EXPECT_EQ(nameOf(statement.assets, 1), " ");
    EXPECT_EQ(statement.assets.total, Money::fromInt(2));
}

TEST(CalculateWorth, EmptySheetsShowZeroTotals) {
    NetWorthStatement statement;
    statement = calculateWorth(statement);
    const WorthGridTexts assets = worthGridTexts(statement.assets, WorthSide::Assets, "$");
    const WorthGridTexts liabilities =
        worthGridTexts(statement.liabilities, WorthSide::Liabilities, "$");
    EXPECT_EQ(assets.cells[3][0], "Total Assets");
    EXPECT_EQ(assets.cells[3][1], "$0.00");
    EXPECT_EQ(liabilities.heading, " Liabilities");
    EXPECT_EQ(liabilities.cells[3][0], "Total Liabilities");
    EXPECT_EQ(liabilities.cells[3][1], "$0.00");
    // Zero is written differently in the two places: with a leading zero in a sheet's total,
    // without one in the net worth.
    EXPECT_EQ(netWorthText(statement.netWorth, "$"), "$.00");
}

TEST(CalculateWorth, NetWorthIsAssetsLessLiabilities) {
    NetWorthStatement statement;
    statement.assets = sheetOf({{"House", "250000"}, {"Cash", "1234.56"}});
    statement.liabilities = sheetOf({{"Mortgage", "300000"}, {"Card", "0.5"}});
    statement = calculateWorth(statement);
    // Assets of 251,234.56 less liabilities of 300,000.50 give -48,765.94.
    EXPECT_EQ(statement.netWorth, Money::fromDouble(-48765.94));
    EXPECT_EQ(netWorthText(statement.netWorth, "$"), "$-48,765.94");
    // A value in a row has no leading zero either, so 0.5 shows as .50.
    EXPECT_EQ(worthGridTexts(statement.liabilities, WorthSide::Liabilities, "$").cells[2][1],
              ".50");
}

// Row 30 turns into a Sub Total and loses its own value, which leaves 29 rows of
// 999,999,999,999.99, together 28,999,999,999,999.71. Comparing plain text shows that no cent is
// lost at this size.
TEST(CalculateWorth, FullSheetsOfTheLargestValuesStayInRange) {
    NetWorthStatement statement;
    for (int number = 1; number <= kWorthRows; ++number) {
        statement.assets.row(number) = {QStringLiteral("A"), Money::fromDouble(999999999999.99)};
        statement.liabilities.row(number) = {QStringLiteral("L"), Money()};
    }
    statement.assets.row(30).name = QStringLiteral("Sub Total");
    statement = calculateWorth(statement);
    EXPECT_EQ(statement.assets.count, 30);
    EXPECT_EQ(valueOf(statement.assets, 30), "28999999999999.71");
    EXPECT_EQ(statement.netWorth.toPlainString(), "28999999999999.71");
    const WorthGridTexts texts = worthGridTexts(statement.assets, WorthSide::Assets, "$");
    // A full sheet has its total line in row 33, the lowest it can get.
    EXPECT_EQ(texts.cells[33][0], "Total Assets");
}

TEST(InsertBlankLine, MovesTheRowsBelowDown) {
    WorthSheet sheet = sheetOf({{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    sheet = calculateSheet(sheet);
    ASSERT_TRUE(insertBlankLine(sheet, WorthSide::Assets, 2));
    // Calculating again must keep the new row, because BlankLine is a name like any other.
    sheet = calculateSheet(sheet);
    EXPECT_EQ(sheet.count, 5);
    EXPECT_EQ(nameOf(sheet, 1), "A");
    EXPECT_EQ(nameOf(sheet, 2), "BlankLine");
    EXPECT_EQ(valueOf(sheet, 2), "<none>");
    EXPECT_EQ(nameOf(sheet, 3), "B");
    EXPECT_EQ(nameOf(sheet, 4), "C");
    EXPECT_EQ(nameOf(sheet, 5), "D");
    EXPECT_EQ(valueOf(sheet, 5), "4");
}

// The line is put exactly where it was asked for, leaving a gap after row 3; closing that gap is
// left to the calculation. Its value of 0 survives the move.
TEST(InsertBlankLine, BelowTheLastRowTheCalculationMovesItUp) {
    WorthSheet sheet = calculateSheet(sheetOf({{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    ASSERT_TRUE(insertBlankLine(sheet, WorthSide::Liabilities, 10));
    EXPECT_EQ(nameOf(sheet, 10), "BlankLine");
    EXPECT_EQ(valueOf(sheet, 10), "0");  // liabilities: the value 0
    sheet = calculateSheet(sheet);
    EXPECT_EQ(sheet.count, 4);
    EXPECT_EQ(nameOf(sheet, 4), "BlankLine");
    EXPECT_EQ(valueOf(sheet, 4), "0");
}

// The count still says 2 when rows 3 and 5 are typed, so the shift has to go by the rows' contents
// and not by the count. Everything moves down by one, the gap at row 4 included: Typed goes to 4
// and Later to 6.
TEST(InsertBlankLine, RowsTypedSinceTheCalculationAreKept) {
    WorthSheet sheet = calculateSheet(sheetOf({{"A", "1"}, {"B", "2"}}));
    sheet.row(3) = {QStringLiteral("Typed"), Money::fromInt(3)};
    sheet.row(5) = {QStringLiteral("Later"), Money::fromInt(5)};
    ASSERT_TRUE(insertBlankLine(sheet, WorthSide::Assets, 1));
    EXPECT_EQ(nameOf(sheet, 1), "BlankLine");
    EXPECT_EQ(nameOf(sheet, 2), "A");
    EXPECT_EQ(nameOf(sheet, 4), "Typed");
    EXPECT_EQ(nameOf(sheet, 6), "Later");
    EXPECT_EQ(valueOf(sheet, 6), "5");
}

TEST(InsertBlankLine, RefusedLinesAndFullSheets) {
    WorthSheet sheet = calculateSheet(sheetOf({{"A", "1"}, {"B", "2"}}));
    const WorthSheet before = sheet;
    for (int line : {0, 29, 30, 31, 1000, -1}) {
        EXPECT_FALSE(insertBlankLine(sheet, WorthSide::Assets, line)) << line;
        EXPECT_EQ(sheet, before) << line;
    }
    WorthSheet full = sheet;
    // One name in row 30 is enough to refuse, however many rows above it are empty, because the
    // shift would push it off the end.
    full.row(30).name = QStringLiteral("Last");
    const WorthSheet fullBefore = full;
    EXPECT_FALSE(insertBlankLine(full, WorthSide::Assets, 1));
    EXPECT_EQ(full, fullBefore);
    // Row 30 emptied since: the line goes in and nothing falls off.
    full.row(30).name.reset();
    full.row(29).name = QStringLiteral("Next to last");
    // Inserting at 28, the highest line accepted, moves row 29 into the emptied row 30.
    EXPECT_TRUE(insertBlankLine(full, WorthSide::Assets, 28));
    EXPECT_EQ(nameOf(full, 30), "Next to last");
}

// An empty answer gives 0, which the insertion refuses. A number too long for an int must still
// come out at 29 or more, so that it is refused too and does not wrap round to a usable line.
TEST(InsertBlankLine, LineNumberOfTheAnswer) {
    EXPECT_EQ(insertLineNumber(""), 0);
    EXPECT_EQ(insertLineNumber("7"), 7);
    EXPECT_EQ(insertLineNumber("007"), 7);
    EXPECT_GE(insertLineNumber("99999999999999999999"), 29);
}

}  // namespace
