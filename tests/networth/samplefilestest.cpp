/*
 * Opens the sample statement that lies beside the program, calculates it and compares row counts,
 * sub totals, totals and net worth with fixed figures. A change to either the sample or the
 * calculation makes it fail.
 */
#include <gtest/gtest.h>

#include "besideprogram.h"
#include "worthcalculation.h"
#include "worthfile.h"

namespace {

// Amounts are parsed from text, so cents never pass through a double. A text that does not parse
// is reported, and the test goes on.
Money amount(const char* text) {
    Money value;
    EXPECT_TRUE(Money::parse(QLatin1StringView(text), &value)) << text;
    return value;
}

}  // namespace

TEST(SampleFiles, TheNetWorthSampleHasSubTotalsInBothSheets) {
    QString reason;
    const std::optional<NetWorthStatement> opened =
        openWorthStatement(besideProgram("NetSampl.NWS"), &reason);
    // Must stop the test here, since the next step reads the opened statement.
    ASSERT_TRUE(opened.has_value()) << reason.toStdString();
    const NetWorthStatement statement = calculateWorth(*opened);
    EXPECT_EQ(statement.assets.count, 10);
    EXPECT_EQ(statement.liabilities.count, 6);

    // Each Sub Total adds the rows since the one before, as the file holds them: assets
    // 2,350 + 8,200; 385,000 + 18,500 + 25,000; 46,300 + 12,750; liabilities
    // 223,886.32 + 21,400; 1,250 + 1,800.
    const std::pair<int, const char*> assetSubTotals[] = {
        {3, "10550"}, {7, "428500"}, {10, "59050"}};
    for (const auto& [row, sum] : assetSubTotals) {
        EXPECT_TRUE(isSubTotalName(statement.assets.row(row).name.value_or(QString()))) << row;
        EXPECT_EQ(statement.assets.row(row).value, amount(sum)) << row;
        // The file already holds the right sub totals, so calculating it changes none of them.
        EXPECT_EQ(opened->assets.row(row).value, amount(sum)) << row;
    }
    const std::pair<int, const char*> liabilitySubTotals[] = {{3, "245286.32"}, {6, "3050"}};
    for (const auto& [row, sum] : liabilitySubTotals) {
        EXPECT_TRUE(isSubTotalName(statement.liabilities.row(row).name.value_or(QString()))) << row;
        EXPECT_EQ(statement.liabilities.row(row).value, amount(sum)) << row;
    }
    // Both sheets end in a Sub Total, so their sub totals add up to the total: 10,550 + 428,500 +
    // 59,050 = 498,100.
    EXPECT_EQ(statement.assets.total, amount("498100"));
    EXPECT_EQ(statement.liabilities.total, amount("248336.32"));
    EXPECT_EQ(statement.netWorth, amount("249763.68"));
    // The mortgage owed is the mortgage sample's balance after its third year.
    EXPECT_EQ(statement.liabilities.row(1).value, amount("223886.32"));
}
