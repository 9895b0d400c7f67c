#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "commandrun.h"
#include "filebytes.h"
#include "mortgagecommand.h"
#include "mortgagefixture.h"
#include "plancomparison.h"

namespace {

CommandRun runCompare(const QStringList& args) { return runCommand(runCompareCommand, args); }
CommandRun runMortgage(const QStringList& args) { return runCommand(runMortgageCommand, args); }

// Two plans in a folder: A the default monthly mortgage, B the same paid biweekly
// (accelerated), and a renewed one.
struct TwoPlans : ::testing::Test {
    void SetUp() override {
        ASSERT_EQ(runMortgage({"--save", a}).exitCode, 0);
        ASSERT_EQ(runMortgage({"--frequency", "biweekly-acc", "--save", b}).exitCode, 0);
    }
    QTemporaryDir dir;
    QString a = dir.filePath(QStringLiteral("A.UMD"));
    QString b = dir.filePath(QStringLiteral("B.UMD"));
};

// Worked by hand from the planner's reference figures (amortizationtest.cpp says where
// each comes from): A pays 917.53 twelve times a year for 25.00 years, 275,258.20 in all,
// of it 275,258.20 - 100,000 = 175,258.20 interest, nothing saved; B pays 458.76 26 times
// a year for 18.54 years, 220,861.40 in all, 120,861.40 interest, 54,396.79 saved. The
// differences B - A: 458.76 - 917.53 = -458.77; 26 - 12 = +14; 18.54 - 25.00 = -6.46;
// 220,861.40 - 275,258.20 = -54,396.80 (the interest the same); 54,396.79 - 0.
TEST_F(TwoPlans, TheTableOfTheCommandIsTheOneWorkedByHand) {
    const CommandRun run = runCompare({a, b});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_EQ(run.out,
              QStringLiteral(
                  "                                  Plan A          Plan B      Difference\n"
                  "                                   A.UMD           B.UMD\n"
                  "Payment                          $917.53         $458.76        -$458.77\n"
                  "Payments per year                     12              26             +14\n"
                  "Years to final payment             25.00           18.54           -6.46\n"
                  "Total paid                   $275,258.20     $220,861.40     -$54,396.80\n"
                  "Total interest               $175,258.20     $120,861.40     -$54,396.80\n"
                  "Interest saved                      $.00      $54,396.79     +$54,396.79\n"));

    const CommandRun csv = runCompare({"--csv", a, b});
    EXPECT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out, QStringLiteral("item,plan_a,plan_b,difference\n"
                                      "payment,917.53,458.76,-458.77\n"
                                      "payments_per_year,12,26,14\n"
                                      "years_to_final,25.00,18.54,-6.46\n"
                                      "total_paid,275258.20,220861.40,-54396.80\n"
                                      "total_interest,175258.20,120861.40,-54396.80\n"
                                      "interest_saved,0.00,54396.79,54396.79\n"));
}

TEST_F(TwoPlans, APlanComparedWithItselfDiffersInNothing) {
    const CommandRun run = runCompare({"--csv", b, b});
    ASSERT_EQ(run.exitCode, 0);
    for (const QString& line : run.outLines().mid(1)) {
        const QString difference = line.section(u',', 3);
        EXPECT_TRUE(difference == u"0"_qs || difference == u"0.00"_qs) << line.toStdString();
    }
}

TEST_F(TwoPlans, WrongWordsAndFilesAreRefused) {
    writeBytes(dir.filePath(QStringLiteral("BAD.UMD")), "not a mortgage\r\n");
    const struct {
        QStringList args;
        int exitCode;
    } cases[] = {
        {{a}, 2},
        {{a, b, a}, 2},
        {{"--pdf", a, b}, 2},
        {{a, dir.filePath(QStringLiteral("NONE.UMD"))}, 1},
        {{dir.filePath(QStringLiteral("BAD.UMD")), b}, 1},
    };
    for (const auto& c : cases) {
        const CommandRun run = runCompare(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_GE(run.err.count(u'\n'), 1);
    }
}

// The balances of the chart: the principal at the start of year 1, then each year's last
// balance, in either display mode, ending at 0.
TEST(PlanFigures, BalancesByYearAreTheSameInEitherMode) {
    std::vector<Money> balances[2];
    for (int subMode : {1, 2}) {
        MortgageFixture f;
        f.setEveryPayment(subMode == 2);
        ASSERT_TRUE(f.calculate(kFreqBiweeklyAcc));
        balances[subMode - 1] = planFigures(f.plan, u"B"_qs).balanceByYear;
    }
    EXPECT_EQ(balances[0], balances[1]);
    ASSERT_EQ(balances[0].size(), 20U);  // 482 payments: 19 years
    EXPECT_EQ(balances[0].front(), Money::fromInt(100000));
    EXPECT_EQ(balances[0].back(), Money());
    EXPECT_LT(balances[0][1], balances[0][0]);
}

}  // namespace
