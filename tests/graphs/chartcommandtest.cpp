/*
 * Runs the savings and mortgage commands in-process and judges them by exit code, captured output
 * and the picture file they leave. The fixture installs the chart writer before each test and
 * clears it afterwards, so a command run in between can write a real image into the test's own
 * temporary folder. Successful runs are checked by loading that image back and comparing size,
 * colour or pixels. Refused runs must return 1 when the work itself fails and 2 when the options
 * are wrong, and the file checks confirm that nothing was written.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>

#include "chartimage.h"
#include "chartoptions.h"
#include "charttesting.h"
#include "commandrun.h"
#include "mortgagecommand.h"
#include "placement.h"
#include "safefilewriter.h"
#include "savingscommand.h"

namespace {

// The chart commands as the program runs them: with the graph window's image writer.
class ChartCommand : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no command writes to paths
    // under a folder that was never made.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setChartWriter(writeChartImage);
    }
    // The writer is set through a free function and would outlive the fixture, so an empty one is
    // put back for whatever test runs next.
    void TearDown() override { setChartWriter({}); }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Static, like its mortgage twin, so that either fits the plain function pointer in the table
    // of cases.
    static CommandRun savings(const QStringList& args) {
        return runCommand(runSavingsCommand, args);
    }
    static CommandRun mortgage(const QStringList& args) {
        return runCommand(runMortgageCommand, args);
    }

    QTemporaryDir dir;
};

TEST_F(ChartCommand, WritesTheChartTheWindowShows) {
    const QSize chartSize = twipsRect(0, 0, 9510, 6360).size();
    const struct {
        CommandRun (*run)(const QStringList&);
        QStringList args;
        bool colour;
    } cases[] = {
        {savings, {"--chart", path("s.png")}, false},
        {savings, {"--color", "--chart", path("s.png")}, true},
        {mortgage, {"--principal", "100000", "--chart", path("s.png")}, false},
        {mortgage, {"--loan", "--term", "36", "--chart", path("s.png"), "--color"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        // All four cases write the same name. Without the removal, a run that wrote nothing could
        // pass on the picture left by the case before.
        QFile::remove(path("s.png"));
        const CommandRun r = c.run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // The chart alone: no printout on standard output.
        EXPECT_TRUE(r.out.isEmpty());
        const QImage image(path("s.png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), chartSize);
        EXPECT_EQ(hasColour(image), c.colour);
    }
}

TEST_F(ChartCommand, ThreeDimensionalChart) {
    const CommandRun flat = savings({"--chart", path("s2.png"), "--color"});
    const CommandRun r = savings({"--chart", path("s3.png"), "--3d", "--color"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage image(path("s3.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(hasColour(image));
    // If the flat run wrote no file, its image loads as null with size 0 by 0, so this comparison
    // fails too.
    EXPECT_EQ(image.size(), QImage(path("s2.png")).size());
    EXPECT_NE(image, QImage(path("s2.png")));
}

// --split draws where the payments go instead of the balances, in colour or grey, after
// the annual totals or every payment alike.
TEST_F(ChartCommand, SplitChartOfTheMortgageCommand) {
    // The balances chart is the reference: a split chart must match its size but not its pixels.
    const CommandRun balances = mortgage({"--chart", path("b.png")});
    ASSERT_EQ(balances.exitCode, 0) << balances.err.toStdString();
    for (const bool colour : {false, true}) {
        SCOPED_TRACE(colour);
        QStringList args{"--split", "--chart", path("s.png")};
        if (colour) args.append("--color");
        const CommandRun r = mortgage(args);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        const QImage image(path("s.png"));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QImage(path("b.png")).size());
        EXPECT_NE(image, QImage(path("b.png")));
        EXPECT_EQ(hasColour(image), colour);
        args.append("--all");
        // Index 2 is the path after "--split" and "--chart". Options are only appended behind it,
        // so it stays 2 with or without "--color". The new name keeps s.png from being
        // overwritten.
        args[2] = path("all.png");
        ASSERT_EQ(mortgage(args).exitCode, 0);
        EXPECT_EQ(QImage(path("all.png")), image);
    }
    for (const QStringList& args :
         {QStringList{"--split"}, QStringList{"--split", "--3d", "--chart", path("x.png")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        const CommandRun r = mortgage(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(QStringLiteral("--split"))) << r.err.toStdString();
    }
    // The savings command has no payments to split.
    EXPECT_EQ(savings({"--split", "--chart", path("x.png")}).exitCode, 2);
    // Both refused commands above that name a chart use x.png, so one check covers them.
    EXPECT_FALSE(QFile::exists(path("x.png")));
}

TEST_F(ChartCommand, RefusalsAndBadOptions) {
    // Nothing to chart: message 2, as the windows show it.
    const CommandRun none = savings({"--years", "0", "--chart", path("n.png")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, QStringLiteral("No data to graph. Calculate.\n"));
    EXPECT_FALSE(QFile::exists(path("n.png")));

    // A file that cannot be written is named.
    const QString missing = path("no/such/folder/c.png");
    const CommandRun unwritable = savings({"--chart", missing});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(missing)) << unwritable.err.toStdString();

    // A full disk: the reason is given and no part of a file is left.
    {
        // The braces limit the injected fault to this one run; it ends with the block, before the
        // folder is examined.
        const WriteFaultInjection full(WriteStep::Write, ENOSPC);
        const CommandRun r = savings({"--chart", path("full.png")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("No space left on device")))
            << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(path("full.png")));
    // Looks at the whole folder, so a partial file left under another name is noticed as well. It
    // also relies on the earlier refusals in this test having written nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());

    // The first two change a chart that was not asked for, the third lacks its path and the fourth
    // has an empty one. Each goes to both commands, making eight runs.
    const QList<QStringList> bad = {{"--3d"}, {"--color"}, {"--chart"}, {"--chart", ""}};
    for (const QStringList& args : bad) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        for (const CommandRun& r : {savings(args), mortgage(args)}) {
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.out.isEmpty());
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("kestrova"))) << r.err.toStdString();
        }
    }
}

}  // namespace
