/*
 * Follows a statement through its states of edited, changed and saved. Writing through
 * `sheetToEdit` and then calling `edited()` marks it edited, the next `calculate()` makes that a
 * change to save, and `setSavedAs()` or `open()` clears both marks.
 */
#include <gtest/gtest.h>

#include "worthdocument.h"
#include "worthtestsupport.h"

TEST(NetWorthDocument, AnEditCountsAsChangedOnceCalculated) {
    NetWorthDocument document;
    document.recalculate();
    EXPECT_FALSE(document.isEdited());
    document.calculate();  // nothing edited: nothing to save
    EXPECT_FALSE(document.isChanged());

    document.sheetToEdit(WorthSide::Assets) = sheetOf({{"Cash", "100"}});
    document.edited();
    EXPECT_TRUE(document.isEdited());
    EXPECT_FALSE(document.isChanged());
    document.recalculate();  // as Insert Blank Line does: not yet changed
    EXPECT_FALSE(document.isChanged());
    // Only growth is checked below, so a calculation may raise the version by more than one.
    const int before = document.version();
    document.calculate();
    EXPECT_TRUE(document.isChanged());
    EXPECT_GT(document.version(), before);
    EXPECT_EQ(document.statement().assets.total, Money::fromInt(100));

    document.setSavedAs(QStringLiteral("/home/me/worth.NWS"));
    EXPECT_FALSE(document.isEdited());
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.fileName(), QStringLiteral("worth.NWS"));
}

TEST(NetWorthDocument, OpeningCalculatesTheStatementAndLeavesNothingUnsaved) {
    NetWorthDocument document;
    // Starts from unsaved work, so that `open` has both marks to clear; a Loan left behind would
    // make the net worth 345 rather than 350.
    document.sheetToEdit(WorthSide::Liabilities) = sheetOf({{"Loan", "5"}});
    document.edited();
    document.calculate();
    NetWorthStatement read;
    read.assets = sheetOf({{"Cash", "100"}, {nullptr, ""}, {"Bank", "250"}});
    document.open(read, QStringLiteral("/home/me/NetSampl.NWS"));
    EXPECT_FALSE(document.isEdited());
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.filePath(), QStringLiteral("/home/me/NetSampl.NWS"));
    EXPECT_EQ(document.statement().assets.count, 2);  // the empty row dropped
    EXPECT_EQ(document.statement().netWorth, Money::fromInt(350));
}
