#include <QDir>
#include <QLabel>
#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "fileanswer.h"
#include "filebytes.h"
#include "filekinds.h"
#include "lockedfolder.h"
#include "networthwindowfixture.h"
#include "printcapture.h"
#include "printjob.h"
#include "safefilewriter.h"
#include "screentexts.h"
#include "testfolder.h"

namespace {

// A statement as a file holds it: Cash 100, Bank 250 and their Sub Total, one Loan.
QByteArray exampleFile() {
    QByteArray text =
        "3,1\r\n\"Cash\",100,\"Loan\",5000\r\n\"Bank\",250,,\r\n\"Sub Total\",350,,\r\n";
    for (int row = 4; row <= 31; ++row) text += ",,,\r\n";
    return text;
}

// The window with a folder of its own for the file window to open in.
class NetWorthFileTest : public NetWorthWindowTest, protected TestFolder {
protected:
    void SetUp() override {
        ASSERT_TRUE(folderIsValid());
        NetWorthWindowTest::SetUp();
    }
    // The next file window gets `name` typed and its first button pressed.
    void answerFile(const QString& name) { answerNextFileWindow(folder(), name); }
    void typeExample() {
        typeRows(assets(), {{"Cash", "100"}, {"Bank", "250"}, {"Sub Total", ""}});
        typeRows(liabilities(), {{"Loan", "5000"}});
    }
};

TEST_F(NetWorthFileTest, SaveNeedsACalculationThenWritesTheStatement) {
    typeExample();
    expectMessage();
    click("SaveNet");
    EXPECT_EQ(messages, std::vector<int>{15});
    calculate();
    answerFile(QStringLiteral("home.nws"));
    click("SaveNet");
    EXPECT_EQ(readAll(path(QStringLiteral("home.nws"))), exampleFile());
    EXPECT_EQ(host.lastFileNames().of(kFileKindNetWorth), "home.nws");
    EXPECT_EQ(netChanged(), 0);
    click("NExit");  // saved: nothing to ask
    EXPECT_EQ(host.exits, 1);
}

// Opened from its folder, through the file window or named from outside (a double-click,
// the command line), the statement is offered there by Save, however the file window was
// used since, and written only there; a name typed without its ending gets it, as typed.
TEST_F(NetWorthFileTest, SaveOffersTheFileInMemoryInItsOwnFolder) {
    writeBytes(path(QStringLiteral("Home.NWS")), exampleFile());
    expectSaveOffersTheFileInMemory(
        path(QStringLiteral("Home.NWS")),
        [this](bool fromOutside) {
            openEitherWay(fromOutside, path(QStringLiteral("Home.NWS")), *window,
                          [this] { click("Loadnet"); });
        },
        [this] { click("SaveNet"); });
    answerFile(QStringLiteral("Ours"));
    click("SaveNet");
    EXPECT_EQ(readAll(path(QStringLiteral("Ours.nws"))), exampleFile());
    EXPECT_EQ(host.lastFileNames().of(kFileKindNetWorth), QStringLiteral("Ours.nws"));
    EXPECT_TRUE(host.title.endsWith(QStringLiteral(" - Ours.nws"))) << host.title.toStdString();
}

TEST_F(NetWorthFileTest, AFailedSaveNamesTheFileAndTheReasonAndKeepsTheOldFile) {
    writeBytes(path(QStringLiteral("home.nws")), "old");
    typeExample();
    calculate();
    {
        const WriteFaultInjection full(WriteStep::Write, ENOSPC);
        answerFile(QStringLiteral("home.nws"));
        ModalScripts::push([](QDialog& dialog) { answerYesNo(dialog, Answer::Yes); });  // replace
        expectMessage();
        click("SaveNet");
    }
    // The name is not the fault: the file, then the system's reason.
    EXPECT_EQ(messages, std::vector<int>{40});
    ASSERT_EQ(messageTexts.size(), 1U);
    EXPECT_EQ(messageTexts[0], QDir::toNativeSeparators(path(QStringLiteral("home.nws"))) +
                                   " could not be saved.\nNo space left on device");
    EXPECT_EQ(readAll(path(QStringLiteral("home.nws"))), "old");
    EXPECT_EQ(netChanged(), 1);  // still unsaved
    EXPECT_TRUE(host.lastFileNames().of(kFileKindNetWorth).isEmpty());
}

// Every way a save can fail keeps the old file, the statement on screen and its unsaved
// state, and names the file and the system's reason under it.
TEST_F(NetWorthFileTest, EveryWayASaveFailsKeepsTheOldFileAndTheStatement) {
    writeBytes(path(QStringLiteral("home.nws")), "old");
    // A target that is not a regular file; a folder's name would open the folder instead.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("null.nws"))));
    typeExample();
    calculate();
    const auto shown = [this] {
        QStringList texts;
        for (Grid* grid : {assets(), liabilities()}) {
            for (int row = 1; row <= 6; ++row) texts << grid->text(row, 0) << grid->text(row, 1);
        }
        return texts << label("Net");
    };
    const QStringList before = shown();
    ASSERT_EQ(netChanged(), 1);  // typed and calculated

    const struct {
        const char* what;
        const char* file;
        std::optional<WriteStep> step;
        int error;
        QStringList reasons;  // the second line ends with one of them
    } cases[] = {
        {"a write failing midway", "home.nws", WriteStep::Write, EIO, {"Input/output error"}},
        {"a failing sync", "home.nws", WriteStep::Sync, EIO, {"Input/output error"}},
        {"a failing close", "home.nws", WriteStep::Flush, EDQUOT, {"Disk quota exceeded"}},
        {"a read-only disk", "home.nws", WriteStep::Rename, EROFS, {"Read-only file system"}},
        {"a device as target", "null.nws", std::nullopt, 0, {"Not a regular file"}},
        {"a folder that cannot be written",
         "home.nws",
         std::nullopt,
         0,
         {"Operation not permitted", "Permission denied"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        messageTexts.clear();
        {
            std::unique_ptr<WriteFaultInjection> fault;
            if (c.step) fault = std::make_unique<WriteFaultInjection>(*c.step, c.error);
            std::unique_ptr<LockedFolder> lock;
            if (!c.step && QByteArrayView(c.file) == "home.nws") {
                lock = std::make_unique<LockedFolder>(dirPath());
                ASSERT_TRUE(lock->locked()) << "the folder could not be made read-only";
            }
            answerFile(QString::fromLatin1(c.file));
            if (QByteArrayView(c.file) == "home.nws") {
                ModalScripts::push([](QDialog& dialog) { answerYesNo(dialog, Answer::Yes); });
            }
            expectMessage();
            click("SaveNet");
        }
        ASSERT_EQ(messages, std::vector<int>{40});
        const QStringList lines = messageTexts.back().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << messageTexts.back().toStdString();
        EXPECT_EQ(lines[0], QDir::toNativeSeparators(path(QString::fromLatin1(c.file))) +
                                " could not be saved.");
        EXPECT_TRUE(c.reasons.contains(lines[1])) << lines[1].toStdString();
        EXPECT_EQ(readAll(path(QStringLiteral("home.nws"))), "old");
        EXPECT_EQ(QDir(dirPath()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{QStringLiteral("home.nws"), QStringLiteral("null.nws")}));
        EXPECT_EQ(netChanged(), 1);
        EXPECT_TRUE(host.lastFileNames().of(kFileKindNetWorth).isEmpty());
        EXPECT_EQ(shown(), before);
    }
}

TEST_F(NetWorthFileTest, OpenShowsTheCalculatedFile) {
    QByteArray stale = exampleFile();
    stale.replace("\"Sub Total\",350", "\"Sub Total\",1");  // sums are worked out again
    writeBytes(path(QStringLiteral("stale.nws")), stale);
    answerFile(QStringLiteral("stale.nws"));
    click("Loadnet");
    EXPECT_EQ(assets()->text(3, 1), "350.00");
    EXPECT_EQ(assets()->text(6, 0), "Total Assets");
    EXPECT_EQ(assets()->text(6, 1), "$350.00");
    EXPECT_EQ(liabilities()->text(1, 0), "Loan");
    EXPECT_EQ(label("Net"), "$-4,650.00");
    EXPECT_EQ(host.lastFileNames().of(kFileKindNetWorth), "stale.nws");
}

TEST_F(NetWorthFileTest, AFileNamedOnTheCommandLineOpensAsOpenWould) {
    writeBytes(path(QStringLiteral("home.NWS")), exampleFile());
    writeBytes(path(QStringLiteral("bad.NWS")), "3,1\r\n");
    QString reason;
    EXPECT_FALSE(window->openNamedFile(path(QStringLiteral("bad.NWS")), &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(assets()->text(3, 0), "Total Assets");  // unchanged
    ASSERT_TRUE(window->openNamedFile(path(QStringLiteral("home.NWS")), &reason));
    EXPECT_EQ(assets()->text(3, 1), "350.00");
    EXPECT_EQ(host.lastFileNames().of(kFileKindNetWorth), "home.NWS");
    clickCell(assets(), 6, 0);
    QTest::keyClick(assets(), Qt::Key_Delete);  // only the total's text goes
    EXPECT_EQ(assets()->text(6, 0), "");
    EXPECT_TRUE(shown("NetInfo"));
    click("NExit");  // as it was read: nothing to ask
    EXPECT_EQ(host.exits, 1);
}

TEST_F(NetWorthFileTest, AFailedOpenKeepsTheStatementInMemory) {
    writeBytes(path(QStringLiteral("short.nws")), "1,0\r\n\"Cash\",1,,\r\n");
    QByteArray text = exampleFile();
    writeBytes(path(QStringLiteral("text.nws")), text.replace(",250,", ",\"250\","));
    typeExample();
    calculate();
    host.lastFileNames().of(kFileKindNetWorth) = QStringLiteral("mine.nws");
    const NetWorthStatement before = window->statement();
    const QStringList shown = screenTexts(*window);
    for (const char* name : {"short.nws", "text.nws"}) {
        answerQuestion3(SaveReply::DontSave);
        answerFile(QString::fromLatin1(name));
        expectMessage();
        click("Loadnet");
    }
    EXPECT_EQ(messages, (std::vector<int>{13, 13}));
    EXPECT_TRUE(messageTexts[0].startsWith("File not found or wrong format."));
    EXPECT_EQ(window->statement(), before);
    EXPECT_EQ(assets()->text(1, 0), "Cash");
    EXPECT_EQ(host.lastFileNames().of(kFileKindNetWorth), "mine.nws");
    EXPECT_EQ(screenTexts(*window), shown);
}

TEST_F(NetWorthFileTest, OpenAsksBeforeAnUnsavedStatementGoes) {
    writeBytes(path(QStringLiteral("home.nws")), exampleFile());
    typeAt(assets(), 1, 0, QStringLiteral("Typed"));
    answerQuestion3(SaveReply::Cancel);  // stays: no file window
    click("Loadnet");
    EXPECT_EQ(window->statement().assets.row(1).name, "Typed");
    answerQuestion3(SaveReply::DontSave);
    answerFile(QStringLiteral("home.nws"));
    click("Loadnet");
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(assets()->text(1, 0), "Cash");
}

TEST_F(NetWorthFileTest, AFileJustOpenedIsUnchangedUntilEdited) {
    writeBytes(path(QStringLiteral("NetSampl.NWS")), exampleFile());
    typeExample();
    calculate();
    ASSERT_EQ(netChanged(), 1);
    answerQuestion3(SaveReply::DontSave);  // the calculated statement is thrown away
    answerFile(QStringLiteral("NetSampl.NWS"));
    click("Loadnet");
    ASSERT_EQ(assets()->text(1, 0), "Cash");
    EXPECT_EQ(host.title, QStringLiteral("Net Worth Statement - NetSampl.NWS"));
    EXPECT_EQ(netChanged(), 0);
    // Calculating what was read changes nothing, nor does To Printer, which calculates.
    calculate();
    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("NAcept")), Qt::LeftButton);
    });
    click("NPrinter");
    EXPECT_EQ(host.title, QStringLiteral("Net Worth Statement - NetSampl.NWS"));
    // An edit does; leaving then asks.
    typeAt(assets(), 1, 1, QStringLiteral("5"));
    EXPECT_EQ(host.title, QStringLiteral("Net Worth Statement - NetSampl.NWS*"));
    answerQuestion3(SaveReply::Cancel);
    click("NExit");
    EXPECT_EQ(host.exits, 0);
    EXPECT_EQ(questions, 2);
}

// Print jobs go into text printers whose texts the test keeps.
class NetWorthPrintTest : public NetWorthWindowTest, protected PrintCapture {};

TEST_F(NetWorthPrintTest, ToPrinterCalculatesFirstSoThePrintoutAddsUp) {
    typeRows(assets(), {{"Cash", "100"}, {"Car", "18500"}, {"Sub Total", ""}});
    calculate();
    // A counted row edited and a new row typed, then To Printer without Calculate.
    typeAt(assets(), 2, 1, QStringLiteral("20000"));
    typeAt(assets(), 4, 0, QStringLiteral("Boat"));
    typeAt(assets(), 4, 1, QStringLiteral("500"));
    ASSERT_TRUE(shown("NetInfo"));
    answerPrintHeader(QStringLiteral("Spring"));
    click("NPrinter");
    ASSERT_EQ(jobNames, std::vector<QString>{"Net Worth Statement"});
    ASSERT_EQ(texts.size(), 1U);
    const QStringList lines = texts[0].split(u'\n');
    EXPECT_EQ(lines[2], " Spring");
    EXPECT_EQ(lines[4].trimmed(), "NET WORTH STATEMENT");
    EXPECT_EQ(lines[10].simplified(), "Cash 100.00");
    EXPECT_EQ(lines[11].simplified(), "Car 20,000.00");
    EXPECT_EQ(lines[12].simplified(), "Sub Total 20,100.00");
    EXPECT_EQ(lines[13].simplified(), "Boat 500.00");
    EXPECT_EQ(lines[14], "");
    EXPECT_TRUE(texts[0].simplified().contains("Total Assets $20,600.00"));
    EXPECT_TRUE(texts[0].contains("Net Worth =     $20,600.00"));
    // The window shows what was printed, as after Calculate.
    EXPECT_FALSE(shown("NetInfo"));
    EXPECT_EQ(assets()->text(3, 1).trimmed(), "20,100.00");
    EXPECT_EQ(assets()->text(7, 0), "Total Assets");
    EXPECT_EQ(assets()->text(7, 1).trimmed(), "$20,600.00");
    EXPECT_EQ(find<QLabel>("Net")->text(), "$20,600.00");
    EXPECT_EQ(netChanged(), 1);
}

TEST_F(NetWorthPrintTest, EmptySheetsPrintAndACancelledHeaderPrintsNothing) {
    // Pressing NAcept in the header dialog cancels the job: no printer is opened.
    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("NAcept")), Qt::LeftButton);
    });
    click("NPrinter");
    EXPECT_TRUE(jobNames.empty());
    // An empty header is not a cancel; the statement prints without one.
    answerPrintHeader(QString());
    click("NPrinter");  // nothing calculated, nothing typed: still a statement
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_TRUE(texts[0].contains("Total Assets"));
    // A zero amount prints as .00, with no digit before the point.
    EXPECT_TRUE(texts[0].contains("Net Worth =           $.00"));
}

}  // namespace
