#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <QStringList>

#include "budgetsort.h"

namespace {

std::vector<BudgetRecord> table(std::initializer_list<std::pair<const char*, int>> rows) {
    std::vector<BudgetRecord> t(1);
    int n = 0;
    for (const auto& [name, amount] : rows) {
        t.push_back({++n, QString::fromLatin1(name), Money::fromInt(amount), Money::fromInt(n),
                     Money::fromInt(amount * 2)});
    }
    return t;
}

QStringList names(const std::vector<BudgetRecord>& t, int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << t[i].description;
    return out;
}

}  // namespace

TEST(BudgetSort, NamesIgnoreCaseAndRecordsAreRenumbered) {
    auto t = table({{"rent", 900}, {"Car", 300}, {"apples", 20}, {"Bank", 5}});
    sortRecords(t, 4, 1);
    EXPECT_EQ(names(t, 4), (QStringList{"apples", "Bank", "Car", "rent"}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t[i].number, i);
    // The other fields travel with their record.
    EXPECT_EQ(t[4].amount, Money::fromInt(900));
    EXPECT_EQ(t[4].budgeted, Money::fromInt(1800));
    sortRecords(t, 4, 2);
    EXPECT_EQ(names(t, 4), (QStringList{"rent", "Car", "Bank", "apples"}));
}

TEST(BudgetSort, AmountsBothWays) {
    auto t = table({{"a", 5}, {"b", 900}, {"c", 20}, {"d", 300}, {"e", 20}});
    sortRecords(t, 5, 3);
    EXPECT_EQ(names(t, 5), (QStringList{"b", "d", "c", "e", "a"}));
    sortRecords(t, 5, 4);
    EXPECT_EQ(names(t, 5).first(), QStringLiteral("a"));
    EXPECT_EQ(names(t, 5).last(), QStringLiteral("b"));
}

TEST(BudgetSort, TiesFollowTheGapPasses) {
    // Equal keys are never swapped directly, but the gap passes may still move
    // them past each other: with gaps 2 then 1 the order of the four "x" rows is
    // the one the passes leave, traced by hand below.
    auto t = table({{"x", 1}, {"x", 2}, {"a", 3}, {"x", 4}, {"x", 5}});
    // gap 2: i=2: j=1 (x,a) swap -> a x x x x ... rows: a(3) x(2) x(1) x(4) x(5)
    // then the remaining comparisons are ties and stop at once.
    sortRecords(t, 5, 1);
    QStringList amounts;
    for (int i = 1; i <= 5; ++i) amounts << QString::number(t[i].amount.wholePart());
    EXPECT_EQ(amounts, (QStringList{"3", "2", "1", "4", "5"}));
}

TEST(BudgetSort, EmptyAndSingleRowOnlyRenumber) {
    auto empty = table({});
    sortRecords(empty, 0, 1);
    EXPECT_EQ(empty.size(), 1U);
    auto one = table({{"only", 1}});
    one[1].number = 7;
    sortRecords(one, 1, 3);
    EXPECT_EQ(one[1].number, 1);
    EXPECT_EQ(one[1].description, QStringLiteral("only"));
}

TEST(BudgetSort, FiveHundredRowsEndSorted) {
    std::mt19937 rng(42);
    std::vector<BudgetRecord> t(1);
    for (int i = 1; i <= 500; ++i) {
        t.push_back({i, QString::number(rng() % 1000), Money::fromInt(rng() % 100000), {}, {}});
    }
    SharedState state;
    state.ExpenseTable = t;
    state.NumExp = 500;
    state.SortMode = 4;
    SortExpense(state);
    EXPECT_TRUE(std::is_sorted(state.ExpenseTable.begin() + 1, state.ExpenseTable.end(),
                               [](const BudgetRecord& a, const BudgetRecord& b) {
                                   return a.amount < b.amount;
                               }));
    state.IncomeTable = t;
    state.NumInc = 500;
    state.SortMode = 1;
    SortIncome(state);
    for (int i = 1; i < 500; ++i) {
        EXPECT_LE(state.IncomeTable[i].description.toUpper(),
                  state.IncomeTable[i + 1].description.toUpper());
    }
}
