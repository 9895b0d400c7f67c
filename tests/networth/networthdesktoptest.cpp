// The window on the desktop: its zoom and the container caption it gives.
#include <QTest>

#include "besideprogram.h"
#include "networthwindow.h"
#include "shownplanner.h"
#include "zoomcheck.h"

using ShownStatement = ShownPlanner<NetWorthWindow>;

// The window must be exposed before it is measured. The wait runs the event loop, and the test
// ends there if the window does not appear in time.
TEST(NetWorthZoom, TheWindowDoublesAtZoomTwo) {
    ShownStatement statement;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(statement.window.get()));
    expectZoomDoublesEverything(*statement.window, {QStringLiteral("Net")});
}

// The host receives the caption. Opening a file adds " - " and the file's name without its folder.
TEST(NetWorthCaption, NamesTheFileItCameFrom) {
    ShownStatement statement;
    EXPECT_EQ(statement.host.title, QStringLiteral("Net Worth Statement"));
    QString reason;
    ASSERT_TRUE(statement.window->openNamedFile(besideProgram("NetSampl.NWS"), &reason))
        << reason.toStdString();
    EXPECT_EQ(statement.host.title, QStringLiteral("Net Worth Statement - NetSampl.NWS"));
}
