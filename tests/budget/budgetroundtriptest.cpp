#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <random>

#include "budget.h"
#include "budgetfile.h"

namespace {

// Texts a description box can hold: no double quote, no line break.
const QString kDescriptionCharacters = QStringLiteral(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.-&'/()"
    "\u00E9\u00FC\u00F1\u20AC\u00A3");

// Lengths run from 0 to 40, past the 20 characters the description boxes accept. The pick stops at
// size - 1 because both ends of the distribution are included.
QString randomDescription(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<qsizetype> pick(0, kDescriptionCharacters.size() - 1);
    QString text;
    for (int n = length(random); n > 0; --n) text += kDescriptionCharacters[pick(random)];
    return text;
}

// An amount as an entry box takes it: up to 12 digits and two decimals.
Money randomAmount(std::mt19937& random) {
    // Mostly everyday figures, sometimes the largest the boxes take.
    std::uniform_int_distribution<int> kind(0, 9);
    // About one draw in ten can reach 999,999,999,999.99; the others stay within 100,000.00. A
    // cent is 100 Money units, so 12.34 is 1234 cents or 123,400 units.
    std::uniform_int_distribution<int64_t> cents(
        0, kind(random) == 0 ? 99'999'999'999'999 : 10'000'000);
    return Money::fromUnits(cents(random) * 100);
}

std::vector<BudgetRecord> randomList(std::mt19937& random, int count) {
    static const int kPayments[] = {1, 2, 4, 12, 24, 26, 52};
    std::uniform_int_distribution<int> payments(0, std::size(kPayments) - 1);
    std::vector<BudgetRecord> records;
    for (int r = 1; r <= count; ++r) {
        records.push_back({r, randomDescription(random), randomAmount(random),
                           Money::fromInt(kPayments[payments(random)]), randomAmount(random)});
    }
    return records;
}

void expectSameRecords(const std::vector<BudgetRecord>& a, const std::vector<BudgetRecord>& b) {
    // Stops here on different sizes, since the loop indexes b by the length of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].number, b[i].number);
        EXPECT_EQ(a[i].description, b[i].description);
        EXPECT_EQ(a[i].amount, b[i].amount);
        EXPECT_EQ(a[i].payments, b[i].payments);
        EXPECT_EQ(a[i].budgeted, b[i].budgeted);
    }
}

}  // namespace

// Many random budgets (fixed seeds), saved and opened again, give the same records.
TEST(BudgetRoundTrip, RandomBudgetsComeBackRecordForRecord) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("RANDOM.BGT"));
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> count(0, 60);
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE(round);
        // The last rounds fill both lists to the 500 records a list holds.
        const bool full = round >= 148;
        std::vector<BudgetRecord> income = randomList(random, full ? 500 : count(random));
        const Budget saved(std::move(income), randomList(random, full ? 500 : count(random)));
        const WriteOutcome written = saveBudgetFile(saved, path);
        ASSERT_TRUE(written.ok) << written.reason.toStdString();

        Budget opened;
        QString reason;
        ASSERT_TRUE(openBudgetFile(opened, path, &reason)) << reason.toStdString();
        const BudgetFileData before = budgetFileData(saved);
        const BudgetFileData after = budgetFileData(opened);
        expectSameRecords(after.income, before.income);
        expectSameRecords(after.expense, before.expense);
    }
}
