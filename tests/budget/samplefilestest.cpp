#include <gtest/gtest.h>

#include "besideprogram.h"
#include "budgetfile.h"
#include "budgetfixture.h"

TEST(SampleFiles, TheBudgetSampleIsAHouseholdOfThirteenItems) {
    BudgetFixture budget;
    QString reason;
    ASSERT_TRUE(openBudgetFile(budget.budget, besideProgram("Sample.BGT"), &reason))
        << reason.toStdString();
    EXPECT_EQ(budget.budget.count(BudgetList::Income), 3);
    EXPECT_EQ(budget.budget.count(BudgetList::Expense), 10);

    // Annual totals, added up by hand from the file's third fields: income 3,840 +
    // 42,900 + 25,200; expenses 1,280 + 8,187 + 1,600 + 1,440 + 2,080 + 8,580 +
    // 19,367.40 + 1,140 + 3,360 + 6,000.
    const BudgetFigures annual = budget.refresh();
    ASSERT_TRUE(annual.netOk);
    EXPECT_EQ(annual.income.annualTotal, Money::fromInt(71940));
    EXPECT_EQ(annual.expense.annualTotal, Money::fromDouble(53034.4));
    EXPECT_EQ(annual.netBalance.trimmed(), QStringLiteral("$18,905.60"));
    EXPECT_FALSE(annual.netNegative);

    // Shown monthly, the income is 71,940 / 12. The samples tell one household's story:
    // the mortgage item is 26 payments of the mortgage sample's 744.90, the car loan 12
    // of the loan sample's 682.25.
    const BudgetFigures monthly = budget.refresh(QStringLiteral("     Monthly"));
    EXPECT_EQ(monthly.income.total.trimmed(), QStringLiteral("5,995.00"));
    const auto find = [&](BudgetList list, const char* description) -> const BudgetRecord* {
        for (int i = 1; i <= budget.budget.count(list); ++i) {
            if (budget.record(list, i).description == QLatin1StringView(description))
                return &budget.record(list, i);
        }
        return nullptr;
    };
    const BudgetRecord* mortgage = find(BudgetList::Expense, "Mortgage");
    ASSERT_NE(mortgage, nullptr);
    EXPECT_EQ(mortgage->payments, Money::fromInt(26));
    EXPECT_EQ(perPeriod(mortgage->amount, 26), Money::fromDouble(744.90));
    const BudgetRecord* car = find(BudgetList::Expense, "Car loan");
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(perPeriod(car->amount, 12), Money::fromDouble(682.25));
}
