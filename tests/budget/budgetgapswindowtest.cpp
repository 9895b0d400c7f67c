#include <QCheckBox>

#include "budgetwindowfixture.h"
#include "palette.h"
#include "rightalign.h"

namespace {

QString r(const char* text, int width) { return rightAlign(QString::fromLatin1(text), width); }

}  // namespace

// The gaps of the small budget of budgetgapstest.cpp, annual: the share of each line is of
// the 50,000 of income, the difference red where the budget is missed.
TEST_F(BudgetWindowTest, GapsCheckBoxShowsDifferenceAndShareColumns) {
    addIncome({QStringLiteral("Salary"), QStringLiteral("48000"), QStringLiteral("1"),
               QStringLiteral("50000")});
    addIncome({QStringLiteral("Bonus"), QStringLiteral("2000"), QStringLiteral("1"),
               QStringLiteral("1000")});
    addExpense({QStringLiteral("Rent"), QStringLiteral("1000"), QStringLiteral("12"),
                QStringLiteral("950")});
    addExpense({QStringLiteral("Food"), QStringLiteral("500"), QStringLiteral("12"),
                QStringLiteral("600")});
    auto* gaps = find<QCheckBox>("ShowGaps");
    EXPECT_FALSE(gaps->isChecked());  // the window opens as it always did
    EXPECT_EQ(grid("BGrid1")->columnCount(), 4);
    EXPECT_EQ(grid("BGrid2")->columnCount(), 4);

    // By the keyboard: the check box's access key.
    QTest::keyClick(window.get(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(gaps->isChecked());
    EXPECT_EQ(focused(), gaps);
    for (const char* name : {"BGrid1", "BGrid2"}) {
        EXPECT_EQ(grid(name)->columnCount(), 6) << name;
        EXPECT_EQ(grid(name)->text(0, 4), QStringLiteral("Difference"));
        EXPECT_EQ(grid(name)->text(0, 5), QStringLiteral("% of income"));
    }
    struct Row {
        const char* grid;
        int row;
        const char* description;
        const char* difference;
        const char* share;
        bool red;
    } const rows[] = {
        {"BGrid1", 1, "Bonus", "1,000.00", "4.0%", false},
        {"BGrid1", 2, "Salary", "-2,000.00", "96.0%", true},
        {"BGrid2", 1, "Food", "-1,200.00", "12.0%", false},
        {"BGrid2", 2, "Rent", "600.00", "24.0%", true},
    };
    for (const Row& row : rows) {
        Grid* g = grid(row.grid);
        SCOPED_TRACE(row.description);
        EXPECT_EQ(g->text(row.row, 1), QString::fromLatin1(row.description));
        EXPECT_EQ(g->text(row.row, 4), r(row.difference, 10));
        EXPECT_EQ(g->text(row.row, 5), r(row.share, 7));
        const QVariant colour =
            g->model()->data(g->model()->index(row.row - 1, 4), Qt::ForegroundRole);
        EXPECT_EQ(colour.isValid() && colour.value<QColor>() == Palette::kRedNegative, row.red);
    }

    // A new period shows the gaps for it.
    pick("FreqPeriod", QStringLiteral("     Monthly"));
    EXPECT_EQ(grid("BGrid2")->text(2, 4), r("50.00", 10));

    // By the mouse: off again, and the grids are as they were.
    QTest::mouseClick(gaps, Qt::LeftButton, {}, QPoint(8, gaps->height() / 2));
    EXPECT_FALSE(gaps->isChecked());
    EXPECT_EQ(grid("BGrid1")->columnCount(), 4);
    EXPECT_EQ(row("BGrid2", 2), (QStringList{"2", "Rent", r("1,000.00", 10), r("950.00", 10)}));
}
