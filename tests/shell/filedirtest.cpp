/*
 * Runs chooseFile against a folder of sample files and checks what the file window shows, refuses
 * and returns. The call blocks while its window is open, so a script for the window is queued with
 * ModalScripts beforehand and runs once it appears; expected message boxes are queued the same
 * way. The last chosen folder is state shared between calls, so the fixture sets it before each
 * test and several helpers set it again. After each test the fixture checks that every queued
 * script was used and that no other dialog came up.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "fileanswer.h"
#include "filedir.h"
#include "filekinds.h"
#include "filememory.h"
#include "findchild.h"
#include "modal.h"
#include "personalsettings.h"
#include "qstringprinter.h"

namespace {

// The names the file window lists in the folder it shows, once its model has read them.
QStringList listed(QDialog& dialog) {
    auto* view = child<QAbstractItemView>(dialog, "listView");
    const auto names = [view] {
        QStringList found;
        // The model covers more than the folder shown, so only the rows below the view's root are
        // read.
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row) {
            found << view->model()->index(row, 0, root).data().toString();
        }
        found.sort(Qt::CaseInsensitive);
        return found;
    };
    // The folder is read in the background: wait until the list stops growing.
    QStringList last;
    // Stops when two readings 20 ms apart are equal and not empty. The limit is fifty rounds,
    // about one second, which an empty folder uses up in full.
    for (int round = 0; round < 50; ++round) {
        QTest::qWait(20);
        const QStringList now = names();
        if (!now.isEmpty() && now == last) break;
        last = now;
    }
    return names();
}

QString nameOf(QDialog& dialog) { return fileNameBox(dialog)->text(); }
QString folderOf(QDialog& dialog) {
    // The cast is unchecked, so the dialog passed in must be the file window. Native separators
    // make the result comparable with folder().
    return QDir::toNativeSeparators(static_cast<QFileDialog&>(dialog).directory().absolutePath());
}

// Queues the message box the next step should show; `shown` gets its title and text.
void expectMessage(QString* shown) {
    // Must be queued before the step that raises the message, and the string behind `shown` must
    // live until then. Title and text are joined as "Open|Must use .BGT", so one comparison covers
    // both.
    ModalScripts::push([shown](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->objectName(), QStringLiteral("FileDirMessage"));
        *shown = box->windowTitle() + u'|' + box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

// A folder of data files whose names differ in case, with two subfolders.
class FileDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(mDir.isValid());
        for (const char* name : {"Sample.BGT", "budget.bgt", "Notes.txt", "zeta.NWS", "house.umd",
                                 "loan.ULD", "Readme", "Data/Inner.BGT"}) {
            // The entry "Data/Inner.BGT" also creates the Data folder, while Archive is made
            // separately below and stays empty.
            write(QString::fromLatin1(name));
        }
        ASSERT_TRUE(QDir(mDir.path()).mkdir(QStringLiteral("Archive")));
        // The last folder is kept with a separator at its end, and the comparisons in the tests
        // count on that form.
        setLastChosenFolder(folder() + QDir::separator());
        // The counter runs on across tests, so its value at the start is kept and TearDown looks
        // only for an increase.
        mUnexpected = ModalScripts::unexpected();
    }
    void TearDown() override {
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), mUnexpected) << "a dialog nobody expected";
    }

    void write(const QString& name) {
        const QString path = mDir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Opening for writing is enough to create the file; it stays empty, since only names are
        // of interest here.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString folder(const QString& sub = {}) const {
        return QDir::toNativeSeparators(sub.isEmpty() ? mDir.path() : mDir.filePath(sub));
    }

    // The file chosen is kept in mChosen.
    bool choose(int kind, bool saveAs, const std::function<void(QDialog&)>& script,
                const QString& preselect = {}) {
        // Pushed first because chooseFile returns only after its window has ended. False therefore
        // means that the window was cancelled or never gave a name.
        ModalScripts::push(script);
        mChosen = chooseFile(kind, saveAs, preselect);
        return mChosen.has_value();
    }
    QString chosenName() const { return mChosen ? QFileInfo(*mChosen).fileName() : QString(); }
    // Types `typed`, presses Enter and expects the dialog to end with `name` in `sub`.
    void expectChosen(int kind, bool saveAs, const QString& typed, const QString& sub,
                      const QString& name) {
        // An earlier case may have moved the last folder, for instance into Data, and relative
        // names are read from there.
        setLastChosenFolder(folder() + QDir::separator());
        EXPECT_TRUE(choose(kind, saveAs, [&](QDialog& dialog) {
            answerFileWindow(dialog, typed);
            EXPECT_FALSE(dialog.isVisible());
        })) << qPrintable(typed);
        // The next window opens in the folder of the file chosen.
        EXPECT_EQ(lastChosenFolder(), folder(sub) + QDir::separator()) << qPrintable(typed);
        // value_or turns a cancelled window into an empty string, which fails the comparison
        // instead of reading an empty optional.
        EXPECT_EQ(mChosen.value_or(QString()), folder(sub) + QDir::separator() + name)
            << qPrintable(typed);
    }

    QTemporaryDir mDir;
    PersonalSettings mSettings;
    std::optional<QString> mChosen;
    int mUnexpected = 0;
};

}  // namespace

TEST_F(FileDirTest, OpensInTheLastFolderListingTheKindInAnyLetterCase) {
    struct Case {
        int kind;
        const char* caption;
        QStringList files;
    } const cases[] = {
        {1, "Budget Database (*.bgt)", {"Archive", "budget.bgt", "Data", "Sample.BGT"}},
        {2, "Net Worth Data (*.nws)", {"Archive", "Data", "zeta.NWS"}},
        {3, "Mortgage Data (*.umd)", {"Archive", "Data", "house.umd"}},
        {4, "Loan Database (*.uld)", {"Archive", "Data", "loan.ULD"}},
    };
    for (const Case& c : cases) {
        for (bool saveAs : {false, true}) {
            EXPECT_FALSE(choose(c.kind, saveAs, [&](QDialog& dialog) {
                auto& files = static_cast<QFileDialog&>(dialog);
                EXPECT_EQ(dialog.windowTitle(), saveAs ? u"Save As"_qs : u"Open"_qs);
                EXPECT_EQ(files.nameFilters(), QStringList{QString::fromLatin1(c.caption)});
                EXPECT_EQ(child<QComboBox>(dialog, "fileTypeCombo")->currentText(),
                          QString::fromLatin1(c.caption));
                EXPECT_EQ(folderOf(dialog), folder());
                EXPECT_EQ(nameOf(dialog), QString());
                // Subfolders are listed for every kind, and the names are sorted without regard to
                // case, so "budget.bgt" stands between Archive and Data.
                EXPECT_EQ(listed(dialog), c.files);
                dialog.close();
            }));
            // Cancelled: nothing chosen, and the folder used last is kept for the next time.
            EXPECT_EQ(lastChosenFolder(), folder() + QDir::separator());
        }
    }
}

TEST_F(FileDirTest, OpensInTheFolderOfTheFileInMemoryWithItsName) {
    // A second folder, different from the one used last, shows which of the two decides where the
    // window opens.
    QTemporaryDir other;
    ASSERT_TRUE(QFile(other.filePath(u"Far.BGT"_qs)).open(QIODevice::WriteOnly));
    const QString far = QDir::toNativeSeparators(other.filePath(u"Far.BGT"_qs));
    struct Case {
        const char* what;
        bool saveAs;
        QString preselect;
        QString chosenPath;  // the folder used last; empty for none
        QString folder;      // where the window opens
        QString name;        // the name it offers
    } const cases[] = {
        {"the file in memory, open", false, far, folder(), other.path(), "Far.BGT"},
        {"the file in memory, save", true, far, folder(), other.path(), "Far.BGT"},
        {"its folder has gone", true, folder("Gone/Far.BGT"), folder(), folder(), "Far.BGT"},
        {"a name in the last folder", false, "Sample.BGT", folder(), folder(), "Sample.BGT"},
        {"a name not there, open", false, "Far.BGT", folder(), folder(), ""},
        {"a name not there, save", true, "Far.BGT", folder(), folder(), "Far.BGT"},
        {"no folder used yet", false, "", "", QDir::currentPath(), ""},
    };
    // A full path wins over the last folder as long as its own folder exists; if that has gone,
    // the last folder is used and the name is kept. A name with no file behind it is offered only
    // for saving, since there would be nothing to open.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty folder must stay empty: with a separator added it would name the root folder
        // instead of no folder.
        setLastChosenFolder(c.chosenPath.isEmpty() ? QString() : c.chosenPath + QDir::separator());
        choose(
            1, c.saveAs,
            [&](QDialog& dialog) {
                EXPECT_EQ(folderOf(dialog), QDir::toNativeSeparators(c.folder));
                EXPECT_EQ(nameOf(dialog), c.name);
            },
            c.preselect);
    }
    // Chosen as offered: the file in memory, in its own folder.
    setLastChosenFolder(folder() + QDir::separator());
    EXPECT_TRUE(choose(
        1, true, [](QDialog& dialog) { pressEnterInFileWindow(dialog); }, far));
    EXPECT_EQ(mChosen, far);
}

TEST_F(FileDirTest, TypedNamesAndPathsInOpenModeOpenThatFile) {
    // Has to lie below the home folder, as a path with "~" could not reach it elsewhere. The X's
    // are replaced by a unique ending, and the folder is removed with the object.
    QTemporaryDir home(QDir::homePath() + u"/kestrova-test-XXXXXX"_qs);
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QFile(home.filePath(u"Home.BGT"_qs)).open(QIODevice::WriteOnly));
    const QString inHome = u"~/"_qs + QFileInfo(home.path()).fileName() + u"/Home.BGT"_qs;
    const QString inner = QDir::fromNativeSeparators(folder()) + u"/Data/Inner.BGT"_qs;
    struct Case {
        QString typed;
        QString sub;  // below the test folder
        QString name;
    } const cases[] = {
        {"Sample.BGT", "", "Sample.BGT"}, {"Data/Inner.BGT", "Data", "Inner.BGT"},
        {inner, "Data", "Inner.BGT"},     {"budget", "", "budget.bgt"},  // the ending completed
        {"Sample", "", "Sample.BGT"},  // in the letter case the file has
    };
    // A name without an ending is matched to a file on disk and takes its spelling, so "Sample"
    // returns "Sample.BGT" and "budget" returns "budget.bgt".
    for (const Case& c : cases) expectChosen(1, false, c.typed, c.sub, c.name);

    // "~" is the home folder.
    EXPECT_TRUE(choose(1, false, [&](QDialog& dialog) { answerFileWindow(dialog, inHome); }));
    EXPECT_EQ(lastChosenFolder(), QDir::toNativeSeparators(home.path()) + QDir::separator());
    EXPECT_EQ(chosenName(), u"Home.BGT"_qs);
}

TEST_F(FileDirTest, FoldersAndPatternsTypedInOpenModeKeepTheWindowOpen) {
    EXPECT_FALSE(choose(1, false, [&](QDialog& dialog) {
        // A folder name moves the window into that folder instead of ending it, so one script can
        // go on typing in the same window.
        answerFileWindow(dialog, u"Data"_qs);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(folderOf(dialog), folder(u"Data"_qs));
        EXPECT_EQ(listed(dialog), QStringList{u"Inner.BGT"_qs});
        answerFileWindow(dialog, u".."_qs);
        EXPECT_EQ(folderOf(dialog), folder());
        // A pattern lists what matches it, in any letter case.
        answerFileWindow(dialog, u"s*.bgt"_qs);
        EXPECT_TRUE(dialog.isVisible());
        // The pattern takes the place of the name filter. Folders stay listed beside the matching
        // file, so the user can still move about.
        EXPECT_EQ(static_cast<QFileDialog&>(dialog).selectedNameFilter(), u"s*.bgt"_qs);
        EXPECT_EQ(listed(dialog), (QStringList{"Archive", "Data", "Sample.BGT"}));
        dialog.close();
    }));
}

TEST_F(FileDirTest, WrongEndingsAndMissingFilesAreRefusedOverTheOpenWindow) {
    struct Case {
        int kind;
        bool saveAs;
        QString typed;
        QString message;
    } const cases[] = {
        {1, false, "budget.BG", "Open|Must use .BGT"},
        {1, true, "my.plan.bgt", "Save As|Must use .BGT"},
        {2, false, "zeta.bgt", "Open|Must use .NWS"},
        {3, true, "house.uld", "Save As|Must use .UMD"},
        {4, true, "loan.umd", "Save As|Must use .ULD"},
        {1, false, "sample.bgt",
         "Open|" + QDir::toNativeSeparators(mDir.filePath(u"sample.bgt"_qs)) +
             "\nNo such file or directory"},
        {1, false, "Missing",
         "Open|" + QDir::toNativeSeparators(mDir.filePath(u"Missing.bgt"_qs)) +
             "\nNo such file or directory"},
    };
    // The ending is checked before the file is looked for. "sample.bgt" has a complete ending, so
    // it is taken as typed and not matched to "Sample.BGT", whereas "Missing" first gets ".bgt"
    // and is reported with it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString shown;
        EXPECT_FALSE(choose(c.kind, c.saveAs, [&](QDialog& dialog) {
            typeFileName(dialog, c.typed);
            // Queued from within the running script, because the message opens on top of the file
            // window as soon as Enter is pressed.
            expectMessage(&shown);
            pressEnterInFileWindow(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(nameOf(dialog), c.typed);  // kept, to be put right
            dialog.close();
        }));
        EXPECT_EQ(shown, c.message);
    }
}

TEST_F(FileDirTest, SaveAsReturnsNamesAsTypedWithTheirEnding) {
    struct Case {
        QString typed;
        QString sub;
        QString name;
    } const cases[] = {
        {"MyHouse.BGT", "", "MyHouse.BGT"},
        {"MyHouse", "", "MyHouse.bgt"},
        {"Data/Mixed.Bgt", "Data", "Mixed.Bgt"},
        {"Sample.BGT", "", "Sample.BGT"},       // an existing file: the window asks nothing
        {"Archive/*.bgt", "Archive", "*.bgt"},  // refused by the planner with its message
    };
    // An ending that was typed keeps its letter case, as in "Mixed.Bgt", and a missing one is
    // added in small letters.
    for (const Case& c : cases) expectChosen(1, true, c.typed, c.sub, c.name);
    // Looks at the result of the last case, "*.bgt", which is still in mChosen, so that case has
    // to stay at the end of the table.
    EXPECT_TRUE(isBadSaveName(chosenName()));
}

// The desktop's own dialog closes before the program sees the name: the refusal is shown
// then, and the dialog opens again in the same folder with the name refused.
TEST_F(FileDirTest, ARefusalAfterTheDesktopsDialogClosedOpensItAgain) {
    // Three dialogs follow one another here, and their scripts are queued in the same order: the
    // first window, the message, then the window that opens again. The last one is pushed by
    // choose() itself.
    ModalScripts::push([this](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        dialog.hide();  // as the desktop's dialog has the screen instead
        files.selectFile(mDir.filePath(u"Data/plan.txt"_qs));
        // Ends the window with the wrong ending still selected, so the refusal can only come after
        // it has closed.
        dialog.accept();
    });
    QString shown;
    expectMessage(&shown);
    EXPECT_TRUE(choose(1, true, [&](QDialog& dialog) {
        EXPECT_EQ(folderOf(dialog), folder(u"Data"_qs));
        EXPECT_EQ(nameOf(dialog), u"plan.txt"_qs);
        answerFileWindow(dialog, u"plan.BGT"_qs);
    }));
    EXPECT_EQ(shown, u"Save As|Must use .BGT"_qs);
    EXPECT_EQ(mChosen, folder(u"Data"_qs) + QDir::separator() + u"plan.BGT"_qs);
}

// Only kinds 1 to 4 are used above. No script is queued, so a window opening for kind 5 would
// count as unexpected in TearDown.
TEST_F(FileDirTest, UnknownKindIsCancelled) { EXPECT_FALSE(chooseFile(5, false, QString())); }
