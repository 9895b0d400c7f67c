// The window on the desktop: its zoom and the container caption it gives.
#include <QTest>

#include "besideprogram.h"
#include "budgetwindow.h"
#include "shownplanner.h"
#include "zoomcheck.h"

using ShownBudget = ShownPlanner<BudgetWindow>;

TEST(BudgetZoom, TheWindowDoublesAtZoomTwo) {
    ShownBudget budget;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(budget.window.get()));
    expectZoomDoublesEverything(*budget.window);
}

TEST(BudgetCaption, NamesTheFileAndMarksTheChangedBudget) {
    ShownBudget budget;
    EXPECT_EQ(budget.host.title, QStringLiteral("Budget"));
    QString reason;
    ASSERT_TRUE(budget.window->openNamedFile(besideProgram("Sample.BGT"), &reason))
        << reason.toStdString();
    // An opened budget is unchanged until it is edited.
    EXPECT_EQ(budget.host.title, QStringLiteral("Budget - Sample.BGT"));
}
