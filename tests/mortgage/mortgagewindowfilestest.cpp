#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "besideprogram.h"
#include "fileanswer.h"
#include "filebytes.h"
#include "lockedfolder.h"
#include "mdicontainer.h"
#include "mortgagewindowfixture.h"
#include "printcapture.h"
#include "printjob.h"
#include "safefilewriter.h"
#include "savechangesanswer.h"
#include "savefaults.h"
#include "screentexts.h"
#include "settingsfile.h"
#include "showncontainer.h"
#include "testfolder.h"
#include "textprinter.h"
#include "yesnoanswer.h"

namespace {

// Print jobs go into text printers whose texts the test keeps.
class WindowPrintTest : public MortgageWindowTest, protected PrintCapture {
protected:
    void answerHeader(const QString& header) { answerPrintHeader(header); }
};

TEST_F(WindowPrintTest, PrintingNeedsACalculation) {
    open(1);
    // Queued before the click, because the message appears while the click is still running.
    expectMessage();
    click("MPrinter");
    EXPECT_EQ(messages, std::vector<int>{1});
    calculate();
    typeInto(box("InPrincipal"), u"5"_qs);  // any change blanks the results
    expectMessage();
    click("MPrinter");
    EXPECT_EQ(messages, (std::vector<int>{1, 1}));
    EXPECT_TRUE(jobNames.empty());
}

TEST_F(WindowPrintTest, CancelledHeaderPrintsNothing) {
    open(1);
    calculate();
    ModalScripts::push([](QDialog& dialog) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("NAcept")), Qt::LeftButton);
    });
    click("MPrinter");
    EXPECT_EQ(ModalScripts::pending(), 0);  // the header window was asked, and cancelled
    EXPECT_TRUE(jobNames.empty());
}

TEST_F(WindowPrintTest, PrintsTheShownScheduleWithItsHeader) {
    open(2);
    // Option1 shows every payment instead of yearly totals, which is why the "No. Year" heading is
    // expected below.
    find<QRadioButton>("Option1")->click();
    calculate();
    answerHeader(u"Car loan"_qs);
    click("MPrinter");
    ASSERT_EQ(jobNames, std::vector<QString>{u"Personal Loan Table"_qs});
    // One job gives one text. The ASSERT keeps front() from being called on an empty list.
    ASSERT_EQ(texts.size(), 1U);
    const QString& out = texts.front();
    EXPECT_TRUE(out.contains(u" Car loan"_qs));
    EXPECT_TRUE(out.contains(u" Personal Loan Table"_qs));
    EXPECT_TRUE(out.contains(
        u"No. Year     Payment     Payment       Balance      Interest      Principal"_qs));
    EXPECT_TRUE(out.contains(u"Total:"_qs));
    EXPECT_TRUE(out.contains(u"Monthly"_qs));
}

// The window with a folder of its own for the file window to open in.
class WindowFileTest : public MortgageWindowTest, protected TestFolder {
protected:
    void SetUp() override { ASSERT_TRUE(folderIsValid()); }
    // The next file window gets `name` typed and its first button ("&Save" or "&Open") pressed;
    // an empty name cancels it.
    void answerFile(const QString& name) {
        answered = QFileInfo(name).fileName();
        answerNextFileWindow(folder(), name);
    }
    // The next dialog is the question before a file is replaced, which names the file
    // answered last; it is answered.
    void answerReplace(Answer answer) {
        ModalScripts::push([this, answer](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), u"AllYesNo"_qs);
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                      answered + u" file is already on Disk. Do you wish to replace it?"_qs);
            // Enter would keep the other file.
            EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget*>(QStringLiteral("AllNo")));
            answerYesNo(dialog, answer);
        });
    }
    // Saves or opens `name`; with `message`, the message window that follows is expected.
    void saveAs(const QString& name, bool message = false) {
        answerFile(name);
        if (message) expectMessage();
        click("MSaveFile");
    }
    void openFile(const QString& name, bool message = false) {
        answerFile(name);
        if (message) expectMessage();
        click("MLoadFile");
    }

    QString answered;  // the name the last file window was answered with
};

TEST_F(WindowFileTest, DefaultMortgageSavesAsOneLine) {
    open(1);
    calculate();
    saveAs(u"house.umd"_qs);
    EXPECT_EQ(read(u"house.umd"_qs),
              QByteArray("100000,10.125,25,\"      Monthly\",\"      Monthly\",\"1/31/2027\","
                         "0,1,1,0,0,1,365,\"O\",0\r\n"));
    EXPECT_EQ(host.lastFileNames().of(kFileKindMortgage), u"house.umd"_qs);
    EXPECT_EQ(window->plan().schedule().graphPoints, 25);  // the results stay shown
}

TEST_F(WindowFileTest, SavingNeedsACalculation) {
    open(1);
    expectMessage();
    click("MSaveFile");
    calculate();
    // Choosing another frequency makes the calculated results out of date, so saving is refused
    // again until the next calculation.
    pick("FreqPmt", 1);
    expectMessage();
    click("MSaveFile");
    EXPECT_EQ(messages, (std::vector<int>{15, 15}));
    EXPECT_TRUE(QDir(dirPath()).entryList(QDir::Files).isEmpty());
}

TEST_F(WindowFileTest, CancelledOrRefusedSavesKeepTheRememberedName) {
    open(2);
    calculate();
    saveAs(u"car.uld"_qs);
    ASSERT_EQ(host.lastFileNames().of(kFileKindLoan), u"car.uld"_qs);
    answerFile(QString());  // cancelled
    click("MSaveFile");
    EXPECT_EQ(host.lastFileNames().of(kFileKindLoan), u"car.uld"_qs);

    saveAs(u"*.uld"_qs, true);  // the file window hands a pattern back
    ASSERT_TRUE(QFile::link(u"/dev/null"_qs, path(u"null.uld"_qs)));  // not a file to replace
    saveAs(u"null.uld"_qs, true);
    EXPECT_EQ(messages, (std::vector<int>{38, 40}));
    EXPECT_EQ(host.lastFileNames().of(kFileKindLoan), u"car.uld"_qs);
}

// Every way a save can fail keeps the old file, the window's data and its remembered
// name, and says why under the catalogue's message.
TEST_F(WindowFileTest, FailedSavesKeepTheOldFileAndSayWhy) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<WriteFaultInjection>()> fault;
        const char* reason;
    };
    const auto failing = [](WriteStep step, int error) {
        return [step, error] { return std::make_unique<WriteFaultInjection>(step, error); };
    };
    const Case cases[] = {
        {"full disk", failing(WriteStep::Write, ENOSPC), "No space left on device"},
        {"sync", failing(WriteStep::Sync, EIO), "Input/output error"},
        {"flush", failing(WriteStep::Flush, EDQUOT), "Disk quota exceeded"},
        {"read-only disk", failing(WriteStep::Rename, EROFS), "Read-only file system"},
    };
    open(1);
    calculate();
    const QString payment = text("InMonthPI");
    write(u"house.umd"_qs, "old contents");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            const auto fault = c.fault();
            answerFile(u"house.umd"_qs);
            answerReplace(Answer::Yes);
            expectMessage();
            click("MSaveFile");
        }
        // The name is not the fault: the file, then the system's reason.
        EXPECT_EQ(messages.back(), 40);
        EXPECT_EQ(messageTexts.back(), QDir::toNativeSeparators(path(u"house.umd"_qs)) +
                                           u" could not be saved.\n"_qs + QLatin1String(c.reason));
        EXPECT_EQ(read(u"house.umd"_qs), QByteArray("old contents"));
        EXPECT_EQ(QDir(dirPath()).entryList(QDir::Files | QDir::Hidden), QStringList{"house.umd"});
        EXPECT_EQ(host.lastFileNames().of(kFileKindMortgage), QString());
        EXPECT_EQ(window->plan().schedule().graphPoints, 25);
        EXPECT_EQ(text("InMonthPI"), payment);
    }

    // A folder that cannot be written, for real.
    {
        LockedFolder lock(dirPath());
        ASSERT_TRUE(lock.locked()) << "the folder could not be made read-only";
        answerFile(u"house.umd"_qs);
        answerReplace(Answer::Yes);
        expectMessage();
        click("MSaveFile");
    }
    EXPECT_EQ(messages.size(), std::size(cases) + 1);
    EXPECT_TRUE(messageTexts.back().endsWith(u"Operation not permitted"_qs) ||
                messageTexts.back().endsWith(u"Permission denied"_qs))
        << messageTexts.back().toStdString();
    EXPECT_EQ(read(u"house.umd"_qs), QByteArray("old contents"));
}

// Every way a save can fail, for the mortgage and the loan alike: the message with the
// file and the reason, the old file byte for byte, no file left over, and the window's
// figures, remembered name and unsaved work as they were.
TEST_F(WindowFileTest, EverySaveFaultKeepsTheOldFileAndTheUnsavedWork) {
    const struct {
        int mode;
        const char* file;
        const char* directory;
    } planners[] = {{1, "house.umd", "taken.umd"}, {2, "car.uld", "taken.uld"}};
    for (const auto& p : planners) {
        const QString file = QString::fromLatin1(p.file);
        const QString directory = QString::fromLatin1(p.directory);
        open(p.mode);
        typeInto(box("InPrincipal"), u"150000"_qs);
        calculate();
        ASSERT_TRUE(host.title.endsWith(u'*')) << host.title.toStdString();  // unsaved work
        const QString payment = text("InMonthPI");
        const QString title = host.title;
        write(file, "old contents");
        ASSERT_TRUE(QDir(dirPath()).mkdir(directory));
        for (const SaveFault& fault : saveFaults()) {
            SCOPED_TRACE(std::string(p.file) + ": " + fault.what);
            messages.clear();
            messageTexts.clear();
            const QString target = fault.atDirectory() ? directory : file;
            bool enteredFolder = false;
            {
                const ArrangedSaveFault arranged(fault, dirPath());
                ASSERT_TRUE(arranged.ready()) << "the folder could not be made read-only";
                if (fault.atDirectory()) {
                    // The file window goes into a folder named as the target: nothing to save.
                    setLastChosenFolder(folder());
                    ModalScripts::push([&](QDialog& dialog) {
                        answerFileWindow(dialog, target);
                        enteredFolder = dialog.isVisible() &&
                                        static_cast<QFileDialog&>(dialog).directory().path() ==
                                            QDir(path(target)).path();
                    });
                } else {
                    answerFile(target);
                    answerReplace(Answer::Yes);
                    expectMessage();
                }
                click("MSaveFile");
            }
            if (fault.atDirectory()) {
                EXPECT_TRUE(enteredFolder);
                EXPECT_TRUE(messages.empty());
            } else {
                ASSERT_EQ(messages, std::vector<int>{40});
                const QStringList lines = messageTexts.back().split(u'\n');
                ASSERT_EQ(lines.size(), 2) << messageTexts.back().toStdString();
                EXPECT_EQ(lines[0],
                          QDir::toNativeSeparators(path(target)) + u" could not be saved."_qs);
                EXPECT_TRUE(fault.isReason(lines[1])) << lines[1].toStdString();
            }
            EXPECT_EQ(read(file), QByteArray("old contents"));
            EXPECT_EQ(folderEntries(dirPath()), (QStringList{file, directory}));
            EXPECT_EQ(p.mode == 1 ? host.lastFileNames().of(kFileKindMortgage)
                                  : host.lastFileNames().of(kFileKindLoan),
                      QString());
            EXPECT_EQ(text("InMonthPI"), payment);
            EXPECT_EQ(host.title, title);  // still marked unsaved
        }
        ASSERT_TRUE(QFile::remove(path(file)));
        ASSERT_TRUE(QDir(dirPath()).rmdir(directory));
    }
}

TEST_F(WindowFileTest, ADirectoryOrADeviceIsNotReplaced) {
    open(2);
    calculate();
    ASSERT_TRUE(QDir(dirPath()).mkdir(u"taken.uld"_qs));
    ASSERT_TRUE(QFile::link(u"/dev/null"_qs, path(u"null.uld"_qs)));
    // A folder's name goes into the folder; the file window stays open.
    bool entered = false;
    setLastChosenFolder(folder());
    ModalScripts::push([&](QDialog& dialog) {
        answerFileWindow(dialog, u"taken.uld"_qs);
        entered = dialog.isVisible() && static_cast<QFileDialog&>(dialog).directory().path() ==
                                            QDir(path(u"taken.uld"_qs)).path();
    });
    click("MSaveFile");
    EXPECT_TRUE(entered);
    saveAs(u"null.uld"_qs, true);  // asks nothing: only a regular file is offered to replace
    EXPECT_EQ(messages, (std::vector<int>{40}));
    EXPECT_TRUE(messageTexts[0].endsWith(u"null.uld could not be saved.\nNot a regular file"_qs));
    EXPECT_TRUE(QFileInfo(path(u"taken.uld"_qs)).isDir());
    EXPECT_TRUE(QFileInfo(path(u"null.uld"_qs)).isSymLink());
}

TEST_F(WindowFileTest, ReplacingAnotherFileIsAskedFirst) {
    open(1);
    calculate();
    write(u"other.umd"_qs, "someone else's");

    // No, and closing the question, go back to the file window; cancelling it saves nothing.
    answerFile(u"other.umd"_qs);
    answerReplace(Answer::No);
    ModalScripts::push([this](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), u"FileDir"_qs);
        EXPECT_EQ(fileNameBox(dialog)->text(), u"other.umd"_qs);
        answerFileWindow(dialog, u"other.umd"_qs);
    });
    answerReplace(Answer::Close);
    ModalScripts::push([](QDialog& dialog) { dialog.reject(); });
    click("MSaveFile");
    EXPECT_EQ(read(u"other.umd"_qs), QByteArray("someone else's"));
    EXPECT_EQ(host.lastFileNames().of(kFileKindMortgage), QString());

    // Yes replaces it, and the file is then this window's own: saving again asks nothing.
    answerFile(u"other.umd"_qs);
    answerReplace(Answer::Yes);
    click("MSaveFile");
    EXPECT_TRUE(read(u"other.umd"_qs).startsWith("100000,10.125,25,"));
    EXPECT_EQ(host.lastFileNames().of(kFileKindMortgage), u"other.umd"_qs);
    saveAs(u"other.umd"_qs);
    EXPECT_TRUE(read(u"other.umd"_qs).startsWith("100000,10.125,25,"));
    // Unless someone else changed it since: then the save asks, and No keeps their version.
    write(u"other.umd"_qs, "changed meanwhile");
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        answerFile(u"other.umd"_qs);
        ModalScripts::push([this, answer](QDialog& dialog) {
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                      u"other.umd was changed on disk since it was opened. Replace it with this "
                      "version?"_qs);
            EXPECT_EQ(dialog.focusWidget()->objectName(), u"AllNo"_qs);
            answerYesNo(dialog, answer);
        });
        click("MSaveFile");
        EXPECT_EQ(read(u"other.umd"_qs).startsWith("100000,10.125,25,"), answer == Answer::Yes);
    }

    // A file this window opened is its own too.
    open(1);
    openFile(u"other.umd"_qs);
    saveAs(u"other.umd"_qs);
    EXPECT_TRUE(messages.empty());
}

// Opened from its folder, through the file window or named from outside (a double-click,
// the command line), the mortgage or loan is offered there by Save, however the file
// window was used since, and written only there; a name typed without its ending gets it,
// as typed.
TEST_F(WindowFileTest, SaveOffersTheFileInMemoryInItsOwnFolder) {
    const struct {
        int mode;
        const char* file;
        const char* typed;
        const char* stored;
    } planners[] = {{1, "House.UMD", "MyHouse", "MyHouse.umd"},
                    {2, "Car.ULD", "MyCar", "MyCar.uld"}};
    for (const auto& p : planners) {
        const QString file = QString::fromLatin1(p.file);
        open(p.mode);
        calculate();
        saveAs(file);
        const QByteArray saved = read(file);
        expectSaveOffersTheFileInMemory(
            path(file),
            [&](bool fromOutside) {
                open(p.mode);  // a new visit: only the file tells where the work came from
                openEitherWay(fromOutside, path(file), *window, [this] { click("MLoadFile"); });
            },
            [this] { click("MSaveFile"); });
        saveAs(QString::fromLatin1(p.typed));
        const QString stored = QString::fromLatin1(p.stored);
        EXPECT_EQ(read(stored), saved);
        EXPECT_EQ(p.mode == 1 ? host.lastFileNames().of(kFileKindMortgage)
                              : host.lastFileNames().of(kFileKindLoan),
                  stored);
        EXPECT_TRUE(host.title.endsWith(u" - "_qs + stored)) << host.title.toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowFileTest, LoanInEveryPaymentModeWithDatesComesBack) {
    open(2);
    typeInto(box("InTermText"), u"50"_qs);
    leaveTo("InPrincipal");
    find<QRadioButton>("Option1")->click();
    ModalScripts::push([](QDialog& dialog) { dialog.accept(); });
    click("MDateNumber");
    pick("FreqPmt", 4);
    setAdditionalPayments(4, 2, Money::fromInt(500));
    window->plan().setDaysChoice(3);
    calculate();
    const QString lastDate = cell(window->plan().schedule().graphPoints - 1, 0);
    const QString payment = text("InMonthPI");
    saveAs(u"car.uld"_qs);
    EXPECT_TRUE(
        read(u"car.uld"_qs).startsWith("20000,10.125,4.1667,\"      Monthly\",\" Biweekly(Acc)\""));

    open(2);  // a new visit starts from the defaults
    EXPECT_EQ(text("InTerm"), u"            48"_qs);
    openFile(u"car.uld"_qs);
    EXPECT_EQ(text("InTerm"), u"              50"_qs);
    EXPECT_EQ(text("FreqPmt"), u" Biweekly(Acc)"_qs);
    EXPECT_TRUE(find<QRadioButton>("Option1")->isChecked());
    EXPECT_EQ((window->plan().everyPayment() ? 2 : 1), 2);
    EXPECT_EQ(text("MDateNumber"), u"&View Payment No."_qs);
    EXPECT_EQ(window->plan().daysChoice(), 3);
    EXPECT_EQ(window->plan().additionalCount(), 1);
    EXPECT_EQ(window->plan().additionalPayments().at(2, 2), Money::fromInt(500));
    EXPECT_GT(window->plan().schedule().graphPoints, 0);  // recalculated
    EXPECT_EQ(text("InMonthPI"), payment);
    EXPECT_EQ(text("InDays"), u"363"_qs);
    EXPECT_EQ(cell(1, 0), u"1/31/2027"_qs);
    EXPECT_EQ(cell(window->plan().schedule().graphPoints - 1, 0), lastDate);
    EXPECT_EQ(host.lastFileNames().of(kFileKindLoan), u"car.uld"_qs);
}

TEST_F(WindowFileTest, DaysChoiceFourOpensWith365AndAQuarter) {
    open(1);
    write(u"quarter.umd"_qs,
          "100000,10.125,25,\"      Monthly\",\"      1 Week\",\"1/31/2027\","
          "0,4,1,0,0,1,365.25,\"O\",0\r\n");
    openFile(u"quarter.umd"_qs);
    EXPECT_EQ(window->plan().daysChoice(), 0);
    EXPECT_EQ(window->plan().days().daysInYear, 365.25F);
    EXPECT_EQ(text("InDays"), u"365.25"_qs);
}

TEST_F(WindowFileTest, FilesOfTheWrongFormatChangeNothing) {
    struct File {
        const char* name;
        QByteArray bytes;
        const char* fault;  // what the message's second line names
    };
    const File files[] = {
        {"few.umd", "100000,10.125,25,\"      Monthly\"\r\n", "line 1 has 4 fields, not 15"},
        {"many.umd",
         "100000,10.125,25,\"      Monthly\",\"      Monthly\",\"1/31/2027\","
         "0,1,1,46,0,1,365,\"O\",0\r\n",
         "line 1: the number of additional payment lines is not 0 to 45"},
        {"short.umd",
         "150000,9,20,\"      Monthly\",\"      Monthly\",\"1/31/2027\","
         "0,1,2,3,1,1,365,\"O\",0\r\n1,0\r\n2,100\r\n",
         "line 4 is missing: line 1 announces 3 additional payment lines"},
        {"junk.umd", QByteArray("\x00\x01\xff\xfe binary", 12), "the file is not text"},
        {"list.umd",
         "150000,9,20,\"Weekly\",\"      Monthly\",\"1/31/2027\","
         "0,1,2,0,0,1,365,\"O\",0\r\n",
         "line 1: the compounding is not one of its list"},
    };
    open(1);
    find<QRadioButton>("Option1")->click();
    calculate();
    const QStringList shown = screenTexts(*window);
    for (const auto& [name, bytes, fault] : files) {
        write(QString::fromLatin1(name), bytes);
        host.lastFileNames().of(kFileKindMortgage) = u"before.umd"_qs;
        messages.clear();
        messageTexts.clear();
        openFile(QString::fromLatin1(name), true);
        EXPECT_EQ(messages, std::vector<int>{13}) << name;
        // The catalogue's text, then the file and the first fault found in it.
        EXPECT_EQ(messageTexts,
                  std::vector<QString>{u"File not found or wrong format. Check Filename and/or "
                                       "Directory.\n"_qs +
                                       QDir::toNativeSeparators(path(QString::fromLatin1(name))) +
                                       u" could not be read: "_qs + QString::fromLatin1(fault)})
            << name;
        EXPECT_EQ(window->plan().principal().toFixed4(), u"100000.0000"_qs) << name;
        EXPECT_EQ(window->plan().termYears().toFixed4(), u"25.0000"_qs) << name;
        EXPECT_EQ(text("InPrincipal"), u"   $100,000.00"_qs) << name;
        EXPECT_EQ((window->plan().everyPayment() ? 2 : 1), 2) << name;
        EXPECT_EQ(window->plan().schedule().graphPoints, 301) << name;  // the results stay
        // The default mortgage's worked figures (amortizationtest.cpp).
        EXPECT_EQ(text("InMonthPI"), u"     $917.53"_qs) << name;
        EXPECT_EQ(text("AllPayments"), u" $275,258.20"_qs) << name;
        EXPECT_EQ(cell(300, 0), u" 300      25"_qs) << name;
        EXPECT_EQ(host.lastFileNames().of(kFileKindMortgage), QString()) << name;
        EXPECT_EQ(screenTexts(*window), shown) << name;
    }
}

}  // namespace

namespace {

TEST_F(WindowFileTest, AFileNamedFromOutsideOpensAsIfChosenWithOpen) {
    const QString sample = besideProgram("Sample.ULD");
    open(2);
    QString reason;
    ASSERT_TRUE(window->openNamedFile(sample, &reason)) << reason.toStdString();
    EXPECT_EQ(text("InPrincipal").trimmed(), u"$28,000.00"_qs);
    EXPECT_EQ(text("InTerm").trimmed(), u"48"_qs);
    EXPECT_EQ(window->plan().schedule().graphPoints,
              49);  // calculated: 48 payments and the heading row
    EXPECT_EQ(host.lastFileNames().of(kFileKindLoan), u"Sample.ULD"_qs);
    // The next file window opens in the file's folder.
    EXPECT_EQ(lastChosenFolder(),
              QDir::toNativeSeparators(QFileInfo(sample).absolutePath()) + QDir::separator());

    // A file the window cannot show changes nothing and shows nothing: the caller says why.
    write(u"few.uld"_qs, "28000,7.9,4\r\n");
    ASSERT_TRUE(
        QFile::copy(QFileInfo(sample).dir().filePath(u"Sample.UMD"_qs), path(u"house.uld"_qs)));
    const std::pair<const char*, const char*> refused[] = {
        {"few.uld", "line 1 has 3 fields, not 15"},
        {"house.uld", "the file holds a mortgage"},
        {"missing.uld", "the file does not exist"},
    };
    for (const auto& [name, fault] : refused) {
        EXPECT_FALSE(window->openNamedFile(path(QString::fromLatin1(name)), &reason)) << name;
        EXPECT_EQ(reason, QString::fromLatin1(fault)) << name;
        EXPECT_EQ(text("InPrincipal").trimmed(), u"$28,000.00"_qs) << name;
        EXPECT_EQ(window->plan().schedule().graphPoints, 49) << name;
        EXPECT_EQ(host.lastFileNames().of(kFileKindLoan), u"Sample.ULD"_qs) << name;
    }
}

}  // namespace

namespace {

// The ways out of the window that ask about unsaved work.
enum class WayOut { Exit, Close, Open };

class UnsavedWork : public WindowFileTest {
protected:
    // Leaves by `way`; a question 3, when `asked`, is answered with `answer` and its text
    // kept. True when the window let the work go.
    bool leave(WayOut way, bool asked, SaveReply answer = SaveReply::DontSave) {
        question.clear();
        if (asked) {
            ModalScripts::push([this, answer](QDialog& dialog) {
                question = dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text();
                answerSaveChanges(dialog, answer);
            });
        }
        const int exits = host.exits;
        switch (way) {
            case WayOut::Exit:
                click("MExit");
                return host.exits > exits;
            case WayOut::Close:
                return window->close();
            case WayOut::Open: {
                bool dialogShown = false;
                if (!asked || answer == SaveReply::DontSave) {
                    ModalScripts::push([&dialogShown](QDialog& dialog) {
                        dialogShown = dialog.objectName() == u"FileDir"_qs;
                    });
                }
                click("MLoadFile");
                return dialogShown;
            }
        }
        return false;
    }
    static QString questionFor(const QString& name) {
        return name + u" has changes that are not saved. Save them before leaving?"_qs;
    }

    QString question;
};

TEST_F(UnsavedWork, EachWayOutAsksOnlyAboutACalculatedChange) {
    for (WayOut way : {WayOut::Exit, WayOut::Close, WayOut::Open}) {
        SCOPED_TRACE(static_cast<int>(way));
        // The opening figures calculated: nothing to lose.
        open(1);
        calculate();
        EXPECT_TRUE(leave(way, false));
        // A change not calculated yet is not a schedule to lose either.
        open(1);
        calculate();
        typeInto(box("InPrincipal"), u"150000"_qs);
        leaveTo("InRateText");
        EXPECT_TRUE(leave(way, false));
        // A calculated change asks; each answer.
        for (SaveReply answer :
             {SaveReply::Cancel, SaveReply::Escape, SaveReply::Close, SaveReply::DontSave}) {
            open(1);
            typeInto(box("InPrincipal"), u"150000"_qs);
            calculate();
            EXPECT_EQ(leave(way, true, answer), answer == SaveReply::DontSave);
            EXPECT_EQ(question, questionFor(u"The mortgage table"_qs));
        }
    }
}

TEST_F(UnsavedWork, TheDaysSettingAndAdditionalPaymentsCountAndASaveKeepsThem) {
    open(1);
    calculate();
    window->plan().setDaysChoice(0);  // as the days in year window leaves it
    calculate();
    EXPECT_FALSE(leave(WayOut::Exit, true, SaveReply::Cancel));

    open(1);
    setAdditionalPayments(25, 2, Money::fromInt(5000));
    calculate();
    EXPECT_FALSE(leave(WayOut::Exit, true, SaveReply::Cancel));
    // Saved, the same work leaves without a question; changed again, the question
    // names the file.
    saveAs(u"house.umd"_qs);
    EXPECT_TRUE(leave(WayOut::Close, false));
    open(1);
    openFile(u"house.umd"_qs);
    EXPECT_EQ(window->plan().schedule().graphPoints, window->plan().schedule().lastRow);
    pick("FreqPmt", 4);
    calculate();
    EXPECT_FALSE(leave(WayOut::Close, true, SaveReply::Close));
    EXPECT_EQ(question, questionFor(u"house.umd"_qs));
}

// Save in question 3 saves as the Save button does and leaves only once the file is
// written: a schedule without a file asks for its name, one with a file is written there.
TEST_F(UnsavedWork, SaveWritesTheScheduleAndLeavesOnlyWhenItWasWritten) {
    const auto calculated = [this](const QString& principal) {
        typeInto(box("InPrincipal"), principal);
        calculate();
    };
    const auto answerSave = [] {
        ModalScripts::push([](QDialog& dialog) { answerSaveChanges(dialog, SaveReply::Save); });
    };
    open(1);
    calculated(u"150000"_qs);
    answerSave();
    answerFile(QString());  // the name is not given: the window stays
    EXPECT_FALSE(leave(WayOut::Exit, false));
    EXPECT_TRUE(QDir(folder()).isEmpty());
    EXPECT_TRUE(host.title.endsWith(u'*'));

    answerSave();
    answerFile(u"house.umd"_qs);
    EXPECT_TRUE(leave(WayOut::Exit, false));
    EXPECT_TRUE(read(u"house.umd"_qs).startsWith("150000,"));

    open(1);
    openFile(u"house.umd"_qs);
    calculated(u"160000"_qs);
    answerSave();  // no file window: the file in memory is written
    EXPECT_TRUE(leave(WayOut::Close, false));
    EXPECT_TRUE(read(u"house.umd"_qs).startsWith("160000,"));
    EXPECT_EQ(ModalScripts::unexpected(), 0);
    EXPECT_EQ(ModalScripts::pending(), 0);
}

TEST_F(UnsavedWork, AFileJustOpenedIsUnchangedInBothModes) {
    const struct {
        int mode;
        const char* file;
        const char* caption;
    } cases[] = {
        {1, "Sample.UMD", "Mortgage Tables - Sample.UMD"},
        {2, "Sample.ULD", "Personal Loan Tables - Sample.ULD"},
    };
    for (const auto& c : cases) {
        // Calculated work that was never saved goes with the file opened over it.
        open(c.mode);
        typeInto(box("InPrincipal"), u"150000"_qs);
        calculate();
        ASSERT_TRUE(host.title.endsWith(u'*')) << c.file;
        QString reason;
        ASSERT_TRUE(window->openNamedFile(besideProgram(c.file), &reason)) << reason.toStdString();
        EXPECT_EQ(host.title, QString::fromLatin1(c.caption));
        EXPECT_TRUE(leave(WayOut::Exit, false)) << c.file;
    }
}

TEST_F(UnsavedWork, TheContainerCaptionNamesTheFileAndMarksUnsavedWork) {
    open(1);
    // With nothing changed the caption is the bare title; "Untitled" appears only once there is
    // work to save.
    EXPECT_EQ(host.title, u"Mortgage Tables"_qs);
    typeInto(box("InPrincipal"), u"150000"_qs);
    calculate();
    EXPECT_EQ(host.title, u"Mortgage Tables - Untitled*"_qs);
    saveAs(u"house.umd"_qs);
    // Saving does two things to the caption: it puts the file's name in and takes the asterisk
    // away.
    EXPECT_EQ(host.title, u"Mortgage Tables - house.umd"_qs);
    typeInto(box("InPrincipal"), u"160000"_qs);
    leaveTo("InRateText");
    EXPECT_EQ(host.title, u"Mortgage Tables - house.umd"_qs);  // nothing calculated yet
    calculate();
    EXPECT_EQ(host.title, u"Mortgage Tables - house.umd*"_qs);

    const QString sample = besideProgram("Sample.ULD");
    open(2);
    QString reason;
    ASSERT_TRUE(window->openNamedFile(sample, &reason));
    // A file just opened is calculated but equals what is on disk, so it gets no asterisk.
    EXPECT_EQ(host.title, u"Personal Loan Tables - Sample.ULD"_qs);
}

}  // namespace

namespace {

// Closing the container (its close button, Alt+F4) asks the mortgage window it holds, as
// Exit does; the window's Exit inside the container goes back to the menu.
TEST(UnsavedWorkInTheContainer, ClosingTheContainerOrExitAsksAboutACalculatedChange) {
    enum class Way { CloseContainer, ExitToMenu };
    struct Case {
        Way way;
        bool changed;
        SaveReply answer;  // when asked
        bool left;         // the container closed or the menu is back
    };
    const Case cases[] = {
        {Way::CloseContainer, false, SaveReply::DontSave, true},
        {Way::CloseContainer, true, SaveReply::Cancel, false},
        {Way::CloseContainer, true, SaveReply::Close, false},
        {Way::CloseContainer, true, SaveReply::DontSave, true},
        {Way::ExitToMenu, false, SaveReply::DontSave, true},
        {Way::ExitToMenu, true, SaveReply::Cancel, false},
        {Way::ExitToMenu, true, SaveReply::Close, false},
        {Way::ExitToMenu, true, SaveReply::DontSave, true},
    };
    ModalScripts::setEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.way) << ' ' << c.changed << ' '
                                          << static_cast<int>(c.answer));
        PlannerFactories factories;
        factories.mortgage = createMortgageWindow;
        factories.loan = createLoanWindow;
        auto shown = std::make_unique<ShownContainer>(factories);
        MDIContainer* container = &shown->container;
        ASSERT_TRUE(QTest::qWaitForWindowActive(container));
        QWidget* window = shown->openFromMenu("Canadian");
        ASSERT_NE(window, nullptr);
        if (c.changed) {
            auto* principal = child<EntryBox>(*window, "InPrincipal");
            principal->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(principal, QStringLiteral("150000"));
        }
        QTest::mouseClick(child<QPushButton>(*window, "MCalc"), Qt::LeftButton);

        int asked = 0;
        if (c.changed) {
            ModalScripts::push([&asked, answer = c.answer](QDialog& dialog) {
                ++asked;
                EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                          QStringLiteral("The mortgage table has changes that are not saved. "
                                         "Save them before leaving?"));
                answerSaveChanges(dialog, answer);
            });
        }
        bool left = false;
        if (c.way == Way::CloseContainer) {
            left = container->close();
        } else {
            QTest::mouseClick(child<QPushButton>(*window, "MExit"), Qt::LeftButton);
            ShownContainer::settle();
            left = container->menu() != nullptr;
        }
        EXPECT_EQ(asked, c.changed ? 1 : 0);
        EXPECT_EQ(left, c.left);
        // Going back keeps the window and its work on screen.
        if (!c.left) {
            EXPECT_TRUE(container->isVisible());
            EXPECT_EQ(container->planner(), window);
            EXPECT_EQ(child<EntryBox>(*window, "InPrincipal")->text().trimmed(),
                      QStringLiteral("$150,000.00"));
        }
        EXPECT_EQ(ModalScripts::pending(), 0);
        shown.reset();
        ShownContainer::settle();
    }
}

}  // namespace
