/*
 * Drives the budget window through its buttons and boxes, then steps its undo history back and
 * forth. After the steps the tests compare grid rows, totals, the window title and the changed
 * flag, so a step must restore what is shown as well as the records.
 */
#include <QUndoStack>

#include "budgetwindowfixture.h"
#include "fileanswer.h"
#include "rightalign.h"
#include "testfolder.h"

namespace {

QString r(const char* text, int width) { return rightAlign(QString::fromLatin1(text), width); }

// The budget window with a folder to save in; undo and redo are the window's history.
class BudgetUndoTest : public BudgetWindowTest, protected TestFolder {
protected:
    void SetUp() override {
        // A failed assertion returns from here at once, so the base set-up does not run without a
        // usable folder.
        ASSERT_TRUE(folderIsValid());
        BudgetWindowTest::SetUp();
    }
    QUndoStack& history() { return window->undoStack(); }
    void answerFile(const QString& name) { answerNextFileWindow(folder(), name); }
    // The unsaved mark is a star at the end of the title given to the host.
    bool marked() const { return host.title.endsWith(u'*'); }
};

}  // namespace

TEST_F(BudgetUndoTest, AnAddedRecordGoesAndComesBackWithTheUnsavedMark) {
    addIncome({"Salary", "1000", "12", "1000"});
    ASSERT_TRUE(marked());
    EXPECT_EQ(history().undoText(), QStringLiteral("Add Record"));

    history().undo();
    EXPECT_EQ(incomes(), 0);
    EXPECT_EQ(row("BGrid1", 1)[1], QString());
    EXPECT_EQ(host.title, QStringLiteral("Budget"));
    EXPECT_EQ(budgetChanged(), 0);

    history().redo();
    ASSERT_EQ(incomes(), 1);
    EXPECT_EQ(row("BGrid1", 1)[1], QStringLiteral("Salary"));
    EXPECT_EQ(label("TotInc"), r("12,000.00", 12));
    EXPECT_TRUE(marked());
    EXPECT_EQ(budgetChanged(), 1);
}

TEST_F(BudgetUndoTest, ADeleteAndAChangeAreUndoneInTurn) {
    // Each record comes to 10 x 12 = 120.00 a year, so three make the 360.00 expected at the end.
    for (const char* name : {"Car", "Food", "Rent"}) addExpense({name, "10", "12", "10"});
    answerRecordNumber(QStringLiteral("2"));
    answerQuestion(Answer::Yes);
    click("DelRecord2");
    ASSERT_EQ(expenses(), 2);
    // Record 1 is Car, which the delete of record 2 left in place. Its new amount gives 20 x 12 =
    // 240.00.
    answerRecordNumber(QStringLiteral("1"));
    click("CorrectRec2");
    type("InExpAmt", QStringLiteral("20"));
    click("AddCorRec2");
    ASSERT_EQ(row("BGrid2", 1)[2], r("240.00", 10));

    EXPECT_EQ(history().undoText(), QStringLiteral("Change Record"));
    history().undo();
    EXPECT_EQ(row("BGrid2", 1)[2], r("120.00", 10));
    EXPECT_EQ(history().undoText(), QStringLiteral("Delete Record"));
    history().undo();
    ASSERT_EQ(expenses(), 3);
    // The deleted record returns to its old position and number, not to the end of the list.
    EXPECT_EQ(row("BGrid2", 2), (QStringList{"2", "Food", r("120.00", 10), r("120.00", 10)}));
    EXPECT_EQ(label("TotExp"), r("360.00", 12));
    EXPECT_TRUE(marked());  // the three records added are still unsaved
}

TEST_F(BudgetUndoTest, SavingMarksTheStateTheMarkReturnsTo) {
    addIncome({"Salary", "1000", "12", "1000"});
    answerFile(QStringLiteral("home.bgt"));
    click("FilSave");
    ASSERT_FALSE(marked());
    addIncome({"Bonus", "500", "1", "0"});
    EXPECT_TRUE(marked());
    history().undo();
    EXPECT_FALSE(marked());
    EXPECT_EQ(budgetChanged(), 0);
    history().undo();  // before the save: the file holds something else again
    EXPECT_EQ(incomes(), 0);
    EXPECT_EQ(budgetChanged(), 1);
    EXPECT_EQ(host.title, QStringLiteral("Budget - home.bgt"));

    // Opening starts a new history.
    history().redo();
    // The redo brought back Salary alone, which is the saved state, so opening needs no answer to
    // a save question. Bonus could still be redone at this point, so both checks below would fail
    // if the old history survived.
    answerFile(QStringLiteral("home.bgt"));
    click("FilOpen");
    EXPECT_FALSE(history().canUndo());
    EXPECT_FALSE(history().canRedo());
}
