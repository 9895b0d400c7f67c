/*
 * Table-driven checks of the file kinds and of the rules for file names that rest on them. The
 * entry found by kind number carries the pattern, caption, ending and refusal text, and the name
 * functions are then tried against such entries or on bare strings. Between them the tests fix how
 * an ending is read, when a missing one is added and when a name is refused.
 */
#include <gtest/gtest.h>

#include "filekinds.h"

TEST(FileKinds, TableOfKinds) {
    struct Case {
        int kind;
        const char* pattern;
        const char* caption;
        const char* extension;
        const char* refusal;
    } const cases[] = {
        {1, "*.bgt", "Budget Database (*.bgt)", ".BGT", "Must use .BGT"},
        {2, "*.nws", "Net Worth Data (*.nws)", ".NWS", "Must use .NWS"},
        {3, "*.umd", "Mortgage Data (*.umd)", ".UMD", "Must use .UMD"},
        {4, "*.uld", "Loan Database (*.uld)", ".ULD", "Must use .ULD"},
    };
    for (const Case& c : cases) {
        const FileKindInfo* info = fileKindInfo(c.kind);
        // Stops the test on null, because the lines below read through the pointer.
        ASSERT_NE(info, nullptr) << c.kind;
        EXPECT_EQ(info->pattern, QString::fromLatin1(c.pattern));
        EXPECT_EQ(info->typeCaption, QString::fromLatin1(c.caption));
        EXPECT_EQ(info->extension, QString::fromLatin1(c.extension));
        EXPECT_EQ(info->refusal, QString::fromLatin1(c.refusal));
    }
    // A number outside the table answers null, not a default entry, so a caller with an unchecked
    // kind must test the pointer.
    EXPECT_EQ(fileKindInfo(0), nullptr);
    EXPECT_EQ(fileKindInfo(6), nullptr);
}

// The ending runs from the first point to the end of the text, in capitals. "my.plan.bgt"
// therefore gives ".PLAN.BGT" and is no budget name. A point in a folder counts too, and a
// trailing blank stays part of the ending and spoils the match.
TEST(FileKinds, ExtensionFromTheFirstPoint) {
    struct Case {
        const char* name;
        const char* extension;
        bool budget;
    } const cases[] = {
        {"plan.bgt", ".BGT", true},
        {"Plan.Bgt", ".BGT", true},
        {"plan.bg", ".BG", false},
        {"plan", "", false},
        {"my.plan.bgt", ".PLAN.BGT", false},
        {"old.dir/plan.bgt", ".DIR/PLAN.BGT", false},
        {"*.bgt", ".BGT", true},
        {"plan.bgt ", ".BGT ", false},
    };
    const FileKindInfo& budget = *fileKindInfo(kFileKindBudget);
    for (const Case& c : cases) {
        EXPECT_EQ(typedExtension(QString::fromLatin1(c.name)), QString::fromLatin1(c.extension));
        EXPECT_EQ(hasRequiredExtension(budget, QString::fromLatin1(c.name)), c.budget) << c.name;
    }
}

// The pattern has to cover the whole name, so "sample.bgtx" fails "*.bgt". A semicolon separates
// alternatives, of which one match is enough, and "*.*" also takes a name without a point.
TEST(FileKinds, PatternsIgnoreCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } const cases[] = {
        {"Sample.BGT", "*.bgt", true},   {"sample.bgt", "*.BGT", true},
        {"sample.bgtx", "*.bgt", false}, {"notes.txt", "*.bgt", false},
        {"Sample.BGT", "s*.bgt", true},  {"budget.bgt", "s*.bgt", false},
        {"a1.bgt", "a?.bgt", true},      {"readme", "*.*", true},
        {"x.nws", "*.bgt;*.nws", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matchesPattern(QString::fromLatin1(c.name), QString::fromLatin1(c.pattern)),
                  c.matches)
            << c.name << " " << c.pattern;
    }
}

TEST(FileKinds, WildcardsMakeABadSaveName) {
    EXPECT_TRUE(isBadSaveName(QStringLiteral("*.bgt")));
    EXPECT_TRUE(isBadSaveName(QStringLiteral("plan?.bgt")));
    EXPECT_FALSE(isBadSaveName(QStringLiteral("plan.bgt")));
}

// The ending is added in small letters, and just to a name without a point: "MyHouse" becomes
// "MyHouse.umd". An empty name stays refused and does not turn into a bare ".bgt".
TEST(FileKinds, ANameWithoutEndingGetsTheKindsEndingAndKeepsItsCase) {
    struct Case {
        int kind;
        const char* name;
        const char* stored;  // empty: refused
    } const cases[] = {
        {kFileKindMortgage, "MyHouse.UMD", "MyHouse.UMD"},
        {kFileKindMortgage, "MyHouse", "MyHouse.umd"},
        {kFileKindLoan, "Car", "Car.uld"},
        {kFileKindBudget, "Home.Bgt", "Home.Bgt"},
        {kFileKindNetWorth, "Smith.Jr", ""},  // a "." without the ending is not completed
        {kFileKindBudget, "plan.nws", ""},
        {kFileKindBudget, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(completedName(*fileKindInfo(c.kind), QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.stored))
            << c.name;
    }
}

// Where a dialog compares file names by case, "*.bgt" alone would hide PLAN.BGT.
TEST(FileKinds, TheDesktopsDialogGetsThePatternInBothCases) {
    EXPECT_EQ(bothCasesNameFilter(*fileKindInfo(kFileKindBudget)),
              QStringLiteral("Budget Database (*.bgt *.BGT)"));
    EXPECT_EQ(bothCasesNameFilter(*fileKindInfo(kFileKindLoan)),
              QStringLiteral("Loan Database (*.uld *.ULD)"));
}
