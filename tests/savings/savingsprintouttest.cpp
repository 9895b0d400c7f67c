/*
 * Prints calculated plans to a TextPrinter, which keeps pages as lists of lines, and compares the
 * layout line by line. calculated() prepares the plan and the print settings, printSavingsTable
 * lays them out, and the tests look up lines by their index from 0. Covered are a plan that fits
 * on one page, the break of a 50-year plan in both fonts, and entries with a minus sign or a
 * longer figure.
 */
#include <gtest/gtest.h>

#include "growthengine.h"
#include "savingsprintout.h"
#include "textprinter.h"

namespace {

// These plans are valid, so a message from the calculation means the setup is wrong and fails the
// test.
class NoMessages : public MessageReporter {
public:
    void report(int msgNum) override { ADD_FAILURE() << "message " << msgNum; }
};

// The first help example (or `years` years of it) calculated, with the print settings.
struct Calculated {
    SavingsPlan plan;
    PrintSettings settings;
};

// A fontChoice of 1 is Courier, 0 the standard font. Lump sum, increase and inflation are left at
// their defaults, which print as .00.
Calculated calculated(int years, int fontChoice) {
    Calculated c;
    c.settings = {QStringLiteral("My savings plan"), fontChoice, QStringLiteral("$")};
    c.plan.inputs.annual = Money::fromInt(1000);
    c.plan.inputs.ratePercent = Money::fromInt(20);
    c.plan.inputs.years = Money::fromInt(years);
    NoMessages reporter;
    EXPECT_TRUE(calculatePlan(c.plan, reporter));
    return c;
}

QString yearLine(const TextPrinter& printer, int page, int line) {
    return printer.pages().at(page).at(line);
}

}  // namespace

// The figures printed are the help's first example (1,000.00 a year at 20 % for 25 years);
// growthenginetest.cpp says how they were worked out.

TEST(SavingsPrintout, FirstExampleOnOnePage) {
    // The font affects where a page breaks, not the text, so a plan that fits on one page must
    // look the same in both.
    for (int font : {0, 1}) {
        Calculated state = calculated(25, font);
        TextPrinter printer;
        printSavingsTable(state.plan, state.settings, printer);
        EXPECT_TRUE(printer.ended());
        ASSERT_EQ(printer.pages().size(), 1U) << font;
        const QStringList& lines = printer.pages()[0];
        // The caption is padded to 51 columns and the figure takes 14. A percent sign stands one
        // column further right, so that the digits above and below it line up.
        auto entry = [](const char* caption, const char* figure) {
            return (QStringLiteral(" ") + QString::fromLatin1(caption)).leftJustified(51) +
                   QString::fromLatin1(figure);
        };
        const QStringList expectedTop = {
            QString(),
            QStringLiteral(" My savings plan"),
            QString(),
            QString(24, u' ') + QStringLiteral("Investment Growth Calculation"),
            QString(),
            QString(),
            entry("Amount of Lump Sum Invested at Start", "          $.00"),
            QString(),
            entry("Annual Amount Invested each Year", "     $1,000.00"),
            QString(),
            entry("Increase the annual Investment Rate by", "           .00%"),
            QString(),
            entry("Annual Interest/Growth Rate(%)", "         20.00%"),
            QString(),
            entry("Time in Years", "            25"),
            QString(),
            entry("Adjust Current Value for Annual Inflation Rate(%)", "           .00%"),
            QString(),
            QString(),
            QStringLiteral(
                " Year        Annual Investment      Interest/Growth         Current Value"),
            QStringLiteral(" ") + QString(72, u'_'),
            QString(),
        };
        // 22 lines at the top, 25 years, then the rule, an empty line and the totals: 50 in all.
        // Checked before the lines are indexed.
        ASSERT_GE(lines.size(), expectedTop.size() + 25 + 3);
        for (int i = 0; i < expectedTop.size(); ++i) EXPECT_EQ(lines[i], expectedTop[i]) << i;
        // Line 22 of the page (index 22) is year 1.
        EXPECT_EQ(lines[22], QStringLiteral("   1") + QString(12, u' ') +
                                 QStringLiteral("      1,000.00") + QString(8, u' ') +
                                 QStringLiteral("       200.00") + QString(9, u' ') +
                                 QStringLiteral("     1,200.00"));
        EXPECT_TRUE(lines[46].startsWith(QStringLiteral("  25 ")));
        EXPECT_EQ(lines[47], QStringLiteral(" ") + QString(72, u'_'));
        EXPECT_EQ(lines[48], QString());
        // The totals share the columns of the year lines but carry the currency sign, which the
        // year lines leave out.
        EXPECT_EQ(lines[49], QStringLiteral(" Total:") + QString(9, u' ') +
                                 QStringLiteral("    $25,000.00") + QString(8, u' ') +
                                 QStringLiteral("  $541,377.32") + QString(9, u' ') +
                                 QStringLiteral("  $566,377.32"));
        EXPECT_EQ(lines.size(), 50);
        // A printout of one page gets no page number.
        EXPECT_FALSE(printer.text().contains(QStringLiteral("Page")));
    }
}

// firstPageYears is how many of the 50 years stand above the first page break.
struct BreakCase {
    int fontChoice;
    int firstPageYears;
};

class SavingsPrintoutBreak : public ::testing::TestWithParam<BreakCase> {};

TEST_P(SavingsPrintoutBreak, FiftyYearsOnTwoPages) {
    const BreakCase& c = GetParam();
    Calculated state = calculated(50, c.fontChoice);
    TextPrinter printer;
    printSavingsTable(state.plan, state.settings, printer);
    ASSERT_EQ(printer.pages().size(), 2U);
    const QStringList& first = printer.pages()[0];
    // Lines on the first page before its footer. With the 22 lines at the top taken off, Courier
    // keeps 58 - 22 = 36 years and the standard font 53 - 22 = 31.
    const int pageLen = c.fontChoice == 1 ? 58 : 53;
    EXPECT_EQ(pageLen - 22, c.firstPageYears);
    // The year lines, then two empty lines and the page number line.
    const int lastYear = 22 + c.firstPageYears - 1;
    EXPECT_TRUE(
        yearLine(printer, 0, lastYear).startsWith(QStringLiteral(" %1 ").arg(c.firstPageYears, 3)));
    EXPECT_EQ(first.size(), pageLen + 3);
    EXPECT_EQ(first[pageLen], QString());
    EXPECT_EQ(first[pageLen + 1], QString());
    EXPECT_EQ(first[pageLen + 2], QString(39, u' ') + QStringLiteral("Page 1"));

    // The next page repeats the column headings after three empty lines, but neither the user's
    // header nor the entries.
    const QStringList& second = printer.pages()[1];
    EXPECT_EQ(second[0], QString());
    EXPECT_EQ(second[1], QString());
    EXPECT_EQ(second[2], QString());
    EXPECT_EQ(second[3],
              QStringLiteral(
                  " Year        Annual Investment      Interest/Growth         Current Value"));
    EXPECT_EQ(second[4], QStringLiteral(" ") + QString(72, u'_'));
    EXPECT_EQ(second[5], QString());
    // The years go on without a gap or a repeat: year 37 in Courier, year 32 in the standard font.
    EXPECT_TRUE(second[6].startsWith(QStringLiteral(" %1 ").arg(c.firstPageYears + 1, 3)));
    const int remaining = 50 - c.firstPageYears;
    EXPECT_TRUE(second[6 + remaining - 1].startsWith(QStringLiteral("  50 ")));
    EXPECT_TRUE(second[6 + remaining + 2].startsWith(QStringLiteral(" Total:")));
    EXPECT_EQ(second.size(), 6 + remaining + 3);
    // The last page carries no number, unlike the one before it.
    EXPECT_FALSE(printer.pages()[1].join(u'\n').contains(QStringLiteral("Page")));
}

INSTANTIATE_TEST_SUITE_P(Fonts, SavingsPrintoutBreak,
                         ::testing::Values(BreakCase{1, 36}, BreakCase{0, 31}),
                         [](const ::testing::TestParamInfo<BreakCase>& info) {
                             return std::string(info.param.fontChoice == 1 ? "Courier"
                                                                           : "Standard");
                         });

TEST(SavingsPrintout, NegativeAndLongFigures) {
    Calculated state = calculated(3, 0);
    // The plan is not calculated again after these changes, so the table still belongs to the
    // earlier inputs. That is why the checks stay with the entry lines, which show the inputs
    // themselves.
    state.plan.inputs.inflationPercent = Money::fromInt(-3);
    state.plan.inputs.lumpSum = Money::fromInt(30000);
    TextPrinter printer;
    printSavingsTable(state.plan, state.settings, printer);
    const QStringList& lines = printer.pages()[0];
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("     $30,000.00")));
    // The minus sign takes one of the blanks in front, so the digits and the percent sign keep
    // their columns.
    EXPECT_TRUE(lines[16].endsWith(QStringLiteral("          -3.00%")));
}
