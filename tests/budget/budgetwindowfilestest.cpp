#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>

#include "budgetfile.h"
#include "budgetwindowfixture.h"
#include "fileanswer.h"
#include "filekinds.h"
#include "lockedfolder.h"
#include "printcapture.h"
#include "printjob.h"
#include "rightalign.h"
#include "safefilewriter.h"
#include "screentexts.h"
#include "testfolder.h"

namespace {

// The Salary and Rent budget as the window writes it.
const QByteArray kSalaryAndRent =
    "1\r\n1,\"Salary\",39000,26,39000\r\n1\r\n1,\"Rent\",12000,12,11400\r\n";

// The window with a folder of its own for the file window to open in.
class BudgetWindowFileTest : public BudgetWindowTest, protected TestFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(folderIsValid());
        BudgetWindowTest::SetUp();
    }
    // The next file window gets `name` typed and its first button pressed; an empty name
    // cancels it.
    void answerFile(const QString& name) { answerNextFileWindow(folder(), name); }
    void enterSalaryAndRent() {
        addIncome({"Salary", "1500", "26", "1500"});
        addExpense({"Rent", "1000", "12", "950"});
    }
};

}  // namespace

TEST_F(BudgetWindowFileTest, SavesTheBudgetAndOpensItAgain) {
    enterSalaryAndRent();
    answerFile(QStringLiteral("HOME.BGT"));
    click("FilSave");
    // The name is stored as typed.
    EXPECT_EQ(read(QStringLiteral("HOME.BGT")), kSalaryAndRent);
    EXPECT_EQ(budgetChanged(), 0);
    EXPECT_EQ(host.lastFileNames().of(kFileKindBudget), QStringLiteral("HOME.BGT"));

    // Saved: leaving or opening asks nothing, after a new sort too (it edits no record).
    // The file comes back sorted by the choice.
    pick("SortBy", QStringLiteral("Amounts Lo-Hi"));
    write(QStringLiteral("TWO.BGT"),
          "2\r\n1,\"Salary\",39000,26,39000\r\n2,\"Bonus, yearly\",1000,1,0\r\n0\r\n");
    answerFile(QStringLiteral("TWO.BGT"));
    click("FilOpen");
    EXPECT_EQ(host.lastFileNames().of(kFileKindBudget), QStringLiteral("TWO.BGT"));
    EXPECT_EQ(row("BGrid1", 1),
              (QStringList{"1", "Bonus, yearly", rightAlign(QStringLiteral("1,000.00"), 10),
                           rightAlign(QStringLiteral(".00"), 10)}));
    EXPECT_EQ(row("BGrid1", 2)[1], QStringLiteral("Salary"));
    EXPECT_EQ(expenses(), 0);
    EXPECT_EQ(grid("BGrid2")->rowCount(), 11);
    EXPECT_EQ(label("TotExp"), rightAlign(QStringLiteral(".00"), 12));
    EXPECT_EQ(budgetChanged(), 0);  // an opened file is unchanged
    EXPECT_TRUE(questions.empty());
}

// Opened from its folder, through the file window or named from outside (a double-click,
// the command line), the budget is offered there by Save, however the file window was used
// since, and written only there; a name typed without its ending gets it, as typed.
TEST_F(BudgetWindowFileTest, SaveOffersTheFileInMemoryInItsOwnFolder) {
    write(QStringLiteral("Home.BGT"), kSalaryAndRent);
    expectSaveOffersTheFileInMemory(
        path(QStringLiteral("Home.BGT")),
        [this](bool fromOutside) {
            openEitherWay(fromOutside, path(QStringLiteral("Home.BGT")), *window,
                          [this] { click("FilOpen"); });
        },
        [this] { click("FilSave"); });
    EXPECT_EQ(budgetChanged(), 0);
    answerFile(QStringLiteral("MyHome"));
    click("FilSave");
    EXPECT_EQ(read(QStringLiteral("MyHome.bgt")), kSalaryAndRent);
    EXPECT_EQ(host.lastFileNames().of(kFileKindBudget), QStringLiteral("MyHome.bgt"));
    EXPECT_TRUE(host.title.endsWith(QStringLiteral(" - MyHome.bgt"))) << host.title.toStdString();
}

TEST_F(BudgetWindowFileTest, OpeningOverUnsavedChangesAsksFirst) {
    enterSalaryAndRent();
    write(QStringLiteral("OTHER.BGT"), "0\r\n1\r\n1,\"Car\",100,1,100\r\n");
    answerSaveQuestion(SaveReply::Cancel);
    click("FilOpen");
    answerSaveQuestion(SaveReply::Close);
    click("FilOpen");
    EXPECT_EQ(incomes(), 1);
    EXPECT_EQ(questions.size(), 2U);
    EXPECT_EQ(questions[0], QStringLiteral("The budget has changes that are not saved. Save them "
                                           "before leaving?"));
    answerSaveQuestion(SaveReply::DontSave);
    answerFile(QStringLiteral("OTHER.BGT"));
    click("FilOpen");
    EXPECT_EQ(incomes(), 0);
    EXPECT_EQ(row("BGrid2", 1)[1], QStringLiteral("Car"));
}

TEST_F(BudgetWindowFileTest, AFailedOpenKeepsTheBudgetInMemory) {
    enterSalaryAndRent();
    answerFile(QStringLiteral("HOME.BGT"));
    click("FilSave");
    const QStringList shown = screenTexts(*window);
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"SHORT.BGT", "3\r\n1,\"a\",1,1,1\r\n2,\"b\",1,1,1\r\n0\r\n"},
        {"MANY.BGT", "501\r\n"},
        {"BELOW.BGT", "-1\r\n0\r\n"},
        {"JUNK.BGT", QByteArray("\x7f\x45\x4c\x46\x02\x01\x01\x00", 8)},
    };
    for (const auto& f : files) write(QString::fromLatin1(f.name), f.bytes);
    for (const auto& f : files) {
        answerFile(QString::fromLatin1(f.name));
        expectMessage();
        click("FilOpen");
    }
    EXPECT_EQ(messages, std::vector<int>(std::size(files), 13));
    for (const QString& text : messageTexts) {
        EXPECT_TRUE(text.startsWith(
            QStringLiteral("File not found or wrong format. Check Filename and/or Directory.\n")))
            << text.toStdString();
    }
    EXPECT_EQ(host.lastFileNames().of(kFileKindBudget), QStringLiteral("HOME.BGT"));
    EXPECT_EQ(row("BGrid1", 1)[1], QStringLiteral("Salary"));
    EXPECT_EQ(row("BGrid2", 1)[1], QStringLiteral("Rent"));
    EXPECT_EQ(budgetChanged(), 0);
    EXPECT_EQ(screenTexts(*window), shown);
}

TEST_F(BudgetWindowFileTest, AFileJustOpenedIsUnchangedUntilEdited) {
    write(QStringLiteral("home.bgt"), kSalaryAndRent);
    enterSalaryAndRent();
    answerSaveQuestion(SaveReply::DontSave);  // the budget typed in is let go
    answerFile(QStringLiteral("home.bgt"));
    click("FilOpen");
    ASSERT_EQ(incomes(), 1);
    EXPECT_EQ(budgetChanged(), 0);
    // A new period or sort shows the same records: still nothing to save.
    pick("FreqPeriod", QStringLiteral("     Monthly"));
    pick("SortBy", QStringLiteral("Amounts Hi-Lo"));
    EXPECT_EQ(budgetChanged(), 0);
    // An edit marks it; leaving then asks question 3.
    addExpense({"Gym", "30", "12", "30"});
    EXPECT_EQ(budgetChanged(), 1);
    answerSaveQuestion(SaveReply::Cancel);
    click("ExitBudget");
    EXPECT_EQ(host.exits, 0);
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_EQ(questions[1],
              QStringLiteral("home.bgt has changes that are not saved. Save them before leaving?"));
    EXPECT_EQ(row("BGrid1", 1)[1], QStringLiteral("Salary"));
}

// Question 3 on the way out: Save writes the budget (asking for a name only when it has no
// file yet) and leaves once it is written; a cancelled or failed save, and Cancel, keep the
// window with the budget; Don't Save leaves without writing anything.
TEST_F(BudgetWindowFileTest, EachAnswerToQuestion3LeavesOrKeepsTheBudget) {
    const QByteArray old = "0\r\n1\r\n1,\"Car\",100,1,100\r\n";
    struct Case {
        const char* name;
        bool ownFile;  // the budget came from home.bgt
        SaveReply reply;
        const char* typed;  // the name given to the file window; null: none is shown
        bool locked;        // the folder cannot be written
        bool left;
        bool written;  // home.bgt holds the budget afterwards
    } const cases[] = {
        {"save, new file", false, SaveReply::Save, "home.bgt", false, true, true},
        {"save, own file", true, SaveReply::Save, nullptr, false, true, true},
        {"save, name not given", false, SaveReply::Save, "", false, false, false},
        {"save fails", true, SaveReply::Save, nullptr, true, false, false},
        {"don't save", true, SaveReply::DontSave, nullptr, false, true, false},
        {"cancel", true, SaveReply::Cancel, nullptr, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path(QStringLiteral("home.bgt")));
        window.reset();  // a window of its own, which knows no file yet
        openWindow();
        if (c.ownFile) {
            write(QStringLiteral("home.bgt"), old);
            QString reason;
            ASSERT_TRUE(window->openNamedFile(path(QStringLiteral("home.bgt")), &reason));
        }
        enterSalaryAndRent();
        const int exits = host.exits;
        answerSaveQuestion(c.reply);
        if (c.typed != nullptr) answerFile(QString::fromLatin1(c.typed));
        if (c.locked) expectMessage();
        {
            std::optional<LockedFolder> lock;
            if (c.locked) lock.emplace(QDir::fromNativeSeparators(folder()));
            click("ExitBudget");
        }
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), 0);
        EXPECT_EQ(host.exits > exits, c.left);
        const QByteArray onDisk = read(QStringLiteral("home.bgt"));
        EXPECT_EQ(onDisk.contains("\"Salary\""), c.written) << onDisk.toStdString();
        if (c.written && c.ownFile) EXPECT_TRUE(onDisk.contains("\"Car\""));
        if (c.ownFile && !c.written) EXPECT_EQ(onDisk, old);
        if (!c.left) {
            // Still there, with its records and still unsaved.
            EXPECT_EQ(incomes(), 1);
            EXPECT_EQ(budgetChanged(), 1);
            answerSaveQuestion(SaveReply::DontSave);
            click("ExitBudget");
        }
        ASSERT_EQ(incomes(), 0);
    }
}

TEST_F(BudgetWindowFileTest, ExitRightAfterOpeningAsksNothing) {
    write(QStringLiteral("home.bgt"), kSalaryAndRent);
    answerFile(QStringLiteral("home.bgt"));
    click("FilOpen");
    ASSERT_EQ(incomes(), 1);
    click("ExitBudget");
    EXPECT_EQ(host.exits, 1);
    EXPECT_TRUE(questions.empty());
}

TEST_F(BudgetWindowFileTest, OpeningEndsAChangeInProgress) {
    write(QStringLiteral("home.bgt"), kSalaryAndRent);
    answerFile(QStringLiteral("home.bgt"));
    click("FilOpen");
    ASSERT_EQ(incomes(), 1);
    answerRecordNumber(QStringLiteral("1"));
    click("CorrectRec1");
    ASSERT_TRUE(button("AddCorRec1")->isVisible());
    answerFile(QStringLiteral("home.bgt"));
    click("FilOpen");
    EXPECT_FALSE(button("AddCorRec1")->isVisible());
    EXPECT_TRUE(button("AddIncome1")->isVisible());
    EXPECT_EQ(boxText("InIncDesc"), QString());
}

TEST_F(BudgetWindowFileTest, SaveRefusalsKeepTheBudgetUnsaved) {
    expectMessage();
    click("FilSave");
    EXPECT_EQ(messageTexts.back(), QStringLiteral("No records to save."));

    enterSalaryAndRent();
    answerFile(QString());  // cancelled
    click("FilSave");
    EXPECT_EQ(budgetChanged(), 1);

    answerFile(QStringLiteral("A?.BGT"));
    expectMessage();
    click("FilSave");
    EXPECT_EQ(messages.back(), 14);
    EXPECT_EQ(messageTexts.back(),
              QStringLiteral("A?.BGT Bad filename, must be in the form MYFILE.BGT"));
    EXPECT_EQ(budgetChanged(), 1);
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
}

TEST_F(BudgetWindowFileTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    enterSalaryAndRent();
    write(QStringLiteral("home.bgt"), "old contents");
    {
        LockedFolder lock(QDir::fromNativeSeparators(folder()));
        ASSERT_TRUE(lock.locked()) << "the folder could not be made read-only";
        answerFile(QStringLiteral("home.bgt"));
        answerQuestion(Answer::Yes);  // replace the file that is already there
        expectMessage();
        click("FilSave");
    }
    // The name is not the fault: the file, then the system's reason.
    ASSERT_EQ(messages, std::vector<int>{40});
    const QStringList lines = messageTexts.back().split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QDir::toNativeSeparators(path(QStringLiteral("home.bgt"))) +
                            QStringLiteral(" could not be saved."));
    EXPECT_TRUE(lines[1] == u"Permission denied"_qs || lines[1] == u"Operation not permitted"_qs)
        << lines[1].toStdString();
    EXPECT_EQ(read(QStringLiteral("home.bgt")), QByteArray("old contents"));
    EXPECT_EQ(budgetChanged(), 1);
    answerSaveQuestion(SaveReply::Cancel);
    click("ExitBudget");  // still unsaved: leaving asks
    EXPECT_EQ(host.exits, 0);
}

// Every way a save can fail keeps the old file, the budget in memory and its unsaved state,
// and names the file and the system's reason under the message.
TEST_F(BudgetWindowFileTest, EveryWayASaveFailsKeepsTheOldFileAndTheBudget) {
    enterSalaryAndRent();
    // Long descriptions, so that the file takes several writes and can fail midway.
    editRecord(BudgetList::Income, 1,
               [](BudgetRecord& r) { r.description += QString(3 * kWritePieceBytes, u'x'); });
    const BudgetFileData before = budgetFileData(window->budget());
    ASSERT_GT(formatBudgetFile(before).size(), 2 * kWritePieceBytes);
    write(QStringLiteral("home.bgt"), "old contents");
    // A target that is not a regular file; a folder's name would open the folder instead.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("null.bgt"))));

    const struct {
        const char* what;
        const char* file;
        std::function<std::unique_ptr<WriteFaultInjection>()> fault;
        QStringList reasons;  // the second line ends with one of them
    } cases[] = {
        {"a full disk",
         "home.bgt",
         [] { return std::make_unique<WriteFaultInjection>(WriteStep::Write, ENOSPC); },
         {"No space left on device"}},
        {"a write failing midway",
         "home.bgt",
         [] { return std::make_unique<WriteFaultInjection>(WriteStep::Write, EIO, 2); },
         {"Input/output error"}},
        {"a failing sync",
         "home.bgt",
         [] { return std::make_unique<WriteFaultInjection>(WriteStep::Sync, EIO); },
         {"Input/output error"}},
        {"a read-only disk",
         "home.bgt",
         [] { return std::make_unique<WriteFaultInjection>(WriteStep::Rename, EROFS); },
         {"Read-only file system"}},
        {"a device as target", "null.bgt", nullptr, {"Not a regular file"}},
        {"a folder that cannot be written",
         "home.bgt",
         nullptr,
         {"Operation not permitted", "Permission denied"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        messageTexts.clear();
        {
            const std::unique_ptr<WriteFaultInjection> fault = c.fault ? c.fault() : nullptr;
            std::unique_ptr<LockedFolder> lock;
            if (QByteArrayView(c.what) == "a folder that cannot be written") {
                lock = std::make_unique<LockedFolder>(dirPath());
                ASSERT_TRUE(lock->locked()) << "the folder could not be made read-only";
            }
            answerFile(QString::fromLatin1(c.file));
            if (QByteArrayView(c.file) == "home.bgt") answerQuestion(Answer::Yes);  // replace
            expectMessage();
            click("FilSave");
        }
        ASSERT_EQ(messages, std::vector<int>{40});
        const QStringList lines = messageTexts.back().split(u'\n');
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QDir::toNativeSeparators(path(QString::fromLatin1(c.file))) +
                                QStringLiteral(" could not be saved."));
        const bool named = std::any_of(c.reasons.begin(), c.reasons.end(),
                                       [&](const QString& r) { return lines[1] == r; });
        EXPECT_TRUE(named) << lines[1].toStdString();
        EXPECT_EQ(read(QStringLiteral("home.bgt")), QByteArray("old contents"));
        EXPECT_EQ(QDir(dirPath()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("home.bgt"), QStringLiteral("null.bgt")}));
        EXPECT_EQ(budgetChanged(), 1);
        EXPECT_TRUE(host.lastFileNames().of(kFileKindBudget).isEmpty());
        const BudgetFileData after = budgetFileData(window->budget());
        EXPECT_EQ(formatBudgetFile(after), formatBudgetFile(before));
    }
}

TEST_F(BudgetWindowFileTest, TotalsNeverLeaveTheMoneyRange) {
    const QByteArray rentAndHuge =
        "0\r\n2\r\n1,\"Rent\",12000,12,11400\r\n2,\"wHuge\",499999999999500,500,500\r\n";
    write(QStringLiteral("HUGE.BGT"), rentAndHuge);
    write(QStringLiteral("HUGE3.BGT"), rentAndHuge.left(3) + "3" + rentAndHuge.mid(4) +
                                           "3,\"Huge2\",499999999999500,500,500\r\n");
    pick("FreqPeriod", QStringLiteral("   Quarterly"));
    answerFile(QStringLiteral("HUGE.BGT"));
    click("FilOpen");
    ASSERT_EQ(expenses(), 2);
    // wHuge's figures stay in the cells after its change is stored, so Huge2 gets them.
    answerRecordNumber(QStringLiteral("2"));
    click("CorrectRec2");
    click("AddCorRec2");
    type("InExpDesc", QStringLiteral("Huge2"));
    type("InExpFreq", QStringLiteral("500"));
    expectMessage();
    click("AddExpense2");
    EXPECT_EQ(messages, std::vector<int>{19});
    EXPECT_EQ(messageTexts.back(), QStringLiteral("Wrong entry Rent"));
    EXPECT_EQ(expenses(), 2);
    EXPECT_EQ(row("BGrid2", 3)[1], QString());
    EXPECT_EQ(label("TotExpBgt"), rightAlign(QStringLiteral("2,975.00"), 12));

    // What the window shows prints.
    PrintCapture printed;
    answerPrintHeader(QStringLiteral("Huge"));
    click("Ptr2");
    ASSERT_EQ(printed.texts.size(), 1U);
    EXPECT_TRUE(printed.texts[0].contains(QStringLiteral("$2,975.00")));

    // A file with the three records is refused, and says why.
    answerSaveQuestion(SaveReply::DontSave);  // the change stored counts as an edit
    answerFile(QStringLiteral("HUGE3.BGT"));
    expectMessage();
    click("FilOpen");
    EXPECT_EQ(messages.back(), 13);
    EXPECT_TRUE(messageTexts.back().endsWith(
        QStringLiteral("could not be read: its totals lie outside the money range")))
        << messageTexts.back().toStdString();
    EXPECT_EQ(expenses(), 2);
}

TEST_F(BudgetWindowFileTest, PrintsTheStatementForTheChosenPeriod) {
    PrintCapture printed;
    const std::vector<QString>& texts = printed.texts;
    expectMessage();
    click("Ptr2");
    EXPECT_EQ(messages, std::vector<int>{1});

    enterSalaryAndRent();
    pick("FreqPeriod", QStringLiteral("     Monthly"));
    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("NAcept")), Qt::LeftButton);
    });
    click("Ptr2");
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(ModalScripts::pending(), 0);  // the header window was asked, and cancelled

    answerPrintHeader(QStringLiteral("Our home"));
    click("Ptr2");
    ASSERT_EQ(texts.size(), 1U);
    const QStringList lines = texts[0].split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral(" Our home")));
    EXPECT_TRUE(lines.contains(QString(31, u' ') + QStringLiteral("BUDGET STATEMENT")));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Salary") + QString(19, u' ') +
                               QStringLiteral("   3,250.00") + QString(5, u' ') +
                               QStringLiteral("   3,250.00")))
        << texts[0].toStdString();
    EXPECT_TRUE(lines.contains(QString(23, u' ') + QStringLiteral("Monthly Net Balance")));
}

// Two copies of the program on one file: the window saves after the other copy did, and is
// asked before it replaces what that copy wrote. No keeps the other's record on disk and
// this window's records in memory; saving over an unchanged file asks nothing.
TEST_F(BudgetWindowFileTest, ASaveOverWhatAnotherCopySavedMeanwhileAsksFirst) {
    write(QStringLiteral("home.bgt"), kSalaryAndRent);
    QString reason;
    ASSERT_TRUE(window->openNamedFile(path(QStringLiteral("home.bgt")), &reason))
        << reason.toStdString();

    // The other window stands for another copy that opened the file anyway; within this
    // copy the two windows share the lock, so nothing is asked.
    PersonalSettings otherSettings;
    RecordingHost otherHost;
    BudgetWindow other(otherSettings, otherHost);
    ASSERT_TRUE(other.openNamedFile(path(QStringLiteral("home.bgt")), &reason));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(other.budget().count(BudgetList::Income), 1);
    questions.clear();
    // The other copy adds a record and saves.
    std::vector<BudgetRecord> expenses = other.budget().records(BudgetList::Expense);
    ASSERT_EQ(expenses.size(), 1U);
    expenses.push_back(expenses[0]);
    expenses[1].number = 2;
    expenses[1].description = QStringLiteral("Car");
    other.budget().setLists(other.budget().records(BudgetList::Income), expenses);
    ASSERT_TRUE(saveBudgetFile(other.budget(), path(QStringLiteral("home.bgt"))).ok);
    const QByteArray othersFile = read(QStringLiteral("home.bgt"));
    ASSERT_TRUE(othersFile.contains("\"Car\""));

    addIncome({"Bonus", "100", "1", "100"});
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        answerFile(QStringLiteral("home.bgt"));
        ModalScripts::push([this, answer](QDialog& dialog) {
            questions.push_back(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text());
            EXPECT_EQ(dialog.focusWidget()->objectName(), QStringLiteral("AllNo"));
            answerYesNo(dialog, answer);
        });
        click("FilSave");
        if (answer == Answer::No) {
            EXPECT_EQ(read(QStringLiteral("home.bgt")), othersFile);
            EXPECT_EQ(incomes(), 2);
            EXPECT_EQ(budgetChanged(), 1);
        }
    }
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_EQ(questions[0], QStringLiteral("home.bgt was changed on disk since it was opened. "
                                           "Replace it with this version?"));
    EXPECT_TRUE(read(QStringLiteral("home.bgt")).contains("\"Bonus\""));
    EXPECT_EQ(budgetChanged(), 0);

    // Now the file is this window's last save: saving again asks nothing.
    answerFile(QStringLiteral("home.bgt"));
    click("FilSave");
    EXPECT_EQ(questions.size(), 2U);
}

// A file whose name is Latin-1, not UTF-8, opens in the window and is saved back under
// its own bytes; its name is shown with a replacement character.
TEST_F(BudgetWindowFileTest, AFileNamedInLatin1OpensAndSavesUnderItsName) {
    const QByteArray bytes = QFile::encodeName(dirPath()) + "/caf\xE9.BGT";
    QFile file;
    const int fd = ::open(bytes.constData(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    file.write(kSalaryAndRent);
    file.close();
    const QString shown = QFile::decodeName(bytes);
    QString reason;
    ASSERT_TRUE(window->openNamedFile(shown, &reason)) << reason.toStdString();
    EXPECT_EQ(incomes(), 1);
    EXPECT_EQ(host.lastFileNames().of(kFileKindBudget), QFile::decodeName("caf\xE9.BGT"));
    EXPECT_TRUE(saveBudgetFile(window->budget(), shown).ok);
    EXPECT_EQ(QDir(dirPath()).entryList(QDir::Files | QDir::Hidden).size(), 0)
        << "no second file beside it";
}

// While the window shows a file, a change another program makes to it is said once, with
// the offer to open it again: No keeps the window as it is, Yes shows the file on disk.
TEST_F(BudgetWindowFileTest, AChangeOnDiskIsSaidOnceAndCanBeOpenedAgain) {
    write(QStringLiteral("home.bgt"), kSalaryAndRent);
    QString reason;
    ASSERT_TRUE(window->openNamedFile(path(QStringLiteral("home.bgt")), &reason));
    const auto changeOnDiskAndAnswer = [this](const QByteArray& bytes, Answer answer) {
        bool asked = false;
        ModalScripts::push([&](QDialog& dialog) {
            asked = true;
            questions.push_back(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text());
            answerYesNo(dialog, answer);
        });
        QTemporaryFile other(dirPath() + QStringLiteral("/XXXXXX"));
        ASSERT_TRUE(other.open());
        other.write(bytes);
        other.close();
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("home.bgt"))));
        ASSERT_TRUE(other.rename(path(QStringLiteral("home.bgt"))));
        other.setAutoRemove(false);
        for (int i = 0; i < 300 && !asked; ++i) QTest::qWait(10);
        EXPECT_TRUE(asked);
    };
    changeOnDiskAndAnswer("0\r\n1\r\n1,\"Car\",100,1,100\r\n", Answer::No);
    EXPECT_EQ(incomes(), 1);
    QTest::qWait(200);  // the same change is not said again
    changeOnDiskAndAnswer("0\r\n2\r\n1,\"Car\",100,1,100\r\n2,\"Gas\",50,1,50\r\n", Answer::Yes);
    EXPECT_EQ(incomes(), 0);
    EXPECT_EQ(expenses(), 2);
    ASSERT_EQ(questions.size(), 2U);
    EXPECT_TRUE(questions[0].startsWith(
        QStringLiteral("home.bgt was changed on disk by another program. Do you wish to open")));
}

// A lock left by a copy that is gone is taken over without a word; one held by a running
// copy asks, and No leaves the window as it was.
TEST_F(BudgetWindowFileTest, AFileOpenInAnotherCopyAsksBeforeItOpens) {
    write(QStringLiteral("home.bgt"), kSalaryAndRent);
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    write(QStringLiteral(".home.bgt.kestrova-lock"),
          QByteArray::number(gone) + "\nkestrova\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    QString reason;
    ASSERT_TRUE(window->openNamedFile(path(QStringLiteral("home.bgt")), &reason));
    EXPECT_EQ(incomes(), 1);
    EXPECT_TRUE(read(QStringLiteral(".home.bgt.kestrova-lock"))
                    .startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));

    // Closed, the window lets go of its lock.
    window.reset();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral(".home.bgt.kestrova-lock"))));

    // A copy that is running holds it: opening asks, No opens nothing.
    const pid_t running = ::fork();
    if (running == 0) {
        ::pause();
        ::_exit(0);
    }
    // Named as the running program is, which the lock's owner must be.
    const QByteArray program =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    write(QStringLiteral(".home.bgt.kestrova-lock"),
          QByteArray::number(running) + '\n' + program + '\n' +
              QSysInfo::machineHostName().toUtf8() + '\n');
    PersonalSettings otherSettings;
    RecordingHost otherHost;
    BudgetWindow other(otherSettings, otherHost);
    answerQuestion(Answer::No);
    EXPECT_TRUE(other.openNamedFile(path(QStringLiteral("home.bgt")), &reason));
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    EXPECT_EQ(other.budget().count(BudgetList::Income), 0);
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], QStringLiteral("home.bgt (process %1 on %2) is open in another copy "
                                           "of Kestrova. Do you wish to open it anyway?")
                                .arg(running)
                                .arg(QSysInfo::machineHostName()));
}
