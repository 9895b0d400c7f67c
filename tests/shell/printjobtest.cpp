/*
 * Checks where a print job gets its printer and what becomes of its output when none is installed.
 * A maker set through setPrinterMaker supplies the printer directly; without one and without a
 * default printer, the printout is written as a PDF to the documents folder and a message box
 * reports the result. The tests move that folder by writing a user-dirs.dirs file and pointing
 * XDG_CONFIG_HOME at its directory, which affects the whole process and so has to be put back. An
 * answer to the box is queued in ModalScripts before the job starts, because the box opens while
 * the test is still inside the printing calls.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "filebytes.h"
#include "modal.h"
#include "printjob.h"
#include "printsetup.h"
#include "savefaults.h"
#include "textprinter.h"

TEST(PrintJob, TestsHandTheirOwnPrinter) {
    QString asked;
    TextPrinter* made = nullptr;
    // The maker gives its printer away, so the raw pointer in made is what later shows that
    // startPrintJob returned this very object.
    setPrinterMaker([&](const QString& jobName) {
        asked = jobName;
        auto printer = std::make_unique<TextPrinter>();
        made = printer.get();
        return printer;
    });
    const std::unique_ptr<Printer> printer = startPrintJob(QStringLiteral("Budget"));
    // The maker refers to locals of this test, so it has to be taken out before they go.
    setPrinterMaker({});
    EXPECT_EQ(asked, QStringLiteral("Budget"));
    EXPECT_EQ(printer.get(), made);
}

TEST(PrintJob, SavedPrintoutsAreNamedAfterTheJobAndTheTime) {
    QTemporaryDir dir;
    // A fixed time makes the whole name predictable: 14:05:09 becomes 14-05-09.
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    const QString first = savedPrintoutPath(dir.path(), QStringLiteral("Loan: 5/yr?"), when);
    // The colon, the slash and the question mark each turn into an underscore, while blanks stay.
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Loan_ 5_yr_ 2026-03-07 14-05-09.pdf"));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(dir.path()).absolutePath());
    // An empty file is enough to make the name taken, so the same job at the same second gets "
    // (2)" before the extension.
    QFile taken(first);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(
        QFileInfo(savedPrintoutPath(dir.path(), QStringLiteral("Loan: 5/yr?"), when)).fileName(),
        QStringLiteral("Loan_ 5_yr_ 2026-03-07 14-05-09 (2).pdf"));
    // A job name of nothing but blanks is replaced by "Printout".
    EXPECT_EQ(QFileInfo(savedPrintoutPath(dir.path(), QStringLiteral("  "), when)).fileName(),
              QStringLiteral("Printout 2026-03-07 14-05-09.pdf"));
}

// Without a printer the job becomes a PDF in the documents folder, and the user is
// told where it is when it ends.
TEST(PrintJob, WithoutAPrinterThePrintoutIsKeptAsAPdf) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir config;
    QTemporaryDir documents;
    QFile dirs(QDir(config.path()).filePath(QStringLiteral("user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // Qt looks up the documents folder in this file, in this quoted form.
    dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents.path()).toUtf8());
    dirs.close();
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    QString told;
    ModalScripts::push([&told](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        told = box->text();
        dialog.accept();
    });
    {
        const std::unique_ptr<Printer> printer = startPrintJob(QStringLiteral("Savings"));
        setUpPrintFont(0, *printer);
        printer->printLine({PrintItem::text("Year 1")});
        EXPECT_TRUE(endPrintout(*printer));
    }
    // A null value means the variable was not set at all, which differs from set but empty, so it
    // is removed and not set to nothing.
    if (oldConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // The name holds the time of the job, so it is found by pattern.
    const QStringList saved = QDir(documents.path()).entryList({QStringLiteral("Savings *.pdf")});
    ASSERT_EQ(saved.size(), 1);
    EXPECT_GT(QFileInfo(QDir(documents.path()).filePath(saved[0])).size(), 0);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QDir(documents.path()).filePath(saved[0]))))
        << told.toStdString();
    // Nothing pending means the box did open and took its script.
    EXPECT_EQ(ModalScripts::pending(), 0);
}

namespace {

// The documents folder pointed at a folder of the test's own while alive.
class OwnDocumentsFolder {
public:
    // The old value is read before the variable changes, and the file is written before any job
    // can ask for the folder.
    OwnDocumentsFolder() : mOldConfig(qgetenv("XDG_CONFIG_HOME")) {
        writeBytes(QDir(mConfig.path()).filePath(QStringLiteral("user-dirs.dirs")),
                   QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(mDocuments.path()).toUtf8());
        qputenv("XDG_CONFIG_HOME", mConfig.path().toLocal8Bit());
    }
    // The body runs before the members are destroyed, so the variable no longer names the folder
    // when that is deleted.
    ~OwnDocumentsFolder() {
        if (mOldConfig.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", mOldConfig);
        }
    }
    QString path() const { return mDocuments.path(); }

private:
    QByteArray mOldConfig;
    QTemporaryDir mConfig;
    QTemporaryDir mDocuments;
};

}  // namespace

// Every way the PDF kept in place of a printout can fail to be written: the user is told
// so with the file and the reason, and no part of a file is left. (Its name is always a
// free one, so it never meets a directory in its place.)
TEST(PrintJob, APrintoutThatCannotBeKeptIsToldWithTheReason) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    const OwnDocumentsFolder documents;
    for (const SaveFault& fault : saveFaults()) {
        if (fault.atDirectory()) continue;
        SCOPED_TRACE(fault.what);
        QString told;
        ModalScripts::push([&told](QDialog& dialog) {
            told = static_cast<QMessageBox&>(dialog).text();
            dialog.accept();
        });
        {
            // The fault is declared before the printer and so outlives it: it covers starting,
            // printing, ending and the printer's destruction, and is gone before the folder is
            // checked below.
            const ArrangedSaveFault arranged(fault, documents.path());
            ASSERT_TRUE(arranged.ready()) << "the folder could not be made read-only";
            const std::unique_ptr<Printer> printer = startPrintJob(QStringLiteral("Budget"));
            setUpPrintFont(0, *printer);
            for (int line = 0; line < 100; ++line) printer->printLine({PrintItem::text("Rent")});
            EXPECT_FALSE(endPrintout(*printer));
        }
        EXPECT_EQ(ModalScripts::pending(), 0);
        const QStringList lines = told.split(u'\n');
        ASSERT_EQ(lines.size(), 2) << told.toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("No printer is installed, and the printout could not "
                                           "be saved."));
        // Cutting at the fixed words leaves the file's full path, whose time part is not known
        // beforehand.
        const QString file = lines[1].section(QStringLiteral(" could not be written: "), 0, 0);
        EXPECT_TRUE(file.startsWith(QDir::toNativeSeparators(documents.path()) + QDir::separator() +
                                    QStringLiteral("Budget ")))
            << lines[1].toStdString();
        EXPECT_TRUE(fault.explains(lines[1], file)) << lines[1].toStdString();
        EXPECT_EQ(folderEntries(documents.path()), QStringList());
    }
}
