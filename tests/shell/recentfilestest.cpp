/*
 * Checks that the lists of recent files survive a restart: one RecentFiles fills a settings file
 * and a second one reads it back. Names are sorted by extension, in either case, into kinds with a
 * list each.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "filekinds.h"
#include "recentfiles.h"

TEST(RecentFiles, NewestFirstEightOfEachKindAndEachOnce) {
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("recent.conf"));
    auto file = [&](const QString& name) { return dir.filePath(name); };
    {
        RecentFiles recent(settings);
        for (int i = 1; i <= 10; ++i) recent.add(file(QStringLiteral("b%1.BGT").arg(i)));
        recent.add(file(QStringLiteral("home.umd")));
        recent.add(file(QStringLiteral("car.ULD")));
        recent.add(file(QStringLiteral("b5.BGT")));  // again: moves to the front
        recent.add(file(QStringLiteral("notes.txt")));
    }
    // Read back as the next start reads it.
    RecentFiles recent(settings);
    const QStringList budgets = recent.files(kFileKindBudget);
    // Ten budgets leave b10 down to b3, and adding b5 again only moves it: b5, b10, b9, b8, b7,
    // b6, b4, b3.
    ASSERT_EQ(budgets.size(), RecentFiles::kMostOfAKind);
    EXPECT_EQ(budgets.front(), file(QStringLiteral("b5.BGT")));
    EXPECT_EQ(budgets.at(1), file(QStringLiteral("b10.BGT")));
    EXPECT_EQ(budgets.back(), file(QStringLiteral("b3.BGT")));  // b1 and b2 fell off
    EXPECT_EQ(budgets.count(file(QStringLiteral("b5.BGT"))), 1);
    EXPECT_EQ(recent.files(kFileKindMortgage), QStringList{file(QStringLiteral("home.umd"))});
    EXPECT_EQ(recent.files(kFileKindLoan), QStringList{file(QStringLiteral("car.ULD"))});
    EXPECT_TRUE(recent.files(kFileKindNetWorth).isEmpty());
    EXPECT_TRUE(recent.files(0).isEmpty());

    // Removing b5 leaves seven; b2, which fell off earlier, does not come back to fill the place.
    recent.remove(file(QStringLiteral("b5.BGT")));
    EXPECT_EQ(recent.files(kFileKindBudget).front(), file(QStringLiteral("b10.BGT")));
    EXPECT_EQ(recent.files(kFileKindBudget).size(), RecentFiles::kMostOfAKind - 1);
}
