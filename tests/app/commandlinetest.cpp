/*
 * Runs the built program as a child process and checks what someone at a shell meets: exit code,
 * standard output, standard error and the files left behind. Many tests go through kestrova(),
 * which returns a ProgramRun; the others drive a QProcess of their own. The executable, its
 * libraries, the help page and the manual page are named by KESTROVA_ macros. Tests that write
 * files do so in a QTemporaryDir of their own, so they share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <stdio.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    // Stays -1 unless the program ended by itself, so a crash or a timeout cannot pass for an
    // expected 0 or 2.
    int code = -1;
    QString out;
    QString err;
};

// Blocks until the program ends, for at most a minute. Without `env` the child gets the
// environment of the test itself.
ProgramRun kestrova(const QStringList& args,
                    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KESTROVA_EXECUTABLE), args);
    ProgramRun run;
    // Also false when the program could not be started. In both cases the caller gets the code -1
    // and two empty texts.
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed.
        process.waitForFinished();
        return run;
    }
    // An exit code means something only after a normal exit; a crash is reported as -1.
    run.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A file that cannot be opened reads as empty text, which the caller's check for emptiness then
// reports.
QString fileText(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text a reader sees of the help's command-line section: from its heading on, without
// the tags and with the characters the page escapes.
QString helpCommandLineSection() {
    QString html = fileText(KESTROVA_HELP_FILE);
    html = html.mid(html.indexOf(QStringLiteral("<a name=\"commandline\">")));
    // Tags go before the escapes are decoded: an escaped "&lt;DIR&gt;" decoded first would look
    // like a tag and be removed with them. The ampersand is decoded last, so that "&amp;lt;" ends
    // as "&lt;" and not as "<".
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The words of the manual page, without its font changes and with its hyphens plain.
QString manualPageText() {
    QString page = fileText(KESTROVA_MANUAL_PAGE);
    // The raw string keeps both backslashes for the pattern, where they match one:
    // "\fB\-\-home\fR" becomes "\-\-home" here and "--home" after the next step.
    page.remove(QRegularExpression(QStringLiteral(R"(\\f[BIRP])")));
    page.replace(QStringLiteral(R"(\-)"), QStringLiteral("-"));
    // The markup lines: ".B kestrova print" reads "kestrova print".
    page.replace(
        QRegularExpression(QStringLiteral(R"(^\.[A-Z]+ ?)"), QRegularExpression::MultilineOption),
        QString());
    return page;
}

}  // namespace

// The output of --help is the measure: what it names must be in both documents. An option that
// stands only in a document is not noticed.
TEST(CommandLine, EveryCommandAndOptionOfTheUsageIsInTheHelpAndTheManualPage) {
    const ProgramRun help = kestrova({QStringLiteral("--help")});
    ASSERT_EQ(help.code, 0);
    QSet<QString> options;
    // A letter or digit must follow the two hyphens, so a bare "--" is passed over while "--3d" is
    // found. The set keeps one entry for an option named several times.
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral(R"(--[a-z0-9][a-z0-9-]*)")).globalMatch(help.out)) {
        options.insert(m.captured());
    }
    // The commands: the first word of each line of the list, two blanks in.
    const qsizetype listed = help.out.indexOf(QStringLiteral("\nCommands"));
    // Stops here if the heading is missing, since the search for commands below starts at this
    // position.
    ASSERT_GE(listed, 0);
    QSet<QString> commands;
    // Exactly two blanks, then a lower-case word and a blank: a line indented further has a third
    // blank where the word must begin, so it is not taken for a command.
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral(R"(^  ([a-z]+) )"), QRegularExpression::MultilineOption)
             .globalMatch(help.out.mid(listed))) {
        commands.insert(m.captured(1));
    }
    // Guards the loops below, which would pass without checking anything if the pattern found no
    // options.
    EXPECT_GE(options.size(), 30);
    // Compares the whole set, so adding or removing a command in the help means changing this list
    // too.
    EXPECT_EQ(commands, (QSet<QString>{QStringLiteral("mortgage"), QStringLiteral("compare"),
                                       QStringLiteral("print"), QStringLiteral("export"),
                                       QStringLiteral("savings"), QStringLiteral("yearsave")}));

    const struct {
        const char* name;
        QString text;
    } documents[] = {{"help", helpCommandLineSection()}, {"manual page", manualPageText()}};
    for (const auto& document : documents) {
        SCOPED_TRACE(document.name);
        ASSERT_FALSE(document.text.isEmpty());
        for (const QString& option : options) {
            // The lookahead asks for the whole option: "--all" is not satisfied by a longer one
            // that merely begins with it, such as "--all-years".
            const QRegularExpression word(QRegularExpression::escape(option) +
                                          QStringLiteral("(?![a-z0-9-])"));
            EXPECT_TRUE(document.text.contains(word)) << option.toStdString();
        }
        for (const QString& command : commands) {
            // Looks for the command after the program's name, because words like "print" and
            // "compare" may well occur in ordinary sentences.
            EXPECT_TRUE(document.text.contains(QStringLiteral("kestrova ") + command))
                << command.toStdString();
        }
    }
}

TEST(CommandLine, HelpAndVersionPrintAndSucceed) {
    const ProgramRun help = kestrova({QStringLiteral("--help")});
    EXPECT_EQ(help.code, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: kestrova"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--home DIR")));

    const ProgramRun version = kestrova({QStringLiteral("--version")});
    EXPECT_EQ(version.code, 0);
    // The literals around KESTROVA_VERSION are joined by the compiler, so the macro has to be a
    // string literal. The comparison is exact: one line and nothing else.
    EXPECT_EQ(version.out, QStringLiteral("kestrova " KESTROVA_VERSION "\n"));
}

TEST(CommandLine, AnUnknownOptionOrCommandIsOneLineOnStandardErrorAndExitTwo) {
    // An unknown option, an unknown word, an option without its value, a file of another kind, and
    // two files at once.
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
        // One newline in all means one line, so neither a usage text nor a second message may
        // follow it.
        EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("kestrova: ")));
    }
}

TEST(CommandLine, StartsTheMenuWithTheNamedHomeFolder) {
    QTemporaryDir dir;
    // The folder does not exist yet; the run has to create it.
    const QString home = dir.path() + QStringLiteral("/settings");
    const ProgramRun run =
        kestrova({QStringLiteral("--home"), home, QStringLiteral("--quit-after-show")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(QDir(home).exists());
    // Showing the menu only reads the settings; it writes nothing.
    EXPECT_TRUE(QDir(home).isEmpty());
}

// The memory benchmark's run: the planner of a named file opens after the menu, and the
// program ends once that planner is painted, leaving the settings folder as it was.
TEST(CommandLine, QuitAfterShowWithAFileEndsOnceItsPlannerIsPainted) {
    QTemporaryDir dir;
    const QString schedule = dir.filePath(QStringLiteral("Weekly.UMD"));
    const ProgramRun saved =
        kestrova({QStringLiteral("mortgage"), QStringLiteral("--frequency"),
                  QStringLiteral("1week"), QStringLiteral("--save"), schedule});
    // The second run opens the file saved here, so there is no point in going on without it.
    ASSERT_EQ(saved.code, 0) << saved.err.toStdString();
    const QString home = dir.filePath(QStringLiteral("settings"));
    const ProgramRun run =
        kestrova({QStringLiteral("--home"), home, QStringLiteral("--quit-after-show"), schedule});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    EXPECT_TRUE(QDir(home).isEmpty());
}

// A --home that names a file is said at start, and the program goes on.
TEST(CommandLine, AHomeThatCannotBeUsedIsSaidAtStart) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement.
    QFile(file).open(QIODevice::WriteOnly);
    const ProgramRun run =
        kestrova({QStringLiteral("--home"), file, QStringLiteral("--quit-after-show")});
    EXPECT_EQ(run.code, 0) << run.err.toStdString();
    const QString line = QStringLiteral("kestrova: The settings cannot be kept in ") + file +
                         QStringLiteral(
                             ": it is a file, not a folder. Settings changed in this "
                             "run last until you leave the program.\n");
    // Counts the message instead of only looking for it, so that saying it twice fails as well.
    EXPECT_EQ(run.err.count(line), 1) << run.err.toStdString();
}

// A file whose name is not UTF-8 (Latin-1, from an old archive) prints, named as its bytes.
TEST(CommandLine, AFileNameThatIsNotUtf8Opens) {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("home.nws")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One filled row, then thirty empty ones for rows 2 to 31.
    QByteArray text = "1,0\r\n\"Cash\",12.5,,\r\n";
    for (int row = 2; row <= 31; ++row) text += ",,,\r\n";
    file.write(text);
    file.close();
    const QByteArray latin1 = QFile::encodeName(dir.path()) + "/caf\xE9.NWS";
    // Renamed through the C library with raw bytes: the lone byte E9 is not valid UTF-8, so a
    // QString could not be relied on to carry the name. The escape ends at the dot, which is no
    // hexadecimal digit.
    ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(), latin1.constData()), 0);
    // The shell hands the name over byte for byte, as a file manager does.
    QProcess process;
    // $0 is the executable and $1 the folder with its slash. The shell's printf makes the byte
    // from octal 351, which is hexadecimal E9, so the name never passes through a QString. With
    // exec the program takes the shell's place, and the exit code and output read below are its
    // own.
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
    // The header text has to end its line, with a blank before it.
    EXPECT_TRUE(print.out.contains(QStringLiteral(" Mine\n")));

    // The option follows the file here, while the print run above has it before the file: both
    // orders must work.
    const ProgramRun exported = kestrova({QStringLiteral("export"), path, QStringLiteral("--csv")});
    EXPECT_EQ(exported.code, 0) << exported.err.toStdString();
    // The 12.5 of the file is exported with four decimals, as 12.5000. Only the start is compared,
    // so later rows are left open.
    EXPECT_TRUE(exported.out.startsWith(
        QStringLiteral("sheet,row,name,value\nassets,1,\"Cash\",12.5000\n")))
        << exported.out.toStdString();
}

// The chart commands draw without a display, in two and in three dimensions.
TEST(CommandLine, ChartsOfTheSavingsAndMortgageCommands) {
    QTemporaryDir dir;
    QProcessEnvironment noDisplay = QProcessEnvironment::systemEnvironment();
    noDisplay.remove(QStringLiteral("DISPLAY"));
    noDisplay.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Removed too, so that a platform chosen for the test run itself does not help the program
    // along.
    noDisplay.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const QStringList cases[] = {
        {QStringLiteral("savings"), QStringLiteral("--chart"), dir.filePath("flat.png")},
        {QStringLiteral("mortgage"), QStringLiteral("--chart"), dir.filePath("deep.png"),
         QStringLiteral("--3d")},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun run = kestrova(args, noDisplay);
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        // The picture's path must stay third in each list, as args[2] reads it. QImage is null for
        // a missing file and for one it cannot decode.
        EXPECT_FALSE(QImage(args[2]).isNull());
    }
}

// Commands that write no PDF and no chart start no GUI: they run even where no platform
// plugin can be loaded, as on a server.
TEST(CommandLine, CommandsWithoutPdfOrChartNeedNoPlatformPlugin) {
    QProcessEnvironment noPlugin = QProcessEnvironment::systemEnvironment();
    // Qt aborts a GUI application whose platform plugin cannot be loaded, so a command that
    // started one would fail the check for a normal exit below.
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

// The charts are drawn with QPainter: neither the program nor a library beside it links
// Qt Charts, Qt Data Visualization, Qt Quick or Qt's OpenGL modules, which every run
// would otherwise load.
TEST(CommandLine, LinksNoChartModuleNorQtQuick) {
    const QStringList binaries = {QStringLiteral(KESTROVA_EXECUTABLE),
                                  QStringLiteral(KESTROVA_PRINTOUTS_LIBRARY),
                                  QStringLiteral(KESTROVA_WINDOWS_LIBRARY)};
    for (const QString& binary : binaries) {
        SCOPED_TRACE(binary.toStdString());
        QProcess ldd;
        // ldd also lists the libraries that the linked libraries need, so a module pulled in
        // indirectly is found as well.
        ldd.start(QStringLiteral("ldd"), {binary});
        ASSERT_TRUE(ldd.waitForFinished(60000));
        const QString linked = QString::fromUtf8(ldd.readAllStandardOutput());
        // Read in full: the toolkit the program does link is there.
        ASSERT_TRUE(linked.contains(QStringLiteral("libQt6Core.so"))) << linked.toStdString();
        // The names are matched as beginnings: "libQt6Quick" also finds libQt6QuickControls2, and
        // "libQt6OpenGL" also finds libQt6OpenGLWidgets.
        for (const char* module : {"libQt6Charts", "libQt6DataVisualization", "libQt6Quick",
                                   "libQt6Qml", "libQt6OpenGL"}) {
            EXPECT_FALSE(linked.contains(QLatin1StringView(module))) << module;
        }
    }
}
