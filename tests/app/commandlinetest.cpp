#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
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
