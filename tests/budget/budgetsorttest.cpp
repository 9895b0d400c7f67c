#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <random>

#include "budget.h"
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
    // The budget sorts both lists, record 1 first, each by the same order.
    Budget budget({t.begin() + 1, t.end()}, {t.begin() + 1, t.end()});
    budget.sortBy(4);
    const std::vector<BudgetRecord>& byAmount = budget.records(BudgetList::Expense);
    EXPECT_TRUE(std::is_sorted(
        byAmount.begin(), byAmount.end(),
        [](const BudgetRecord& a, const BudgetRecord& b) { return a.amount < b.amount; }));
    budget.sortBy(1);
    const std::vector<BudgetRecord>& byName = budget.records(BudgetList::Income);
    ASSERT_EQ(byName.size(), 500u);
    for (int i = 0; i + 1 < 500; ++i) {
        EXPECT_LE(byName[i].description.toUpper(), byName[i + 1].description.toUpper());
        EXPECT_EQ(byName[i].number, i + 1);
    }
}

namespace {

// The sort as its rule reads: whole records exchanged, keys formed at every comparison.
void plainShellSort(std::vector<BudgetRecord>& t, int n, int mode) {
    const auto inOrder = [mode](const BudgetRecord& a, const BudgetRecord& b) {
        switch (mode) {
            case 1:
                return a.description.toUpper() <= b.description.toUpper();
            case 2:
                return a.description.toUpper() >= b.description.toUpper();
            case 3:
                return a.amount >= b.amount;
            default:
                return a.amount <= b.amount;
        }
    };
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= n - 1; ++i) {
            for (int j = i - gap + 1; j >= 1; j -= gap) {
                if (inOrder(t[j], t[j + gap])) break;
                std::swap(t[j], t[j + gap]);
            }
        }
    }
    for (int i = 1; i <= n; ++i) t[i].number = i;
}

}  // namespace

TEST(BudgetSort, EveryOrderAndEveryTieAsTheRuleLeavesThem) {
    // Few distinct keys, so that most comparisons are ties; budgeted tells records apart.
    const char* const words[] = {"rent", "Rent", "RENT", "car", "Car", "bank"};
    std::mt19937 rng(7);
    for (const int n : {0, 1, 2, 3, 5, 8, 17, 40, 64, 500}) {
        std::vector<BudgetRecord> t(1);
        for (int i = 1; i <= n; ++i) {
            t.push_back({i, QString::fromLatin1(words[rng() % 6]), Money::fromInt(rng() % 4),
                         Money::fromInt(1), Money::fromInt(i)});
        }
        // Each mode from the order the one before it left, as the sort list is used.
        for (const int mode : {1, 2, 3, 4, 1, 4, 4, 2, 3, 3}) {
            std::vector<BudgetRecord> expected = t;
            plainShellSort(expected, n, mode);
            std::vector<int> origins;
            const std::vector<BudgetRecord> before = t;
            sortRecords(t, n, mode, &origins);
            ASSERT_EQ(origins.size(), static_cast<size_t>(n + 1));
            for (int i = 1; i <= n; ++i) {
                SCOPED_TRACE(testing::Message() << "n " << n << " mode " << mode << " row " << i);
                EXPECT_EQ(t[i].budgeted, expected[i].budgeted);
                EXPECT_EQ(t[i].description, expected[i].description);
                EXPECT_EQ(t[i].number, i);
                EXPECT_EQ(before[origins[i]].budgeted, t[i].budgeted);
            }
        }
    }
}
