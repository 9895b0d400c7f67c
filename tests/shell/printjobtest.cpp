#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "modal.h"
#include "printjob.h"
#include "printsetup.h"
#include "textprinter.h"

TEST(PrintJob, TestsHandTheirOwnPrinter) {
    SharedState state;
    QString asked;
    TextPrinter* made = nullptr;
    setPrinterMaker([&](const QString& jobName) {
        asked = jobName;
        auto printer = std::make_unique<TextPrinter>();
        made = printer.get();
        return printer;
    });
    const std::unique_ptr<Printer> printer = startPrintJob(state, QStringLiteral("Budget"));
    setPrinterMaker({});
    EXPECT_EQ(asked, QStringLiteral("Budget"));
    EXPECT_EQ(printer.get(), made);
}

TEST(PrintJob, SavedPrintoutsAreNamedAfterTheJobAndTheTime) {
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 3, 7), QTime(14, 5, 9));
    const QString first = savedPrintoutPath(dir.path(), QStringLiteral("Loan: 5/yr?"), when);
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("Loan_ 5_yr_ 2026-03-07 14-05-09.pdf"));
    EXPECT_EQ(QFileInfo(first).absolutePath(), QDir(dir.path()).absolutePath());
    QFile taken(first);
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    EXPECT_EQ(
        QFileInfo(savedPrintoutPath(dir.path(), QStringLiteral("Loan: 5/yr?"), when)).fileName(),
        QStringLiteral("Loan_ 5_yr_ 2026-03-07 14-05-09 (2).pdf"));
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
    dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents.path()).toUtf8());
    dirs.close();
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    SharedState state;
    QString told;
    ModalScripts::push([&told](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        told = box->text();
        dialog.accept();
    });
    {
        const std::unique_ptr<Printer> printer = startPrintJob(state, QStringLiteral("Savings"));
        PrintFontSetup(state, *printer);
        printer->printLine({PrintItem::text("Year 1")});
        EXPECT_TRUE(PrintEnd(*printer));
    }
    if (oldConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    const QStringList saved = QDir(documents.path()).entryList({QStringLiteral("Savings *.pdf")});
    ASSERT_EQ(saved.size(), 1);
    EXPECT_GT(QFileInfo(QDir(documents.path()).filePath(saved[0])).size(), 0);
    EXPECT_TRUE(told.contains(QDir::toNativeSeparators(QDir(documents.path()).filePath(saved[0]))))
        << told.toStdString();
    EXPECT_EQ(ModalScripts::pending(), 0);
}
