/*
 * Runs the net worth print and export commands in-process on a statement file written afresh for
 * each test, and checks their exit code, output and error text. A mistake in the arguments gives
 * exit code 2, a file that cannot be read or written gives 1. The PDF tests run the same print
 * options twice, with and without --pdf, and hold the PDF against the plain text.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "commandrun.h"
#include "networthcommand.h"
#include "pdfcolumns.h"
#include "printedlines.h"
#include "worthtestsupport.h"

namespace {

CommandRun run(CommandFunction command, const QStringList& args) {
    return runCommand(command, args);
}

// Each line is one row with its four fields empty: name and amount of an asset, then of a
// liability. Callers pad to 31 rows, as 4 + 27 in kFile.
QByteArray emptyRows(int lines) {
    QByteArray text;
    for (int i = 0; i < lines; ++i) text += ",,,\r\n";
    return text;
}

// A statement saved before its last changes were calculated: the Sub Total is stale and
// row 2 has no name.
const QByteArray kFile =
    "2,1\r\n"
    "\"Cash\",100,\"Loan, car\",5000\r\n"
    ",999,,\r\n"
    "\"Bank\",250.5,,\r\n"
    "\"sub total\",1,,\r\n" +
    emptyRows(27);

class NetWorthCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("home.NWS"));
        // The file is closed when SetUp returns, so its bytes are on disk before a command opens
        // it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kFile);
    }
    QTemporaryDir dir;
    QString path;
};

TEST_F(NetWorthCommand, ExportsTheCalculatedRows) {
    const CommandRun result = run(runNetWorthExportCommand, {path, "--csv"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // The nameless row with 999 is dropped and Bank moves up to row 2. The stale sub total of 1
    // becomes 100 + 250.5 = 350.5, and the net worth is 350.5 - 5000 = -4649.5.
    EXPECT_EQ(result.out, QStringLiteral("sheet,row,name,value\n"
                                         "assets,1,\"Cash\",100.0000\n"
                                         "assets,2,\"Bank\",250.5000\n"
                                         "assets,3,\"sub total\",350.5000\n"
                                         "liabilities,1,\"Loan, car\",5000.0000\n"
                                         "assets,,\"Total Assets\",350.5000\n"
                                         "liabilities,,\"Total Liabilities\",5000.0000\n"
                                         "net_worth,,\"Net Worth\",-4649.5000\n"));
    EXPECT_TRUE(result.err.isEmpty());
}

TEST_F(NetWorthCommand, PrintsTheRecalculatedStatement) {
    const CommandRun result = run(runNetWorthPrintCommand, {path, "--header", "Spring"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = result.out.split(u'\n');
    EXPECT_EQ(lines[2], " Spring");
    // The sub total is the third row once the nameless one is gone.
    EXPECT_EQ(lines[12].simplified(), "sub total 350.50");
    EXPECT_EQ(lines[19].simplified(), "Net Worth = $-4,649.50");
}

TEST_F(NetWorthCommand, RefusesBadFilesAndOptions) {
    const QString missing = dir.filePath(QStringLiteral("none.NWS"));
    for (CommandFunction command : {runNetWorthPrintCommand, runNetWorthExportCommand}) {
        // Export exits with 2 when --csv is absent, so it is added here. Otherwise the checks
        // below would get their 2 for that reason and not for the mistake they are about.
        const QStringList extra =
            command == runNetWorthExportCommand ? QStringList{"--csv"} : QStringList{};
        const CommandRun refused = run(command, QStringList{missing} + extra);
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.startsWith(
            "File not found or wrong format. Check Filename and/or Directory.\n"))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.out.isEmpty());
        EXPECT_EQ(run(command, QStringList{path, "--bogus"} + extra).exitCode, 2);
        EXPECT_EQ(run(command, QStringList{path, path} + extra).exitCode, 2);
        EXPECT_EQ(run(command, extra).exitCode, 2);
        // The .UMD name gives 2, unlike the missing .NWS file above, which gives 1.
        EXPECT_EQ(run(command, QStringList{"file.UMD"} + extra).exitCode, 2);
        const CommandRun help = run(command, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.out.startsWith("Usage: kestrova "));
    }
    EXPECT_EQ(run(runNetWorthExportCommand, {path}).exitCode, 2);
    EXPECT_EQ(run(runNetWorthPrintCommand, {path, "--font", "gothic"}).exitCode, 2);
    EXPECT_EQ(run(runNetWorthPrintCommand, {path, "--header", "a \"quote\""}).exitCode, 2);
    // The folders in this path do not exist, so the arguments are in order but the PDF cannot be
    // created: exit code 1, with the path in the message.
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/x.pdf"));
    const CommandRun noPdf = run(runNetWorthPrintCommand, {path, "--pdf", unwritable});
    EXPECT_EQ(noPdf.exitCode, 1);
    EXPECT_TRUE(noPdf.err.startsWith("kestrova print: ")) << noPdf.err.toStdString();
    EXPECT_TRUE(noPdf.err.contains(unwritable)) << noPdf.err.toStdString();
}

TEST_F(NetWorthCommand, PdfShowsTheLinesOfThePrintout) {
    // GTEST_SKIP returns from the test, so nothing below runs without pdftotext.
    if (!havePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    const QStringList options = {path, "--font", "courier", "--header", "Spring"};
    const CommandRun written = run(runNetWorthPrintCommand, options + QStringList{"--pdf", pdf});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_TRUE(written.out.isEmpty());
    // With --pdf nothing goes to the output, so a second run without it supplies the text to
    // compare with.
    const CommandRun text = run(runNetWorthPrintCommand, options);

    const QList<QStringList> paper = printedPages(pdfText(pdf));
    const QList<QStringList> expected = printedPages(text.out);
    // Both page counts are asserted first because the lines below index page 0 of each list.
    ASSERT_EQ(paper.size(), 1);
    ASSERT_EQ(expected.size(), 1);
    EXPECT_EQ(paper[0], expected[0]);
    EXPECT_EQ(paper[0].last().simplified(), "Net Worth = $-4,649.50");
}

}  // namespace

namespace {

// In the standard (proportional) font a column is as wide as a digit: names, amounts and
// totals keep to their columns and never run into one another.
TEST_F(NetWorthCommand, StandardFontPrintoutKeepsToItsColumns) {
    if (!havePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    QFile file(path);
    // Truncate discards the statement that SetUp wrote to the same path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        "2,1\r\n"
        "\"House and the Wide Garden\",999999999999.99,\"Mortgage\",444444444444.44\r\n"
        "\"Cash\",1,\"Loan, car\",5000\r\n"
        "\"sub total\",1,,\r\n" +
        emptyRows(28));
    // Unlike in SetUp, the file object lives on while the commands run, so it has to be closed
    // here for them to read all of it.
    file.close();
    const QStringList options = {path, "--font", "standard", "--header", "Spring"};
    const QString pdf = dir.filePath(QStringLiteral("statement.pdf"));
    const CommandRun written = run(runNetWorthPrintCommand, options + QStringList{"--pdf", pdf});
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    expectTextsKeepToTheirColumns(pdf, run(runNetWorthPrintCommand, options).out);
}

}  // namespace
