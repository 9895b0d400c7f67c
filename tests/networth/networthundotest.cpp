/*
 * Edits the assets grid of the net worth window and checks what undo and redo bring back. After
 * each step the tests compare the cells, the name of the next step to undo, or the asterisk that
 * marks unsaved changes in the title. One test also saves, to tie the mark to the saved statement.
 */
#include <QUndoStack>

#include "fileanswer.h"
#include "networthwindowfixture.h"
#include "testfolder.h"

namespace {

// The net worth window with a folder to save in; undo and redo are the window's history.
class NetWorthUndoTest : public NetWorthWindowTest, protected TestFolder {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test touches a window that
        // wasn't set up.
        ASSERT_TRUE(folderIsValid());
        NetWorthWindowTest::SetUp();
    }
    // Call this before the click that opens the file window, since the answer has to be waiting.
    void answerFile(const QString& name) { answerNextFileWindow(folder(), name); }
    QUndoStack& history() { return window->undoStack(); }
    bool marked() const { return host.title.endsWith(u'*'); }
};

}  // namespace

// The keys typed into one cell are one change; undone, the row and the mark go.
TEST_F(NetWorthUndoTest, ATypedRowIsUndoneCellByCellAndRedone) {
    typeRows(assets(), {{"Cash", "100"}});
    // Kept as the grid shows it, so the check after redo doesn't depend on how 100 is written out.
    const QString value = assets()->text(1, 1);
    ASSERT_FALSE(value.isEmpty());
    ASSERT_TRUE(marked());
    EXPECT_EQ(history().undoText(), QStringLiteral("Typing"));

    history().undo();
    EXPECT_EQ(assets()->text(1, 0), QStringLiteral("Cash"));
    EXPECT_EQ(assets()->text(1, 1), QString());
    history().undo();
    EXPECT_EQ(assets()->text(1, 0), QString());
    EXPECT_FALSE(history().canUndo());
    EXPECT_EQ(host.title, QStringLiteral("Net Worth Statement"));
    EXPECT_FALSE(shown("NetInfo"));

    history().redo();
    history().redo();
    EXPECT_EQ(assets()->text(1, 0), QStringLiteral("Cash"));
    EXPECT_EQ(assets()->text(1, 1), value);
    // Redo has to restore the statement behind the grid as well as the text in its cells.
    EXPECT_EQ(window->statement().assets.row(1).value, Money::fromInt(100));
    EXPECT_TRUE(marked());
}

TEST_F(NetWorthUndoTest, AnInsertedLineAndABlankedCellAreUndone) {
    typeRows(assets(), {{"A", "1"}, {"B", "2"}});
    calculate();
    clickCell(assets(), 2, 0);
    answerLineNumber("2");
    click("InsertAss");
    ASSERT_EQ(column(assets(), 0, 1, 3), QStringList({"A", "BlankLine", "B"}));
    clickCell(assets(), 1, 0);
    QTest::keyClick(assets(), Qt::Key_Delete);
    ASSERT_EQ(assets()->text(1, 0), QString());

    EXPECT_EQ(history().undoText(), QStringLiteral("Blank Cell"));
    history().undo();
    EXPECT_EQ(column(assets(), 0, 1, 3), QStringList({"A", "BlankLine", "B"}));
    EXPECT_EQ(history().undoText(), QStringLiteral("Insert Blank Line"));
    history().undo();
    EXPECT_EQ(column(assets(), 0, 1, 2), QStringList({"A", "B"}));
    // The typed rows are still there and unsaved, so the mark stays.
    EXPECT_TRUE(marked());
}

TEST_F(NetWorthUndoTest, TheMarkReturnsWithTheSavedStatement) {
    typeRows(assets(), {{"Cash", "100"}});
    calculate();
    answerFile(QStringLiteral("home.nws"));
    click("SaveNet");
    ASSERT_FALSE(marked());
    typeAt(assets(), 2, 0, QStringLiteral("Bank"));
    EXPECT_TRUE(marked());
    history().undo();
    // The mark follows the saved state: undoing the only change since saving clears it.
    EXPECT_FALSE(marked());
    EXPECT_EQ(netChanged(), 0);
    click("NExit");  // nothing to ask
    EXPECT_EQ(host.exits, 1);
    EXPECT_FALSE(history().canUndo());
}
