/*
 * Checks how the personal settings are read from and written to their one-line file, and how the
 * folder for that file is chosen. The fixture tests put bytes on disk or save through a store in a
 * temporary folder, then compare both the raw file and the values that a load gives. A later test
 * goes through the parser and the line writer directly, without a disk. The ProgramFolder tests
 * create folders in various states and check which are accepted and what reason is given for a
 * refusal.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "helpsections.h"
#include "programfolder.h"
#include "settingsfile.h"

namespace {

// gtest builds a new fixture for each test, so each starts with an empty folder and untouched
// settings. `dir` has to stay declared before `store`, because the store is initialised from its
// path.
class SettingsFile : public ::testing::Test {
protected:
    // Goes round the store, so a test can plant bytes that save would not write. Opening for
    // writing truncates, so nothing of an earlier case is left, and the file is closed on return,
    // before any load. A failed ASSERT leaves this helper only, not the calling test.
    void writeRaw(const QByteArray& bytes) {
        QFile file(store.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing file and an empty one both give an empty array, so use this only against expected
    // bytes that are not empty.
    QByteArray readRaw() {
        QFile file(store.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    PersonalSettingsStore store{dir.path()};
    PersonalSettings settings;
};

struct DamagedCase {
    const char* what;
    QByteArray content;
    const char* symbol;
    int font;
    // UTF-8, or nullptr for the long-name case, whose expected value is built in the loop.
    const char* name;
    bool complete;  // the file was read completely
};

}  // namespace

TEST_F(SettingsFile, RoundTripWritesOneCrLfLine) {
    settings.currencySymbol = QStringLiteral("\u20AC");
    settings.printerFontChoice = 1;
    settings.userName = QStringLiteral("Ana Lucia Ortega");
    ASSERT_TRUE(store.save(settings).ok);
    // The symbol is written as UTF-8 (three bytes for the euro sign) and the number without
    // quotes.
    EXPECT_EQ(readRaw(), QByteArray("\"\xE2\x82\xAC\",1,\"Ana Lucia Ortega\"\r\n"));

    PersonalSettings again;
    EXPECT_TRUE(store.load(again));
    EXPECT_EQ(again.currencySymbol, settings.currencySymbol);
    EXPECT_EQ(again.printerFontChoice, 1);
    EXPECT_EQ(again.userName, settings.userName);
}

TEST_F(SettingsFile, EmptyNameAndEmptySymbolAreWrittenAsEmptyStrings) {
    settings.printerFontChoice = 0;
    ASSERT_TRUE(store.save(settings).ok);
    EXPECT_EQ(readRaw(), QByteArray("\"\",0,\"\"\r\n"));
    // An empty symbol does not survive the round trip: it is read back as the default "$". An
    // empty name stays empty.
    store.load(settings);
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("$"));
    EXPECT_EQ(settings.userName, QString());
}

TEST_F(SettingsFile, MissingFileGivesTheDefaults) {
    EXPECT_FALSE(store.load(settings));
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("$"));
    EXPECT_EQ(settings.printerFontChoice, 0);
    EXPECT_EQ(settings.userName, QString());
}

TEST_F(SettingsFile, DamagedFilesGiveTheDefaultsOrTheFieldsReadSoFar) {
    // About 921,600 bytes, below 1 MiB (1,048,576), so the line is still parsed and only the name
    // is cut. The 1100 KiB case below is over that size and gives the defaults.
    const QByteArray longLine = "\"L\",1,\"" + QByteArray(900 * 1024, 'x') + "\"\r\n";
    // Damage found in a field keeps the fields before it: an unclosed quote in the name still
    // gives "Fr" and 1, with an empty name. Binary and oversized files lose everything, even a
    // readable first field. The binary case passes its length, 13, because the array would
    // otherwise end at the NUL byte.
    const DamagedCase cases[] = {
        {"empty", "", "$", 0, "", false},
        {"binary", QByteArray("\"x\",1,\"y\"\0\x01\x02\xFF", 13), "$", 0, "", false},
        {"one line over 1 MiB", "\"Z\",1,\"" + QByteArray(1100 * 1024, 'n') + "\"", "$", 0, "",
         false},
        {"unclosed quote in the symbol", "\"$,1,Bob\r\n", "$", 0, "", false},
        {"unclosed quote in the name", "\"Fr\",1,\"Bob\r\n", "Fr", 1, "", false},
        {"ten-character symbol", "\"ABCDEFGHIJ\",0,\"Kim\"\r\n", "AB", 0, "Kim", true},
        {"abc as the font field", "\"\xC2\xA3\",abc,\"Kim\"\r\n", "\xC2\xA3", 0, "", false},
        {"empty symbol field", "\"\",1,\"Kim\"\r\n", "$", 1, "Kim", true},
        {"only two fields", "\"R\",1\r\n", "R", 1, "", false},
        {"fields after the third", "\"kr\",0,\"Ole\",\"extra\",7\r\n", "kr", 0, "Ole", true},
        {"no line end, blanks around", "  \"$\" , 1 , \"Jo\"", "$", 1, "Jo", true},
        {"leading blanks in the symbol", "\"  \xE2\x82\xAC\",0,\"\"\r\n", "\xE2\x82\xAC", 0, "",
         true},
        {"font number other than 0 or 1", "\"$\",5,\"Al\"\r\n", "$", 1, "Al", true},
        {"font number 2", "\"$\",2,\"Al\"\r\n", "$", 1, "Al", true},
        {"latin-1 pound sign", "\"\xA3\",0,\"\"\r\n", "\xC2\xA3", 0, "", true},
        // Quotes inside unquoted fields are dropped, as the writer drops them.
        {"quote inside an unquoted symbol", "a\"b,1,Jane\r\n", "ab", 1, "Jane", true},
        {"quote inside an unquoted name", "\"$\",0,Jo\"e\r\n", "$", 0, "Joe", true},
        {"very long name keeps 97", longLine, "L", 1, nullptr, true},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(c.content);
        // A new object for each case, so a value left from the case before cannot satisfy the
        // checks.
        PersonalSettings fresh;
        EXPECT_EQ(store.load(fresh), c.complete);
        EXPECT_EQ(fresh.currencySymbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(fresh.printerFontChoice, c.font);
        if (c.name != nullptr) {
            EXPECT_EQ(fresh.userName, QString::fromUtf8(c.name));
        } else {
            EXPECT_EQ(fresh.userName, QString(97, u'x'));
        }
    }
}

TEST_F(SettingsFile, AFolderInPlaceOfTheFileIsNotRead) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QLatin1StringView(kSettingsFileName)));
    EXPECT_FALSE(store.load(settings));
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("$"));
}

TEST_F(SettingsFile, FailedWriteKeepsThisRunsValuesOverLaterReads) {
    writeRaw("\"$\",0,\"Old Name\"\r\n");
    store.load(settings);
    ASSERT_EQ(settings.userName, QStringLiteral("Old Name"));

    // A folder the file cannot be written into: the store remembers that.
    PersonalSettingsStore blocked(dir.path() + QStringLiteral("/no/such/folder"));
    settings.userName = QStringLiteral("New Name");
    settings.currencySymbol = QStringLiteral("kr");
    settings.printerFontChoice = 1;
    EXPECT_FALSE(blocked.save(settings).ok);
    EXPECT_TRUE(blocked.holdingUnsavedValues());
    // There is no file in the blocked folder, so an ordinary load would give "$", 0 and an empty
    // name, as for any missing file. The new values staying in place shows that the held ones win.
    blocked.load(settings);
    EXPECT_EQ(settings.userName, QStringLiteral("New Name"));
    EXPECT_EQ(settings.currencySymbol, QStringLiteral("kr"));
    EXPECT_EQ(settings.printerFontChoice, 1);

    // Once a write succeeds the file is read again as usual.
    ASSERT_TRUE(QDir().mkpath(blocked.folder()));
    EXPECT_TRUE(blocked.save(settings).ok);
    EXPECT_FALSE(blocked.holdingUnsavedValues());
    // `settings` already holds the new name, so only a fresh object proves that the value came
    // from the file.
    PersonalSettings fresh;
    blocked.load(fresh);
    EXPECT_EQ(fresh.userName, QStringLiteral("New Name"));
}

TEST_F(SettingsFile, QuotesNeverReachTheFile) {
    settings.currencySymbol = QStringLiteral("\"$");
    settings.userName = QStringLiteral("A \"B\" C");
    ASSERT_TRUE(store.save(settings).ok);
    // Quotes are dropped, not doubled or escaped.
    EXPECT_EQ(readRaw(), QByteArray("\"$\",0,\"A B C\"\r\n"));
}

TEST(ProgramFolder, AnExplicitHomeIsCreatedAndUsed) {
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/a/b");
    // Neither "a" nor "b" exists yet, so both levels have to be created.
    EXPECT_EQ(programFolder(home), home);
    EXPECT_TRUE(QDir(home).exists());
}

TEST(ProgramFolder, WithoutHomeItIsAWritableFolder) {
    // The tests' folder holds no help file, so the per-user data folder serves.
    QTemporaryDir dir;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    // The environment belongs to the whole process, so the saved value is written back however the
    // test ends.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_HOME", dataHome); });
    const QString folder = programFolder();
    EXPECT_TRUE(folder.startsWith(dir.path())) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isWritable());
}

TEST(ProgramFolder, TheExecutablesFolderServesWhenItIsWritableAndHoldsTheHelp) {
    QTemporaryDir dir;
    struct Case {
        const char* folder;
        bool help;
        bool serves;
    };
    // The test can write to "usr/bin" too, so only the absent help file rules it out.
    const Case cases[] = {
        {"build/app", true, true},  // a build tree or an unpacked copy
        {"usr/bin", false, false},  // an installed program, run by an administrator
        {"missing", false, false},
    };
    for (const Case& c : cases) {
        const QString folder = dir.filePath(QLatin1StringView(c.folder));
        if (QLatin1StringView(c.folder) != QLatin1StringView("missing")) {
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        if (c.help) {
            QFile help(QDir(folder).filePath(QLatin1StringView(kHelpFileName)));
            // Opening for writing creates an empty file; its presence is enough, whatever it
            // contains.
            ASSERT_TRUE(help.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(isProgramFolder(folder), c.serves) << c.folder;
    }
    EXPECT_FALSE(isProgramFolder(QString()));
}

// Inputs the fuzzer found: what is read is what the file written back holds.
TEST(SettingsFileText, WhatIsReadIsWhatIsWrittenBack) {
    // In the second case, dropping quotes and line breaks leaves " ~ ~"; the leading blank goes
    // next, and the cut to two characters then gives "~ ". Cutting first would give "~" alone. In
    // the third, 96 letters and a surrogate pair make 98 UTF-16 units; a cut at 97 would leave
    // half a pair, so the whole character goes.
    const struct {
        const char* what;
        QByteArray bytes;
        QString symbol;
        QString name;
    } cases[] = {
        {"line breaks inside an unquoted name", QByteArray("LL\xFF\xFF,0,\r\xC6\xC6\r\rL"),
         u"LL"_qs, u"\u00C6\u00C6L"_qs},
        {"quotes inside an unquoted symbol", QByteArray("\r\"\r ~\"\" ~,0,"), u"~ "_qs, QString()},
        {"a name cut inside a surrogate pair",
         QByteArray("$,0,") + QByteArray(96, 'n') + QByteArray("\xF0\x9F\x98\x80"), u"$"_qs,
         QString(96, u'n')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PersonalSettings read;
        ASSERT_TRUE(parseSettingsFile(c.bytes, read).complete());
        EXPECT_EQ(read.currencySymbol, c.symbol);
        EXPECT_EQ(read.userName, c.name);
        PersonalSettings again;
        // The second reading must equal the first: anything that the reader accepts but the writer
        // alters would show here.
        ASSERT_TRUE(parseSettingsFile(settingsFileLine(read), again).complete());
        EXPECT_EQ(again.currencySymbol, read.currencySymbol);
        EXPECT_EQ(again.userName, read.userName);
    }
}

// Two copies on one home: each Personalize window saves only what its user changed, over
// what the other saved meanwhile.
TEST_F(SettingsFile, TwoCopiesKeepEachOthersChanges) {
    writeRaw("\"$\",0,\"Old Name\"\r\n");
    PersonalSettingsStore other{dir.path()};
    PersonalSettings otherSettings;
    store.load(settings);
    other.load(otherSettings);
    // Copies of what each window showed at the start. saveChanges compares them with the edited
    // values to tell which fields the user changed, so they must be taken before the edits.
    const PersonalSettings shown = settings;
    const PersonalSettings otherShown = otherSettings;

    settings.userName = QStringLiteral("Ann");
    settings.printerFontChoice = 1;
    ASSERT_TRUE(store.saveChanges(shown, settings).ok);
    otherSettings.currencySymbol = QStringLiteral("kr");
    // This copy still holds "Old Name" and 0, but both equal what it showed, so they count as
    // unchanged and "Ann" and 1 stay in the file. Only "kr" is laid over them.
    ASSERT_TRUE(other.saveChanges(otherShown, otherSettings).ok);

    EXPECT_EQ(readRaw(), QByteArray("\"kr\",1,\"Ann\"\r\n"));
    // The save also brings the caller's own settings up to the merged result.
    EXPECT_EQ(otherSettings, (PersonalSettings{"kr", 1, "Ann"}));
    // Nothing changed is nothing written over: a third save keeps the file as it is.
    writeRaw("\"\xE2\x82\xAC\",0,\"Bo\"\r\n");
    const PersonalSettings unchanged = settings;
    ASSERT_TRUE(store.saveChanges(unchanged, settings).ok);
    EXPECT_EQ(readRaw(), QByteArray("\"\xE2\x82\xAC\",0,\"Bo\"\r\n"));
    EXPECT_EQ(settings.userName, QStringLiteral("Bo"));
}

TEST(ProgramFolder, AHomeThatCannotBeUsedIsToldWithItsReason) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes"));
    QFile(file).open(QIODevice::WriteOnly);
    // The reason is asked of the path programFolder returns, so an unusable home must not be
    // silently replaced by another folder.
    EXPECT_EQ(folderUnusableReason(programFolder(file)),
              QStringLiteral("it is a file, not a folder"));
    // An empty reason means that the folder can be used.
    EXPECT_EQ(folderUnusableReason(dir.path()), QString());
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // Without write permission nothing can be created inside. The folder stays empty and its
    // parent writable, so the temporary folder can still be removed afterwards.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // As root every folder can be written; then there is nothing to tell.
    if (QFileInfo(locked).isWritable()) GTEST_SKIP() << "run as root";
    EXPECT_EQ(folderUnusableReason(locked), QStringLiteral("Permission denied"));
    EXPECT_TRUE(unusableHomeText(locked, QStringLiteral("Permission denied"))
                    .startsWith(QStringLiteral("The settings cannot be kept in ") +
                                QDir::toNativeSeparators(locked) +
                                QStringLiteral(": Permission denied.")));
}
