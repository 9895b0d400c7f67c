/*
 * Checks a grid whose body texts come from a callback: a text is made when it is first read and
 * then kept, while a write, a blanking or a new row count settles which texts remain. SourcedGrid
 * counts the calls, so a test can tell a text made just now from one the grid remembered.
 */
#include <gtest/gtest.h>

#include "grid.h"

namespace {

// A grid of `rows` rows whose body texts come from a source that counts its calls.
struct SourcedGrid {
    explicit SourcedGrid(int rows) {
        grid.setColumnCount(2);
        grid.setRowCount(rows);
        grid.setText(0, 0, QStringLiteral("Heading"));
        // The callback holds this, so a SourcedGrid must stay at its address for as long as the
        // grid may call back.
        grid.setBodySource([this](int row, int column) {
            ++calls;
            return QStringLiteral("%1:%2").arg(row).arg(column);
        });
    }
    Grid grid;
    int calls = 0;
};

TEST(GridSource, MakesEachTextOnceWhenItIsRead) {
    SourcedGrid g(1000);
    EXPECT_EQ(g.calls, 0);
    EXPECT_EQ(g.grid.text(500, 1), QStringLiteral("500:1"));
    EXPECT_EQ(g.grid.text(500, 1), QStringLiteral("500:1"));
    EXPECT_EQ(g.calls, 1);
    EXPECT_EQ(g.grid.text(0, 0), QStringLiteral("Heading"));
    // Model rows leave out the heading, so model row 9 is grid row 10 and needs a second call.
    EXPECT_EQ(g.grid.model()->index(9, 0).data().toString(), QStringLiteral("10:0"));
    EXPECT_EQ(g.calls, 2);
}

TEST(GridSource, WritingACellKeepsEveryOtherText) {
    SourcedGrid g(4);
    g.grid.setText(2, 0, QStringLiteral("typed"));
    EXPECT_EQ(g.calls, 6);  // rows 1 to 3, two columns, made once
    EXPECT_EQ(g.grid.text(2, 0), QStringLiteral("typed"));
    EXPECT_EQ(g.grid.text(3, 1), QStringLiteral("3:1"));
    g.grid.fillRange(1, 1, 3, 1, QStringLiteral("x"));
    EXPECT_EQ(g.grid.text(1, 0), QStringLiteral("1:0"));
    EXPECT_EQ(g.grid.text(1, 1), QStringLiteral("x"));
    EXPECT_EQ(g.calls, 6);
}

TEST(GridSource, BlankingTheBodyEndsTheSource) {
    SourcedGrid g(1000);
    g.grid.clearBody();
    EXPECT_EQ(g.grid.text(7, 1), QString());
    EXPECT_EQ(g.grid.text(0, 0), QStringLiteral("Heading"));
    EXPECT_EQ(g.calls, 0);
}

TEST(GridSource, RowCountChangeKeepsTheTextsMade) {
    SourcedGrid g(3);
    g.grid.setRowCount(5);
    EXPECT_EQ(g.grid.text(2, 1), QStringLiteral("2:1"));
    // Row 4 came after the source was set, so it reads blank, not "4:1".
    EXPECT_EQ(g.grid.text(4, 1), QString());
    g.grid.setText(4, 1, QStringLiteral("new"));
    EXPECT_EQ(g.grid.text(4, 1), QStringLiteral("new"));
}

}  // namespace
