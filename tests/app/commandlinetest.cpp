#include <gtest/gtest.h>
#include <stdio.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int code = -1;
    QString out;
    QString err;
};

ProgramRun kestrova(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(KESTROVA_EXECUTABLE), args);
    ProgramRun run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
    const ProgramRun help = kestrova({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: kestrova"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--home DIR")));

    const ProgramRun version = kestrova({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, QStringLiteral("kestrova " KESTROVA_VERSION "\n"));
}

TEST(CommandLine, AnUnknownOptionOrCommandIsOneLineOnStandardErrorAndExitTwo) {
    const QStringList cases[] = {
        {QStringLiteral("--colour")},
        {QStringLiteral("nonsense")},
        {QStringLiteral("--home")},
        {QStringLiteral("notes.txt")},
        {QStringLiteral("a.bgt"), QStringLiteral("b.umd")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun run = kestrova(args);
        EXPECT_EQ(run.code, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kestrova: ")));
    }
}

TEST(CommandLine, StartsTheMenuWithTheNamedHomeFolder) {
    QTemporaryDir dir;
    const QString home = dir.path() + QStringLiteral("/settings");
    const ProgramRun run =
        kestrova({QStringLiteral("--home"), home, QStringLiteral("--quit-after-show")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(QDir(home).exists());
    // Showing the menu only reads the settings; it writes nothing.
    EXPECT_TRUE(QDir(home).isEmpty());
}

// A --home that names a file is said at start, and the program goes on.
TEST(CommandLine, AHomeThatCannotBeUsedIsSaidAtStart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes"));
    QFile(file).open(QIODevice::WriteOnly);
    const ProgramRun run =
        kestrova({QStringLiteral("--home"), file, QStringLiteral("--quit-after-show")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    const QString line = QStringLiteral("kestrova: The settings cannot be kept in ") + file +
                         QStringLiteral(
                             ": it is a file, not a folder. Settings changed in this "
                             "run last until you leave the program.\n");
    EXPECT_EQ(run.err.count(line), 1) << run.err.toStdString();
}

// A file whose name is not UTF-8 (Latin-1, from an old archive) prints, named as its bytes.
TEST(CommandLine, AFileNameThatIsNotUtf8Opens) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("home.nws")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "1,0\r\n\"Cash\",12.5,,\r\n";
    for (int row = 2; row <= 31; ++row) text += ",,,\r\n";
    file.write(text);
    file.close();
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xE9.NWS";
    ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(), latin1.constData()), 0);
    // The shell hands the name over byte for byte, as a file manager does.
    QProcess process;
    process.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" print \"$1\"caf$(printf '\\351').NWS"),
         QStringLiteral(KESTROVA_EXECUTABLE), dir.path() + u'/'});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().contains("NET WORTH STATEMENT"));
}

TEST(CommandLine, PrintAndExportTakeANetWorthStatement) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("home.nws"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray text = "1,0\r\n\"Cash\",12.5,,\r\n";
    for (int row = 2; row <= 31; ++row) text += ",,,\r\n";
    file.write(text);
    file.close();

    const ProgramRun print = kestrova(
        {QStringLiteral("print"), QStringLiteral("--header"), QStringLiteral("Mine"), path});
    EXPECT_EQ(print.code, 0) << print.err.toStdString();
    EXPECT_TRUE(print.out.contains(QStringLiteral("NET WORTH STATEMENT")));
    EXPECT_TRUE(print.out.contains(QStringLiteral(" Mine\n")));

    const ProgramRun exported = kestrova({QStringLiteral("export"), path, QStringLiteral("--csv")});
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.out.startsWith(
        QStringLiteral("sheet,row,name,value\nassets,1,\"Cash\",12.5000\n")))
        << exported.out.toStdString();
}

// The chart commands draw without a display in two dimensions, and on the display for 3D.
TEST(CommandLine, ChartsOfTheSavingsAndMortgageCommands) {
    QTemporaryDir dir;
    const QString flat = dir.filePath(QStringLiteral("flat.png"));
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    noDisplay.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(noDisplay);
    process.start(QStringLiteral(KESTROVA_EXECUTABLE),
                  {QStringLiteral("savings"), QStringLiteral("--chart"), flat});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_FALSE(QImage(flat).isNull());

    // Three dimensions need OpenGL: under the virtual display it is there, and without
    // any display the command says so.
    const QString deep = dir.filePath(QStringLiteral("deep.png"));
    const QStringList args = {QStringLiteral("mortgage"), QStringLiteral("--chart"), deep,
                              QStringLiteral("--3d")};
    if (QOpenGLContext context; context.create()) {
        const ProgramRun run = kestrova(args);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_FALSE(QImage(deep).isNull());
    }
    process.start(QStringLiteral(KESTROVA_EXECUTABLE), args);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("OpenGL")));
}

// Commands that write no PDF and no chart start no GUI: they run even where no platform
// plugin can be loaded, as on a server.
TEST(CommandLine, CommandsWithoutPdfOrChartNeedNoPlatformPlugin) {
    QProcessEnvironment noPlugin = QProcessEnvironment::systemEnvironment();
    noPlugin.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    const QStringList cases[] = {
        {QStringLiteral("mortgage"), QStringLiteral("--all"), QStringLiteral("--dates"),
         QStringLiteral("2026-01-15"), QStringLiteral("--csv")},
        {QStringLiteral("mortgage"), QStringLiteral("--summary")},
        {QStringLiteral("mortgage")},
        {QStringLiteral("savings"), QStringLiteral("--csv")},
        {QStringLiteral("yearsave"), QStringLiteral("--amount"), QStringLiteral("1000"),
         QStringLiteral("--rate"), QStringLiteral("5")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        QProcess process;
        process.setProcessEnvironment(noPlugin);
        process.start(QStringLiteral(KESTROVA_EXECUTABLE), args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_FALSE(process.readAllStandardOutput().isEmpty());
    }
}
