/*
 * Checks the printed budget statement as plain lines of text, page by page. Tests fill a fixture
 * with records; print() then refreshes it for one period, prints it into a text printer and hands
 * back the outcome together with the pages. Expected lines are mostly built with placed(), which
 * sets texts at columns counted from 1, so a figure that shifts by one column fails the
 * comparison.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <utility>
#include <vector>

#include "budgetfixture.h"
#include "budgetprintout.h"
#include "textprinter.h"

namespace {

constexpr auto kIncome = BudgetList::Income;
constexpr auto kExpense = BudgetList::Expense;

const QString kRule = QString(52, u'_');
const QString kDescription = QStringLiteral(" Description of the         Amount of        Amount");
const QString kIncomeHeading =
    QStringLiteral(" source of income           payment          budgeted");
const QString kExpenseHeading =
    QStringLiteral(" purpose for expense        expense          budgeted");

// Always seven lines, with the underline as long as the title. Tests that pick lines by index rely
// on this: five opening lines plus these seven put the first income record at index 12.
QStringList sectionHead(const QString& title, const QString& heading) {
    return {placed({{2, title}}),
            placed({{2, QString(title.size(), u'_')}}),
            QString(),
            kDescription,
            heading,
            placed({{2, kRule}}),
            QString()};
}

struct Printed {
    BudgetPrintOutcome outcome;
    std::vector<QStringList> pages;
};

// The period name comes padded on the left to 12 characters, as in "     Monthly". The same text
// serves the refresh and the print, so the figures and the period named on the page belong
// together.
Printed print(BudgetFixture& f, const char* period, const QString& header = QStringLiteral("Home"),
              int fontChoice = 0) {
    f.refresh(QString::fromLatin1(period));
    const PrintSettings settings{header, fontChoice, QStringLiteral("$")};
    TextPrinter printer;
    // Printing happens inside this initializer, so the pages start out empty and are fetched from
    // the printer only afterwards.
    Printed p{printBudget(f.budget, budgetPeriod(QString::fromLatin1(period)), settings, printer),
              {}};
    p.pages = printer.pages();
    // Reads as "printed implies ended": a refused print need not have ended the printer.
    EXPECT_TRUE(p.outcome != BudgetPrintOutcome::Printed || printer.ended());
    return p;
}

}  // namespace

TEST(BudgetPrintout, TheStatementLineByLine) {
    BudgetFixture f;
    f.add(kIncome, "Salary", "1500", "26", "1500");
    f.add(kExpense, "Rent", "1000", "12", "950");
    const Printed p = print(f, "     Monthly", QStringLiteral("The Smiths"));
    ASSERT_EQ(p.outcome, BudgetPrintOutcome::Printed);
    ASSERT_EQ(p.pages.size(), 1u);
    QStringList expected{QString(), placed({{2, "The Smiths"}}), QString(),
                         placed({{32, "BUDGET STATEMENT"}}), QString()};
    expected << sectionHead(QStringLiteral("INCOME"), kIncomeHeading);
    // 1500 paid 26 times a year is 39,000, and a twelfth of that is 3,250.00 a month.
    expected << placed({{2, "Salary"}, {27, "   3,250.00"}, {43, "   3,250.00"}});
    expected << placed({{2, kRule}}) << QString()
             << placed({{2, " Monthly income"}, {27, "  $3,250.00"}, {43, "  $3,250.00"}});
    expected << QString() << QString() << sectionHead(QStringLiteral("EXPENSES"), kExpenseHeading);
    expected << placed({{2, "Rent"}, {27, "   1,000.00"}, {43, "     950.00"}});
    expected << placed({{2, kRule}}) << QString()
             << placed({{2, " Monthly expenses"}, {27, "  $1,000.00"}, {43, "    $950.00"}});
    // Each net figure is income less expenses in its own column: 3,250 - 1,000 = 2,250 and 3,250 -
    // 950 = 2,300.
    expected << QString() << QString() << placed({{24, "Monthly Net Balance"}})
             << placed({{18, "Current"}, {38, "Budgeted"}})
             << placed({{17, "  $2,250.00"}, {35, "  $2,300.00"}});
    EXPECT_EQ(p.pages[0], expected);
}

TEST(BudgetPrintout, OnlyExpensesStillPrintsTheIncomeSection) {
    BudgetFixture f;
    f.add(kExpense, "A very long description of rent", "1000", "12", "950");
    const Printed p = print(f, "      Annual");
    ASSERT_EQ(p.pages.size(), 1u);
    const QStringList& lines = p.pages[0];
    EXPECT_EQ(lines.mid(5, 7), sectionHead(QStringLiteral("INCOME"), kIncomeHeading));
    // Without records the rule moves up to index 12 and a blank line to 13, which leaves the total
    // at 14. A zero total shows no digit before the point.
    EXPECT_EQ(lines[14], placed({{2, " Annual income"}, {27, "       $.00"}, {43, "       $.00"}}));
    // Only the first 20 characters of a description are printed.
    EXPECT_TRUE(lines.contains(
        placed({{2, "A very long descript"}, {27, "  12,000.00"}, {43, "  11,400.00"}})));
    // With no income the balance is the expenses below zero: 1000 x 12 and 950 x 12. The minus
    // sign stands after the dollar sign.
    EXPECT_EQ(lines.last(), placed({{17, "$-12,000.00"}, {35, "$-11,400.00"}}));
}

TEST(BudgetPrintout, TheBudgetedColumnShowsTheBudgetedFigure) {
    BudgetFixture f;
    f.add(kIncome, "Pay", "100", "52", "80");
    const Printed p = print(f, "      Weekly");
    // Amount and budgeted differ here, so printing one figure in both columns would fail. At 52
    // payments a year the weekly figures equal those entered.
    EXPECT_EQ(p.pages[0][12], placed({{2, "Pay"}, {27, "     100.00"}, {43, "      80.00"}}));
}

TEST(BudgetPrintout, APageBreakWithHeadingsComesRightAfterTheFortySecondIncomeRecord) {
    const struct {
        int fontChoice;
        // The line counter stands at 11 plus the records printed, so the page fills at 11 + 42 =
        // 53 or 11 + 47 = 58.
        int recordsOnFirstPage;  // 53 lines a page: 42; 58 ("Courier New"): 47
    } cases[] = {{0, 42}, {1, 47}};
    for (const auto& c : cases) {
        BudgetFixture f;
        for (int i = 1; i <= 50; ++i) {
            // The leading zero ("Item 01") makes text order equal entry order, so the number in a
            // name is also the record's position.
            f.add(kIncome, QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')), "1", "1",
                  "1");
        }
        const Printed p = print(f, "      Annual", QStringLiteral("Home"), c.fontChoice);
        ASSERT_EQ(p.pages.size(), 2u);
        const QStringList& first = p.pages[0];
        // Twelve lines precede the records and three close the page: 12 + 42 + 3 = 57 for the
        // first case.
        EXPECT_EQ(first.size(), 12 + c.recordsOnFirstPage + 3);
        EXPECT_TRUE(first[first.size() - 4].startsWith(
            QStringLiteral(" Item %1").arg(c.recordsOnFirstPage)));
        EXPECT_EQ(first.mid(first.size() - 3),
                  (QStringList{QString(), QString(), placed({{40, "Page 1"}})}));
        const QStringList& second = p.pages[1];
        // A page that continues the list repeats the column headings but not the section title, so
        // its first record is at index 7.
        EXPECT_EQ(second.mid(0, 7), (QStringList{QString(), QString(), QString(), kDescription,
                                                 kIncomeHeading, placed({{2, kRule}}), QString()}));
        EXPECT_TRUE(second[7].startsWith(QStringLiteral(" Item %1").arg(c.recordsOnFirstPage + 1)));
        // The last page has no "Page" line.
        EXPECT_FALSE(second.join(u'\n').contains(QStringLiteral("Page")));
    }
}

TEST(BudgetPrintout, TotalsThatWouldNotFitGoToANewPage) {
    // 40 records: the counter reads 51, and the rule and total need 3 more lines.
    BudgetFixture f;
    for (int i = 1; i <= 40; ++i) f.add(kIncome, QStringLiteral("r%1").arg(i), "1", "1", "1");
    const Printed p = print(f, "      Annual");
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(p.pages[0].mid(p.pages[0].size() - 3),
              (QStringList{QString(), QString(), placed({{40, "Page 1"}})}));
    // 51 + 3 = 54 passes the limit of 53, so the break falls before the rule. No record follows,
    // and the new page therefore starts without column headings.
    EXPECT_EQ(
        p.pages[1].mid(0, 4),
        (QStringList{QString(), placed({{2, kRule}}), QString(),
                     placed({{2, " Annual income"}, {27, "     $40.00"}, {43, "     $40.00"}})}));
}

TEST(BudgetPrintout, ExpenseRecordsRepeatTheExpenseHeadings) {
    BudgetFixture f;
    for (int i = 1; i <= 60; ++i) f.add(kExpense, QStringLiteral("e%1").arg(i), "1", "1", "1");
    const Printed p = print(f, "      Annual");
    ASSERT_GE(p.pages.size(), 2u);
    // The headings follow three blank lines, as on a continued income page; only the second
    // heading line tells the two lists apart.
    EXPECT_EQ(p.pages[1].mid(3, 2), (QStringList{kDescription, kExpenseHeading}));
}

TEST(BudgetPrintout, RefusalsPrintNothing) {
    BudgetFixture empty;
    // Each call to print() uses a new printer, so the second call shows that the refusal left no
    // pages of its own.
    EXPECT_EQ(print(empty, "      Annual").outcome, BudgetPrintOutcome::NoData);
    EXPECT_TRUE(print(empty, "      Annual").pages.empty());
    BudgetFixture f;
    f.add(kIncome, "Pay", "1", "1", "1");
    // A header of 1 is a header like any other.
    const Printed one = print(f, "      Annual", QStringLiteral("1"));
    EXPECT_EQ(one.outcome, BudgetPrintOutcome::Printed);
    ASSERT_FALSE(one.pages.empty());
    EXPECT_EQ(one.pages[0][1].trimmed(), QStringLiteral("1"));
    // An empty header prints an empty header line.
    EXPECT_TRUE(print(f, "      Annual", QString()).pages[0][1].trimmed().isEmpty());
}
