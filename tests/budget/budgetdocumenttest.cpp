#include <gtest/gtest.h>

#include <QString>
#include <functional>

#include "budgetfixture.h"

namespace {

constexpr auto kIncome = BudgetList::Income;
constexpr auto kExpense = BudgetList::Expense;

}  // namespace

// Every operation on a budget: whether it changes the lists (version), and whether the
// budget counts as saved after it.
TEST(BudgetDocument, EditsMarkItUnsavedAndEveryChangeOfTheListsMovesTheVersion) {
    const struct Case {
        const char* what;
        std::function<void(Budget&)> operation;
        bool changesLists;
        bool saved;
    } cases[] = {
        {"add",
         [](Budget& b) {
             b.add(kIncome, "Bonus", {Money::fromInt(5), Money::fromInt(1), {}});
         },
         true, false},
        {"change",
         [](Budget& b) {
             b.change(kExpense, 1, "Rent 2", {Money::fromInt(1), Money::fromInt(12), {}});
         },
         true, false},
        {"delete", [](Budget& b) { b.remove(kExpense, 1); }, true, false},
        {"sort", [](Budget& b) { b.sortBy(3); }, true, true},
        {"refused add",
         [](Budget& b) {
             b.add(kIncome, "x",
                   {Money::fromInt(1), Money::fromInt(999999999999), Money::fromInt(999999999999)});
         },
         false, true},
        {"refused change", [](Budget& b) { b.change(kIncome, 9, "x", {}); }, false, true},
        {"refused delete", [](Budget& b) { b.remove(kExpense, 2); }, false, true},
        {"saved as", [](Budget& b) { b.setSavedAs(QStringLiteral("/tmp/other.BGT")); }, false,
         true},
    };
    for (const Case& c : cases) {
        BudgetFixture f;
        f.add(kIncome, "Salary", "1000", "12", "1000");
        f.add(kExpense, "Rent", "500", "12", "500");
        f.budget.setSavedAs(QStringLiteral("/tmp/home.BGT"));
        const int before = f.budget.version();
        c.operation(f.budget);
        EXPECT_EQ(f.budget.version() != before, c.changesLists) << c.what;
        EXPECT_EQ(f.budget.isSaved(), c.saved) << c.what;
    }
}

TEST(BudgetDocument, KnowsItsFileOnceSavedAndAgainAfterANewList) {
    BudgetFixture f;
    EXPECT_TRUE(f.budget.isSaved());  // an empty budget has nothing to save
    EXPECT_TRUE(f.budget.filePath().isEmpty());
    f.add(kIncome, "Salary", "1000", "12", "1000");
    EXPECT_FALSE(f.budget.isSaved());
    f.budget.setSavedAs(QStringLiteral("/home/me/HOME.BGT"));
    EXPECT_TRUE(f.budget.isSaved());
    EXPECT_EQ(f.budget.fileName(), QStringLiteral("HOME.BGT"));
    // New lists put in place forget the order they were sorted in, not the file.
    f.budget.sortBy(2);
    EXPECT_EQ(f.budget.sortMode(), 2);
    f.budget.setLists({}, {});
    EXPECT_EQ(f.budget.sortMode(), 0);
    EXPECT_FALSE(f.budget.hasRecords());
    EXPECT_EQ(f.budget.fileName(), QStringLiteral("HOME.BGT"));
}
