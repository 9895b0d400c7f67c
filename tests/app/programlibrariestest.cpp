#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

// The program starts on Qt Core; the libraries that draw are loaded only by the runs that
// draw, from the program's library folder.

namespace {

// The libraries `file` names as NEEDED in its dynamic section.
QStringList neededLibraries(const QString& file) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), file});
    if (!readelf.waitForFinished(30000) || readelf.exitCode() != 0) return {};
    QStringList needed;
    static const QRegularExpression entry(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
    const QString text = QString::fromUtf8(readelf.readAllStandardOutput());
    for (const QString& line : text.split(u'\n')) {
        if (const QRegularExpressionMatch match = entry.match(line); match.hasMatch()) {
            needed << match.captured(1);
        }
    }
    return needed;
}

bool needsQt(const QStringList& needed, const char* module) {
    return needed.contains(QStringLiteral("libQt6%1.so.6").arg(QLatin1StringView(module)));
}

struct ProgramRun {
    int code = -1;
    QString err;
};

ProgramRun runProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

bool isPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

}  // namespace

TEST(ProgramLibraries, OnlyTheLoadedLibrariesLinkQtGuiWidgetsAndPrintSupport) {
    const QStringList program = neededLibraries(QStringLiteral(KESTROVA_EXECUTABLE));
    ASSERT_TRUE(needsQt(program, "Core")) << program.join(u' ').toStdString();
    for (const char* module : {"Gui", "Widgets", "PrintSupport", "Charts", "DataVisualization",
                               "OpenGL", "Quick", "Qml"}) {
        EXPECT_FALSE(needsQt(program, module)) << "the program links Qt " << module;
    }

    // PDF printouts need Qt Gui but no widgets; the windows need both and the printer.
    const QStringList printouts = neededLibraries(QStringLiteral(KESTROVA_PRINTOUTS_LIBRARY));
    EXPECT_TRUE(needsQt(printouts, "Gui")) << printouts.join(u' ').toStdString();
    EXPECT_FALSE(needsQt(printouts, "Widgets"));
    const QStringList windows = neededLibraries(QStringLiteral(KESTROVA_WINDOWS_LIBRARY));
    EXPECT_TRUE(needsQt(windows, "Widgets")) << windows.join(u' ').toStdString();
    EXPECT_TRUE(needsQt(windows, "PrintSupport"));
}

// A copy of the program without its library folder still runs every command that draws
// nothing; a PDF or the windows then fail with one line that names the library. The
// program in the build finds its libraries and writes the PDF.
TEST(ProgramLibraries, CommandsThatDrawNothingRunWithoutTheLibraries) {
    QTemporaryDir dir;
    const QString lone = dir.filePath(QStringLiteral("bin/kestrova"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTROVA_EXECUTABLE), lone));
    const QStringList drawNothing[] = {
        {QStringLiteral("--version")},
        {QStringLiteral("--help")},
        {QStringLiteral("mortgage"), QStringLiteral("--all"), QStringLiteral("--dates"),
         QStringLiteral("2026-01-15"), QStringLiteral("--csv")},
        {QStringLiteral("mortgage"), QStringLiteral("--header"), QStringLiteral("Mine")},
        {QStringLiteral("savings"), QStringLiteral("--csv")},
    };
    for (const QStringList& args : drawNothing) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun lonely = runProgram(lone, args);
        EXPECT_EQ(lonely.code, 0) << lonely.err.toStdString();
    }

    const QString pdf = dir.filePath(QStringLiteral("growth.pdf"));
    const QStringList pdfArgs = {QStringLiteral("savings"), QStringLiteral("--pdf"), pdf};
    const QStringList windowArgs = {QStringLiteral("--home"), dir.filePath(QStringLiteral("home")),
                                    QStringLiteral("--quit-after-show")};
    for (const QStringList& args : {pdfArgs, windowArgs}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const ProgramRun refused = runProgram(lone, args);
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.err.count(u'\n'), 1) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.startsWith(QStringLiteral("kestrova: ")));
        EXPECT_TRUE(refused.err.contains(QStringLiteral("libkestrova-")))
            << refused.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));

    const ProgramRun built = runProgram(QStringLiteral(KESTROVA_EXECUTABLE), pdfArgs);
    EXPECT_EQ(built.code, 0) << built.err.toStdString();
    EXPECT_TRUE(isPdf(pdf));
}
