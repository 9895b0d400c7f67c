#include <gtest/gtest.h>

#include <QDir>

#include "filememory.h"
#include "qstringprinter.h"

// The folder is kept in native form with the separator at its end, whatever form the path
// of the file came in.
TEST(FileMemory, KeepsTheFolderOfTheFileChosenLast) {
    EXPECT_TRUE(lastChosenFolder().isEmpty());
    rememberChosenFile(QDir::rootPath() + QStringLiteral("tmp/../tmp/plan.bgt"));
    EXPECT_EQ(lastChosenFolder(), QDir::toNativeSeparators(QDir::rootPath() + "tmp/"));
    rememberChosenFile(QDir::rootPath() + QStringLiteral("plan.bgt"));
    EXPECT_EQ(lastChosenFolder(), QDir::toNativeSeparators(QDir::rootPath()));
    setLastChosenFolder(QString());
    EXPECT_TRUE(lastChosenFolder().isEmpty());
}
