/*
 * Drives the dialog behind chooseFile with simulated keys and clicks, in a real temporary folder,
 * and checks both what it shows and what it leaves in a SharedState. A test puts the starting
 * folder in mState.ChosenPath and calls choose(), which queues a script and opens the dialog; the
 * script works the controls while chooseFile is still running, and the outcome is read from mState
 * after it returns. Cancelling empties ChosenPath, so tests that open the dialog again set it anew
 * unless they want the empty path. TearDown checks that no script stayed queued and no unplanned
 * dialog appeared.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "filedir.h"
#include "filekinds.h"
#include "findchild.h"
#include "modal.h"

namespace {

// Keeps the order of the rows, so comparing the result also checks the sorting. Blanks around a
// text are dropped, so indentation makes no difference.
QStringList listed(QDialog& dialog, const char* list) {
    QStringList names;
    auto* widget = child<QListWidget>(dialog, list);
    for (int row = 0; row < widget->count(); ++row) names << widget->item(row)->text().trimmed();
    return names;
}

// Finds the first row whose trimmed text equals `name`, case included. Without a match it records
// a failure but does not stop the test, so the caller must check for null.
QListWidgetItem* entry(QDialog& dialog, const char* list, const QString& name) {
    auto* widget = child<QListWidget>(dialog, list);
    for (int row = 0; row < widget->count(); ++row) {
        if (widget->item(row)->text().trimmed() == name) return widget->item(row);
    }
    ADD_FAILURE() << "no entry " << qPrintable(name);
    return nullptr;
}

// Empties the box first, since the dialog opens with a pattern in it and the keys would otherwise
// mix with that. An empty `text` therefore leaves an empty box, not the pattern.
void typeName(QDialog& dialog, const QString& text) {
    auto* box = child<QLineEdit>(dialog, "TextBox");
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void pressFirstButton(QDialog& dialog) {
    QTest::mouseClick(child<QPushButton>(dialog, "DlgButton0"), Qt::LeftButton);
}

void clickEntry(QDialog& dialog, const char* list, const QString& name, bool twice = false) {
    auto* widget = child<QListWidget>(dialog, list);
    QListWidgetItem* item = entry(dialog, list, name);
    // Ends only this helper: the calling script carries on after the failure.
    ASSERT_NE(item, nullptr);
    // The item's rectangle is in viewport coordinates, which is why the clicks go to the viewport
    // and not to the list itself.
    const QPoint at = widget->visualItemRect(item).center();
    QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
    if (twice) {
        // The test double-click is the second click only; the first one goes before it.
        QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
        // Lets events queued by the double click run before the caller looks at the dialog.
        QCoreApplication::processEvents();
    }
}

// Queues the message box the next step should show; `shown` gets its title and text.
void expectMessage(QString* shown) {
    // The script keeps only the pointer, so the string must live until the box has been answered.
    // Queue it before the step that raises the box, because that step does not return until the
    // box is closed.
    ModalScripts::push([shown](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        // If some other dialog turns up, the script stops here and `shown` stays as it was, so the
        // caller's comparison fails too.
        ASSERT_NE(box, nullptr);
        *shown = box->windowTitle() + u'|' + box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

QString pathOf(QDialog& dialog) { return child<QLabel>(dialog, "PathSpec")->text(); }
QString nameOf(QDialog& dialog) { return child<QLineEdit>(dialog, "TextBox")->text(); }

// A folder of data files whose names differ in case, with two subfolders.
class FileDirTest : public ::testing::Test {
protected:
    // Runs before each test with a new folder, so a test may add or delete files freely. Writing
    // Data/Inner.BGT also creates the Data folder; Archive stays empty.
    void SetUp() override {
        ASSERT_TRUE(mDir.isValid());
        for (const char* name : {"Sample.BGT", "budget.bgt", "Notes.txt", "zeta.NWS", "house.umd",
                                 "loan.ULD", "Readme", "Data/Inner.BGT"}) {
            write(QString::fromLatin1(name));
        }
        ASSERT_TRUE(QDir(mDir.path()).mkdir(QStringLiteral("Archive")));
        // ChosenPath ends with a separator, while folder() returns none; tests that set or compare
        // the path add it themselves.
        mState.ChosenPath = native(mDir.path()) + QDir::separator();
        // The starting count, so that TearDown fails only for dialogs that came up during this
        // test.
        mUnexpected = ModalScripts::unexpected();
    }
    void TearDown() override {
        // A script still queued means that an expected dialog never opened.
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), mUnexpected) << "a dialog nobody expected";
    }

    // Creates an empty file; the tests need only its name. QFile does not create missing folders,
    // so mkpath has to come first.
    void write(const QString& name) {
        const QString path = mDir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    static QString native(const QString& path) { return QDir::toNativeSeparators(path); }
    QString folder(const QString& sub = {}) const {
        return native(sub.isEmpty() ? mDir.path() : mDir.filePath(sub));
    }

    // The script is queued before chooseFile, which returns only when its dialog has ended.
    // Several scripts finish with the dialog still open and expect false, so they count on it
    // being closed as cancelled after them.
    bool choose(int kind, bool saveAs, const std::function<void(QDialog&)>& script,
                const QString& preselect = {}) {
        ModalScripts::push(script);
        return chooseFile(mState, kind, saveAs, preselect);
    }

    QTemporaryDir mDir;
    SharedState mState;
    int mUnexpected = 0;
};

}  // namespace

TEST_F(FileDirTest, OpensInTheLastFolderWithTheKindsPattern) {
    struct Case {
        int kind;
        const char* pattern;
        const char* caption;
        QStringList files;
    } const cases[] = {
        {1, "*.bgt", "Budget Database (*.bgt)", {"budget.bgt", "Sample.BGT"}},
        {2, "*.nws", "Net Worth Data (*.nws)", {"zeta.NWS"}},
        {3, "*.umd", "Mortgage Data (*.umd)", {"house.umd"}},
        {4, "*.uld", "Loan Database (*.uld)", {"loan.ULD"}},
    };
    for (const Case& c : cases) {
        // Each turn ends in a cancel, which empties ChosenPath, so the path is kept here and put
        // back at the end of the turn.
        const QString last = mState.ChosenPath;
        EXPECT_FALSE(choose(c.kind, false, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Open"));
            EXPECT_EQ(child<QPushButton>(dialog, "DlgButton0")->text(), QStringLiteral("&Open"));
            EXPECT_EQ(child<QPushButton>(dialog, "DlgButton1")->text(), QStringLiteral("&Cancel"));
            EXPECT_EQ(child<QLabel>(dialog, "FileTypes")->text(), QString::fromLatin1(c.caption));
            EXPECT_EQ(pathOf(dialog), folder());
            EXPECT_EQ(nameOf(dialog), QString::fromLatin1(c.pattern));
            // The whole pattern is selected, so the first key typed by a user replaces it.
            EXPECT_EQ(child<QLineEdit>(dialog, "TextBox")->selectedText(), nameOf(dialog));
            // The patterns are in lower case, yet Sample.BGT, zeta.NWS and loan.ULD are listed:
            // case does not count in matching, nor in the order, where budget.bgt precedes
            // Sample.BGT.
            EXPECT_EQ(listed(dialog, "FileListBox"), c.files);
            // Only the last two rows are compared. The rows above them depend on where the system
            // puts temporary folders.
            EXPECT_EQ(listed(dialog, "DirsBox").mid(listed(dialog, "DirsBox").size() - 2),
                      (QStringList{"Archive", "Data"}));
            // A folder on no listed volume (inside a chroot, say) belongs to the root.
            const QString volume = QStorageInfo(mDir.path()).rootPath();
            EXPECT_EQ(child<QComboBox>(dialog, "DriveDropDown")->currentData().toString(),
                      volume.isEmpty() ? QDir::rootPath() : volume);
            dialog.close();
        }));
        EXPECT_EQ(mState.FileKind, kFileKindCancelled);
        mState.ChosenPath = last;
    }
}

TEST_F(FileDirTest, PreselectsAListedNameExactly) {
    choose(
        1, false, [](QDialog& dialog) { EXPECT_EQ(nameOf(dialog), QStringLiteral("Sample.BGT")); },
        QStringLiteral("Sample.BGT"));
    // The first dialog ended without a choice and so emptied the path.
    mState.ChosenPath = folder() + QDir::separator();
    choose(
        1, false, [](QDialog& dialog) { EXPECT_EQ(nameOf(dialog), QStringLiteral("*.bgt")); },
        QStringLiteral("sample.bgt"));
}

// Open chooses a typed name only when it is listed in the folder shown, case included. A name with
// a folder part just moves there: Data/Inner.BGT exists, yet the dialog stays open in Data with
// *.bgt in the box. A bare pattern such as s*.BGT becomes the new filter, and a folder part that
// is missing or is a file, like Readme, changes nothing.
TEST_F(FileDirTest, TypedNamesInOpenMode) {
    struct Case {
        QString typed;
        bool chosen;
        QString folder;  // below the test folder, where the dialog ends
        QString name;    // chosen name, or what the name box shows when the dialog stays
        QStringList files;
    };
    // Written with forward slashes on every platform, to show that a full path is taken like a
    // relative one.
    const QString absolute =
        QDir::fromNativeSeparators(folder()) + QStringLiteral("/Data/Inner.BGT");
    const Case cases[] = {
        {"Sample.BGT", true, "", "Sample.BGT", {}},
        {"sample.bgt", false, "", "*.bgt", {"budget.bgt", "Sample.BGT"}},
        {"*.bgt", false, "", "*.bgt", {"budget.bgt", "Sample.BGT"}},
        {"s*.BGT", false, "", "s*.BGT", {"Sample.BGT"}},
        {"Data/Inner.BGT", false, "Data", "*.bgt", {"Inner.BGT"}},
        {absolute, false, "Data", "*.bgt", {"Inner.BGT"}},
        {"Data/missing.bgt", false, "Data", "*.bgt", {"Inner.BGT"}},
        {"Data/*.bgt", false, "Data", "*.bgt", {"Inner.BGT"}},
        {"nowhere/plan.bgt", false, "", "*.bgt", {"budget.bgt", "Sample.BGT"}},
        {"Readme/plan.bgt", false, "", "*.bgt", {"budget.bgt", "Sample.BGT"}},
    };
    for (const Case& c : cases) {
        mState.ChosenPath = folder() + QDir::separator();
        const bool chosen = choose(1, false, [&](QDialog& dialog) {
            typeName(dialog, c.typed);
            pressFirstButton(dialog);
            // A chosen name has already ended the dialog, so there is no further state to compare.
            if (c.chosen) return;
            EXPECT_TRUE(dialog.isVisible()) << qPrintable(c.typed);
            EXPECT_EQ(pathOf(dialog), folder(c.folder)) << qPrintable(c.typed);
            EXPECT_EQ(nameOf(dialog), c.name) << qPrintable(c.typed);
            EXPECT_EQ(listed(dialog, "FileListBox"), c.files) << qPrintable(c.typed);
        });
        EXPECT_EQ(chosen, c.chosen) << qPrintable(c.typed);
        if (c.chosen) {
            EXPECT_EQ(mState.ChosenPath, folder(c.folder) + QDir::separator());
            EXPECT_EQ(mState.ChosenFileName, c.name);
            EXPECT_EQ(mState.FileKind, 1);
        }
    }
}

// The extension counts from the first point of the whole typed text. In old.files/budget.bgt it
// starts at ".files", so the name is refused although it ends in .bgt. A refusal shows the kind's
// message under the dialog's title, puts the pattern back and leaves the dialog open.
TEST_F(FileDirTest, WrongExtensionsAreRefusedWithTheKindsText) {
    struct Case {
        int kind;
        bool saveAs;
        const char* typed;
        const char* message;
    } const cases[] = {
        {1, false, "budget.BG", "Open|Must use .BGT"},
        {1, false, "budget", "Open|Must use .BGT"},
        {1, false, "old.files/budget.bgt", "Open|Must use .BGT"},
        {2, false, "zeta.bgt", "Open|Must use .NWS"},
        {3, true, "house.uld", "Save As|Must use .UMD"},
        {4, true, "loan.umd", "Save As|Must use .ULD"},
    };
    for (const Case& c : cases) {
        mState.ChosenPath = folder() + QDir::separator();
        // New for each case, so a message that never came shows up as an empty string in the
        // comparison below.
        QString shown;
        EXPECT_FALSE(choose(c.kind, c.saveAs, [&](QDialog& dialog) {
            typeName(dialog, QString::fromLatin1(c.typed));
            // Queued before the press, because the message box opens and is answered inside that
            // click.
            expectMessage(&shown);
            pressFirstButton(dialog);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(nameOf(dialog), fileKindInfo(c.kind)->pattern);
        }));
        EXPECT_EQ(shown, QString::fromLatin1(c.message)) << c.typed;
    }
}

// A name typed in Save As comes back in lower case, so SAMPLE.bgt gives sample.bgt, unless it
// spells an existing file exactly, as Sample.BGT does. A folder part goes to ChosenPath:
// Data/Mixed.Bgt gives the folder Data and the name mixed.bgt. Wildcards are returned as well, so
// callers must test the name with isBadSaveName.
TEST_F(FileDirTest, SaveAsReturnsTypedNamesInLowerCase) {
    struct Case {
        QString typed;  // empty: the pattern is left in the box
        QString folder;
        QString name;
    } const cases[] = {
        {"NewPlan.BGT", "", "newplan.bgt"},      {"", "", "*.bgt"},
        {"Sample.BGT", "", "Sample.BGT"},        {"SAMPLE.bgt", "", "sample.bgt"},
        {"Data/Mixed.Bgt", "Data", "mixed.bgt"}, {"Archive/*.bgt", "Archive", "*.bgt"},
    };
    for (const Case& c : cases) {
        mState.ChosenPath = folder() + QDir::separator();
        EXPECT_TRUE(choose(1, true, [&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save As"));
            EXPECT_EQ(child<QPushButton>(dialog, "DlgButton0")->text(), QStringLiteral("&Save"));
            // typeName would clear the box for an empty text, and this case needs the pattern left
            // in place.
            if (!c.typed.isEmpty()) typeName(dialog, c.typed);
            pressFirstButton(dialog);
        })) << qPrintable(c.typed);
        EXPECT_EQ(mState.ChosenPath, folder(c.folder) + QDir::separator());
        EXPECT_EQ(mState.ChosenFileName, c.name);
        EXPECT_EQ(isBadSaveName(mState.ChosenFileName), c.name.contains(u'*'));
    }
}

// The extension is right, so no refusal box is expected; only the folder is missing. The dialog
// keeps its folder, puts the pattern back and still has to be cancelled.
TEST_F(FileDirTest, SaveAsIntoAMissingFolderStaysOpen) {
    EXPECT_FALSE(choose(1, true, [&](QDialog& dialog) {
        typeName(dialog, QStringLiteral("nowhere/plan.bgt"));
        pressFirstButton(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(nameOf(dialog), QStringLiteral("*.bgt"));
        EXPECT_EQ(pathOf(dialog), folder());
        QTest::mouseClick(child<QPushButton>(dialog, "DlgButton1"), Qt::LeftButton);
    }));
    EXPECT_EQ(mState.FileKind, kFileKindCancelled);
}

TEST_F(FileDirTest, CancelLeavesFileKindSixAndTheNextOpensInTheCurrentFolder) {
    mState.ChosenFileName = QStringLiteral("Sample.BGT");
    EXPECT_FALSE(choose(1, false, [](QDialog& dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "DlgButton1"), Qt::LeftButton);
    }));
    EXPECT_EQ(mState.FileKind, kFileKindCancelled);
    EXPECT_EQ(mState.ChosenPath, QString());

    // ChosenPath is empty after the cancel above, and an empty path makes the dialog start in the
    // process's current folder.
    EXPECT_FALSE(choose(1, false, [](QDialog& dialog) {
        EXPECT_EQ(pathOf(dialog), QDir::toNativeSeparators(QDir::currentPath()));
        // Escape must have the same effect as the Cancel button.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }));
    EXPECT_EQ(mState.FileKind, kFileKindCancelled);
    EXPECT_EQ(mState.ChosenPath, QString());
}

TEST_F(FileDirTest, ClickFillsTheNameAndDoubleClickChooses) {
    EXPECT_TRUE(choose(1, false, [](QDialog& dialog) {
        clickEntry(dialog, "FileListBox", QStringLiteral("budget.bgt"));
        EXPECT_EQ(nameOf(dialog), QStringLiteral("budget.bgt"));
        clickEntry(dialog, "FileListBox", QStringLiteral("Sample.BGT"), true);
        EXPECT_FALSE(dialog.isVisible());
    }));
    EXPECT_EQ(mState.ChosenFileName, QStringLiteral("Sample.BGT"));
    // A choice keeps ChosenPath filled, so the next dialog can open here without setting it again.
    EXPECT_EQ(mState.ChosenPath, folder() + QDir::separator());

    // The keyboard does the same: a file chosen with the arrows, then Enter.
    EXPECT_TRUE(choose(1, false, [](QDialog& dialog) {
        auto* files = child<QListWidget>(dialog, "FileListBox");
        files->setFocus();
        // Sample.BGT is the second and last row, so two presses end on it whether or not the first
        // row was current to begin with.
        QTest::keyClick(files, Qt::Key_Down);
        QTest::keyClick(files, Qt::Key_Down);
        EXPECT_EQ(nameOf(dialog), QStringLiteral("Sample.BGT"));
        QTest::keyClick(files, Qt::Key_Return);
    }));
    EXPECT_EQ(mState.ChosenFileName, QStringLiteral("Sample.BGT"));
}

TEST_F(FileDirTest, AHighlightedFolderIsEnteredByTheFirstButton) {
    // The test folder's own name, under which it appears in DirsBox once the dialog is inside
    // Data; clicking it leads back up.
    const QString top = QFileInfo(mDir.path()).fileName();
    EXPECT_FALSE(choose(1, false, [&](QDialog& dialog) {
        clickEntry(dialog, "DirsBox", QStringLiteral("Data"));
        // One click only highlights the folder; the path changes with the button or a double
        // click.
        EXPECT_EQ(pathOf(dialog), folder());
        pressFirstButton(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(pathOf(dialog), folder(QStringLiteral("Data")));
        EXPECT_EQ(listed(dialog, "FileListBox"), QStringList{QStringLiteral("Inner.BGT")});
        EXPECT_TRUE(listed(dialog, "DirsBox").contains(top));
        clickEntry(dialog, "DirsBox", top);
        pressFirstButton(dialog);
        EXPECT_EQ(pathOf(dialog), folder());
        clickEntry(dialog, "DirsBox", QStringLiteral("Archive"), true);
        EXPECT_EQ(pathOf(dialog), folder(QStringLiteral("Archive")));
        EXPECT_TRUE(listed(dialog, "FileListBox").isEmpty());
        dialog.close();
    }));

    // Save As keeps the folder shown and returns the name box as it stands.
    mState.ChosenPath = folder() + QDir::separator();
    EXPECT_TRUE(choose(1, true, [](QDialog& dialog) {
        // Typing comes before the click, so that a folder is highlighted when Save is pressed. The
        // name then keeps its capitals, unlike the typed names in
        // SaveAsReturnsTypedNamesInLowerCase.
        typeName(dialog, QStringLiteral("Plan.BGT"));
        clickEntry(dialog, "DirsBox", QStringLiteral("Data"));
        pressFirstButton(dialog);
    }));
    EXPECT_EQ(mState.ChosenPath, folder() + QDir::separator());
    EXPECT_EQ(mState.ChosenFileName, QStringLiteral("Plan.BGT"));
}

TEST_F(FileDirTest, AFolderThatHasGoneKeepsTheDialogUsable) {
    write(QStringLiteral("Gone/plan.bgt"));
    mState.ChosenPath = folder(QStringLiteral("Gone")) + QDir::separator();
    EXPECT_TRUE(choose(1, false, [&](QDialog& dialog) {
        EXPECT_EQ(pathOf(dialog), folder(QStringLiteral("Gone")));
        // Deleted while the dialog shows it. The press then falls back to the parent, which is the
        // test folder, instead of choosing plan.bgt.
        ASSERT_TRUE(QDir(mDir.filePath(QStringLiteral("Gone"))).removeRecursively());
        typeName(dialog, QStringLiteral("plan.bgt"));
        pressFirstButton(dialog);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(pathOf(dialog), folder());
        EXPECT_EQ(nameOf(dialog), QStringLiteral("*.bgt"));

        // A listed folder removed before it is opened: the system's reason, the lists renewed.
        ASSERT_TRUE(QDir(mDir.filePath(QStringLiteral("Data"))).removeRecursively());
        QString shown;
        expectMessage(&shown);
        clickEntry(dialog, "DirsBox", QStringLiteral("Data"), true);
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Open|"))) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(folder(QStringLiteral("Data")))) << qPrintable(shown);
        EXPECT_FALSE(listed(dialog, "DirsBox").contains(QStringLiteral("Data")));
        // The dialog must still be able to choose a file after both failures.
        clickEntry(dialog, "FileListBox", QStringLiteral("budget.bgt"), true);
    }));
    EXPECT_EQ(mState.ChosenFileName, QStringLiteral("budget.bgt"));
}

TEST_F(FileDirTest, ADriveChosenFromTheListOpensItsRoot) {
    EXPECT_FALSE(choose(1, false, [](QDialog& dialog) {
        auto* drives = child<QComboBox>(dialog, "DriveDropDown");
        EXPECT_GE(drives->findData(QDir::rootPath()), 0);
        // Picked from the open list, even the drive shown moves the lists to its root.
        drives->showPopup();
        QAbstractItemView* view = drives->view();
        // The rows of the popup match the indexes of the combo box, so findData gives the row to
        // click.
        const QModelIndex root = view->model()->index(drives->findData(QDir::rootPath()), 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(root).center());
        EXPECT_EQ(pathOf(dialog), QDir::toNativeSeparators(QDir::rootPath()));
        EXPECT_EQ(drives->currentData().toString(), QDir::rootPath());
        EXPECT_EQ(listed(dialog, "DirsBox").constFirst(),
                  QDir::toNativeSeparators(QDir::rootPath()));
        dialog.close();
    }));
}

TEST_F(FileDirTest, AFileWrittenWhileTheDialogShowsIsFound) {
    EXPECT_TRUE(choose(1, false, [this](QDialog& dialog) {
        // The file appears after the dialog has opened, so a choice based only on the names read
        // at opening would miss it.
        write(QStringLiteral("Later.BGT"));
        typeName(dialog, QStringLiteral("Later.BGT"));
        pressFirstButton(dialog);
    }));
    EXPECT_EQ(mState.ChosenFileName, QStringLiteral("Later.BGT"));
}

// No script is queued, since a kind outside 1 to 4 must be turned down without a dialog; one that
// opened would fail the check in TearDown.
TEST_F(FileDirTest, UnknownKindIsCancelled) {
    EXPECT_FALSE(chooseFile(mState, 5, false, QString()));
    EXPECT_EQ(mState.FileKind, kFileKindCancelled);
}
