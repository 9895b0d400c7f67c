#include <gtest/gtest.h>

#include <QDir>

#include "filekinds.h"
#include "filememory.h"
#include "qstringprinter.h"

// Each kind keeps its own name in memory; the folder is one for all, in native form with
// the separator at its end, whatever form the path came in.
TEST(FileMemory, KeepsANameForEachKindAndOneFolder) {
    EXPECT_TRUE(lastChosenFolder().isEmpty());
    setFileNameInMemory(kFileKindBudget, QStringLiteral("home.bgt"));
    setFileNameInMemory(kFileKindNetWorth, QStringLiteral("ours.nws"));
    EXPECT_EQ(fileNameInMemory(kFileKindBudget), QStringLiteral("home.bgt"));
    EXPECT_EQ(fileNameInMemory(kFileKindNetWorth), QStringLiteral("ours.nws"));
    EXPECT_TRUE(fileNameInMemory(kFileKindMortgage).isEmpty());
    setFileNameInMemory(kFileKindBudget, QString());
    EXPECT_TRUE(fileNameInMemory(kFileKindBudget).isEmpty());
    EXPECT_EQ(fileNameInMemory(kFileKindNetWorth), QStringLiteral("ours.nws"));

    rememberChosenFile(QDir::rootPath() + QStringLiteral("tmp/../tmp/plan.bgt"));
    EXPECT_EQ(lastChosenFolder(), QDir::toNativeSeparators(QDir::rootPath() + "tmp/"));
    rememberChosenFile(QDir::rootPath() + QStringLiteral("plan.bgt"));
    EXPECT_EQ(lastChosenFolder(), QDir::toNativeSeparators(QDir::rootPath()));

    forgetChosenFiles();
    EXPECT_TRUE(lastChosenFolder().isEmpty());
    EXPECT_TRUE(fileNameInMemory(kFileKindNetWorth).isEmpty());
}
