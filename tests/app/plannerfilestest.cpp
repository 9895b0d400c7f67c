#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>
#include <functional>
#include <memory>
#include <ostream>

#include "budgetwindow.h"
#include "entrybox.h"
#include "fileanswer.h"
#include "filekinds.h"
#include "filelock.h"
#include "findchild.h"
#include "grid.h"
#include "messages.h"
#include "modal.h"
#include "networthwindow.h"
#include "recordinghost.h"
#include "savechangesanswer.h"
#include "screentexts.h"
#include "testfolder.h"
#include "yesnoanswer.h"

// The planners that keep files share one open/save flow: the same answers, whichever
// planner's window it serves.
namespace {

struct FilePlanner {
    const char* name;
    std::function<std::unique_ptr<PlannerWindow>(PersonalSettings&, PlannerHost&)> make;
    int kind;
    const char* caption;  // the planner's own part of the container's caption
    const char* open;     // its Open File and Save File buttons
    const char* save;
    const char* ending;  // the ending a name typed without one gets
    QByteArray badFile;  // bytes its reader refuses
    // Makes work that is not saved, through the window's controls; each time another.
    std::function<void(PlannerWindow&, int)> edit;
};

void PrintTo(const FilePlanner& planner, std::ostream* out) { *out << planner.name; }

void typeAndEnter(PlannerWindow& window, const char* box, const QString& keys) {
    auto* entry = child<EntryBox>(window, box);
    entry->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(entry, keys);
    QTest::keyClick(entry, Qt::Key_Return);
}

void addIncome(PlannerWindow& window, int time) {
    typeAndEnter(window, "InIncDesc", QStringLiteral("Salary"));
    for (const char* box : {"InIncAmt", "InIncFreq", "InIncBgtAmt"}) {
        typeAndEnter(window, box, QString::number(12 + time));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // on the Add button
}

void typeAsset(PlannerWindow& window, int time) {
    auto* grid = child<Grid>(window, "NGrid1");
    const QString texts[] = {QStringLiteral("Cash"), QString::number(100 + time)};
    for (int column : {0, 1}) {
        const QModelIndex index = grid->model()->index(time, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QTest::keyClicks(grid, texts[column]);
    }
    QTest::mouseClick(child<QPushButton>(window, "NCalc"), Qt::LeftButton);
}

const FilePlanner kPlanners[] = {
    {"Budget",
     [](PersonalSettings& settings, PlannerHost& host) {
         return std::make_unique<BudgetWindow>(settings, host);
     },
     kFileKindBudget, "Budget", "FilOpen", "FilSave", ".bgt", "501\r\n", addIncome},
    {"NetWorth",
     [](PersonalSettings& settings, PlannerHost& host) {
         return std::make_unique<NetWorthWindow>(settings, host);
     },
     kFileKindNetWorth, "Net Worth Statement", "Loadnet", "SaveNet", ".nws", "3,1\r\n", typeAsset},
};

class PlannerFilesTest : public ::testing::TestWithParam<FilePlanner>, protected TestFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(folderIsValid());
        ModalScripts::setEnabled(true);
        settings.currencySymbol = QStringLiteral("$");
        window = GetParam().make(settings, host);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        used = std::make_unique<QSignalSpy>(window.get(), &PlannerWindow::fileUsed);
    }
    void TearDown() override {
        EXPECT_EQ(ModalScripts::pending(), 0) << "a dialog the test expected was not shown";
        EXPECT_EQ(ModalScripts::unexpected(), 0) << "a dialog the test did not expect was shown";
        if (window) window->hide();  // left as it is: no question on the way out
        ModalScripts::setEnabled(true);
    }

    void click(const char* button) {
        QTest::mouseClick(child<QPushButton>(*window, button), Qt::LeftButton);
    }
    void saveAs(const QString& name) {
        answerNextFileWindow(folder(), name);
        click(GetParam().save);
    }
    // The next dialog is the message window; its text is kept.
    void expectMessage() {
        ModalScripts::push([this](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("Amsgbox"));
            message = child<QPlainTextEdit>(dialog, "Textmsg")->toPlainText();
        });
    }
    // The next dialog is question 3; its question is kept and it is answered.
    void answerQuestion3(SaveReply reply) {
        ModalScripts::push([this, reply](QDialog& dialog) {
            question = child<QLabel>(dialog, "Label1")->text();
            answerSaveChanges(dialog, reply);
        });
    }
    QString caption(const QString& rest) const {
        return QString::fromLatin1(GetParam().caption) + rest;
    }
    void edit() { GetParam().edit(*window, edits++); }

    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<PlannerWindow> window;
    std::unique_ptr<QSignalSpy> used;
    QString message;
    QString question;
    int edits = 0;
};

}  // namespace

// Saved under a name typed without its ending: the file gets it, the caption names it
// without the mark of unsaved work, the next window of the planner offers it, and a
// change after it marks the caption again.
TEST_P(PlannerFilesTest, SaveNamesTheFileInTheCaption) {
    const QString name = QStringLiteral("mine") + QString::fromLatin1(GetParam().ending);
    EXPECT_EQ(host.title, caption(QString()));
    edit();
    EXPECT_EQ(host.title, caption(QStringLiteral(" - Untitled*")));
    saveAs(QStringLiteral("mine"));
    EXPECT_TRUE(QFileInfo(path(name)).isFile());
    EXPECT_EQ(host.title, caption(QStringLiteral(" - ") + name));
    ASSERT_EQ(used->count(), 1);
    EXPECT_EQ(used->at(0).at(0).toString(), QDir::toNativeSeparators(path(name)));
    EXPECT_EQ(host.lastFileNames().of(GetParam().kind), name);
    edit();
    EXPECT_EQ(host.title, caption(QStringLiteral(" - ") + name + u'*'));
}

// A file the planner cannot read is told with message 13 and the reason under it; the
// document, the screen, the caption and the file in memory stay as they were.
TEST_P(PlannerFilesTest, ABadFileIsToldWithItsReasonAndChangesNothing) {
    edit();
    const QString name = QStringLiteral("good") + QString::fromLatin1(GetParam().ending);
    saveAs(name);
    const QString bad = QStringLiteral("bad") + QString::fromLatin1(GetParam().ending);
    write(bad, GetParam().badFile);
    const QStringList shown = screenTexts(*window);
    const QString title = host.title;

    answerNextFileWindow(folder(), bad);
    expectMessage();
    click(GetParam().open);
    const QStringList lines = message.split(u'\n');
    ASSERT_EQ(lines.size(), 2) << message.toStdString();
    EXPECT_EQ(lines[0], messageText(kMsgFileNotFound));
    EXPECT_TRUE(lines[1].contains(bad)) << lines[1].toStdString();
    EXPECT_GT(lines[1].size(), bad.size() + 10) << "the reason is said";
    EXPECT_EQ(screenTexts(*window), shown);
    EXPECT_EQ(host.title, title);
    EXPECT_EQ(used->count(), 1);  // the save only
    EXPECT_EQ(host.lastFileNames().of(GetParam().kind), name);

    // Named from outside, the same file is refused with its reason and no message.
    QString reason;
    EXPECT_FALSE(window->openNamedFile(path(bad), &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(screenTexts(*window), shown);
}

// Closing the window asks question 3 about unsaved work, naming the work or its file:
// Cancel keeps the window, Save writes the file first, Don't Save lets the work go.
TEST_P(PlannerFilesTest, ClosingAsksQuestion3AboutUnsavedWork) {
    edit();
    answerQuestion3(SaveReply::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(
        question.endsWith(QStringLiteral(" has changes that are not saved. Save them "
                                         "before leaving?")));

    const QString name = QStringLiteral("kept") + QString::fromLatin1(GetParam().ending);
    saveAs(name);
    edit();
    // Save goes straight to the window's own file: no file window.
    const QByteArray before = read(name);
    answerQuestion3(SaveReply::Save);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(question, name + QStringLiteral(" has changes that are not saved. Save them "
                                              "before leaving?"));
    EXPECT_NE(read(name), before);
    EXPECT_EQ(used->count(), 2);
    EXPECT_TRUE(host.lastFileNames().of(GetParam().kind).isEmpty()) << "let go with the window";
    EXPECT_TRUE(window->close()) << "closed already: nothing more is asked";
}

TEST_P(PlannerFilesTest, DontSaveLetsTheWorkGoAndExitAsksOnlyOnce) {
    edit();
    answerQuestion3(SaveReply::DontSave);
    window->perform(PlannerWindow::Command::Close);
    EXPECT_EQ(host.exits, 1);
    EXPECT_TRUE(window->close()) << "left by Exit: closing asks nothing";
    EXPECT_TRUE(QDir(dirPath()).isEmpty());
}

// A file another running copy has open (its lock beside the file, held by a live process)
// is opened only after question 7, which names that copy; No leaves everything as it was.
TEST_P(PlannerFilesTest, AFileOpenInAnotherCopyIsOpenedOnlyAfterQuestion7) {
    edit();
    const QString ours = QStringLiteral("ours") + QString::fromLatin1(GetParam().ending);
    const QString theirs = QStringLiteral("theirs") + QString::fromLatin1(GetParam().ending);
    saveAs(ours);
    ASSERT_TRUE(QFile::copy(path(ours), path(theirs)));
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(other.waitForStarted());
    // The lock as a copy of the program running as that process leaves it.
    QFile lock(DataFileLock::lockPathOf(path(theirs)));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(other.processId()) + "\nsleep\n" +
               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
               QSysInfo::bootUniqueId() + '\n');
    lock.close();
    const QString title = host.title;
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        answerNextFileWindow(folder(), theirs);
        ModalScripts::push([&](QDialog& dialog) {
            question = child<QLabel>(dialog, "Label1")->text();
            answerYesNo(dialog, answer);
        });
        click(GetParam().open);
        EXPECT_TRUE(
            question.startsWith(theirs + QStringLiteral(" (process %1 on ").arg(other.processId())))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith(QStringLiteral(
            " is open in another copy of Kestrova. Do you wish to open it anyway?")));
        if (answer == Answer::No) EXPECT_EQ(host.title, title);
    }
    EXPECT_EQ(host.title, caption(QStringLiteral(" - ") + theirs));
    EXPECT_EQ(used->count(), 2);  // the save and the open
    other.kill();
    other.waitForFinished();
}

INSTANTIATE_TEST_SUITE_P(Planners, PlannerFilesTest, ::testing::ValuesIn(kPlanners),
                         [](const auto& info) { return std::string(info.param.name); });
