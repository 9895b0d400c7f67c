/*
 * Opens the shell's windows and dialogs one after another and has the shared fit checker look for
 * cut texts and overlapping controls. A second test compares style metrics at two zoom factors.
 * The current folder, the last chosen folder and the zoom factor are state of the whole process,
 * so the order in which they are set matters.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "aboutbox.h"
#include "changefnt.h"
#include "filedir.h"
#include "filekinds.h"
#include "filememory.h"
#include "fundcurvalinput.h"
#include "inrecnum.h"
#include "mdicontainer.h"
#include "messagebox.h"
#include "printerheaderinput.h"
#include "settingsfile.h"
#include "textfit.h"
#include "zoom.h"

namespace {

// Shows `window` and checks that its texts fit and its controls keep apart.
void expectFits(QWidget& window) {
    window.show();
    // A failed ASSERT leaves just this helper, so the caller still goes on to the next window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    textfit::expectTextsFitAndNothingOverlaps(window);
}

// Every window and dialog of the shell, in the interface font at a scale of 1.
TEST(ShellFit, EveryTextFitsItsControl) {
    // Kept because starting the container makes the settings folder the current one.
    const QString folder = QDir::currentPath();
    QTemporaryDir dir;
    PersonalSettingsStore store(dir.path());
    PersonalSettings settings;
    // A long name, so that the menu's name label is measured with a wide text.
    settings.userName = QStringLiteral("Alexandra Montgomery-Whitfield");
    {
        MDIContainer container(settings, store, PlannerFactories{});
        container.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&container));
        textfit::expectTextsFitAndNothingOverlaps(*container.menu());
    }
    // Done after the container is gone and before `dir` removes its folder, so the process does
    // not stay in a deleted folder.
    QDir::setCurrent(folder);
    {
        SCOPED_TRACE("Personalize");
        ChangeFnt window(settings, store);
        expectFits(window);
    }
    {
        SCOPED_TRACE("About");
        AboutBox box;
        expectFits(box);
    }
    for (int msgNum : {1, 3, 13}) {
        SCOPED_TRACE(msgNum);
        Amsgbox box(msgNum);
        expectFits(box);
    }
    for (int question = 1; question <= 3; ++question) {
        SCOPED_TRACE(question);
        AllYesNo box(question);
        expectFits(box);
    }
    {
        SCOPED_TRACE("header");
        PrinterHeaderInput dialog;
        expectFits(dialog);
    }
    for (bool deleting : {false, true}) {
        SCOPED_TRACE(deleting);
        InRecNum dialog({.deleting = deleting});
        expectFits(dialog);
    }
    {
        SCOPED_TRACE("line number");
        FundCurValInput dialog(0);
        expectFits(dialog);
    }
    // The separator at the end matches the form in which the last chosen folder is kept.
    setLastChosenFolder(dir.path() + u'/');
    for (bool saveAs : {false, true}) {
        SCOPED_TRACE(saveAs);
        FileDir dialog(kFileKindMortgage, saveAs, QString());
        expectFits(dialog);
    }
}

}  // namespace

namespace {

// An option's circle, a check box's square and a scroll bar grow with the zoom as the
// texts beside them do.
TEST(ShellFit, MarksAndScrollBarsGrowWithTheZoom) {
    QRadioButton option(QStringLiteral("Monthly"));
    // Asks the style afresh on each call, so the same lambda measures before and after the zoom
    // changes.
    const auto sizes = [&option] {
        const QStyle* style = option.style();
        return std::vector<int>{
            style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &option),
            style->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &option),
            style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &option)};
    };
    // Set outright, so the base sizes do not depend on a zoom left by an earlier test.
    setZoomFactor(1.0);
    const std::vector<int> atOne = sizes();
    setZoomFactor(2.0);
    const std::vector<int> atTwo = sizes();
    // Put back before the comparisons, so later tests start at 1 whatever these find. The doubling
    // must be exact: a mark of 13 pixels has to become 26.
    setZoomFactor(1.0);
    for (size_t i = 0; i < atOne.size(); ++i) EXPECT_EQ(atTwo[i], 2 * atOne[i]) << i;
}

}  // namespace
