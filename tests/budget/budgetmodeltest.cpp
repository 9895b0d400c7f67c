/*
 * Exercises the budget's records and the figures formed from them: adding, changing, deleting,
 * sorting, refreshing, and the texts of the entry boxes. An entry is per payment; a record stores
 * annual figures, the entry times its payments, which a refresh divides by the period's divisor
 * and rounds to the cent. Refusals come back as message numbers: here 19 for an add, 17 for a
 * record number that does not exist, and 8 for a change, a load or a delete refused on other
 * grounds. States that cannot be typed in are built by handing record lists to the Budget
 * constructor, which starts out as saved.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "budgetentries.h"
#include "budgetfixture.h"

namespace {

constexpr auto kIncome = BudgetList::Income;
constexpr auto kExpense = BudgetList::Expense;

// Descriptions in the list's current order, so that a test can compare a whole order at once.
QStringList descriptions(const Budget& budget, BudgetList list) {
    QStringList out;
    for (const BudgetRecord& r : budget.records(list)) out << r.description;
    return out;
}

// A budget of `budget`'s lists with record `number` of `list` replaced, as a file may hold.
Budget withRecord(const Budget& budget, BudgetList list, int number, const BudgetRecord& record) {
    // Works on copies of both lists and builds a new Budget from them, so the one passed in stays
    // as it was and the checks made on an edit do not come into play.
    std::vector<BudgetRecord> lists[2] = {budget.records(BudgetList::Income),
                                          budget.records(BudgetList::Expense)};
    std::vector<BudgetRecord>& changed = lists[list == BudgetList::Income ? 0 : 1];
    // Record numbers start at 1, so `number` must be at least 1. A number past the end grows the
    // list, with default records filling the places between.
    if (static_cast<int>(changed.size()) < number) changed.resize(number);
    changed[number - 1] = record;
    return Budget(lists[0], lists[1]);
}

}  // namespace

// 1,500 paid 26 times is stored as 39,000 a year, and the payments are kept beside it. Choosing
// another period changes the divisor, not the record, so the loop can refresh the same budget
// again and again.
TEST(BudgetModel, TwentySixPaymentsAreStoredAnnuallyAndShownPerPeriod) {
    BudgetFixture f;
    ASSERT_EQ(f.add(kIncome, "Salary", "1500", "26", "1500"), 0);
    EXPECT_EQ(f.record(kIncome, 1).amount, Money::fromInt(39000));
    EXPECT_EQ(f.record(kIncome, 1).payments, Money::fromInt(26));
    // 39,000 / 12 and 39,000 / 52.
    const struct {
        const char* period;
        const char* cell;
        const char* total;
        const char* caption;
    } cases[] = {
        {"     Monthly", "  3,250.00", "    3,250.00", " Monthly income"},
        {"      Weekly", "    750.00", "      750.00", " Weekly income"},
        {"     2 Weeks", "  1,500.00", "    1,500.00", " 2 weeks income"},
        {"      Annual", " 39,000.00", "   39,000.00", " Annual income"},
    };
    for (const auto& c : cases) {
        const BudgetFigures figures = f.refresh(periodNamed(c.period));
        // Column 2 is the amount. A cell is 10 wide and a total 12, hence the two extra blanks in
        // the totals.
        EXPECT_EQ(budgetCellText(f.record(kIncome, 1), 2, figures.period->divisor),
                  QString::fromLatin1(c.cell));
        EXPECT_EQ(figures.income.total, QString::fromLatin1(c.total));
        EXPECT_EQ(figures.income.totalCaption, QString::fromLatin1(c.caption));
    }
}

// Zero shows as .00 with no digit before the point, both for a total without records and for a
// budgeted figure left empty, which reads as zero.
TEST(BudgetModel, ZeroBudgetedAndEmptyListsShowPointZeroZero) {
    BudgetFixture f;
    const BudgetFigures empty = f.refresh();
    EXPECT_EQ(empty.income.total, QStringLiteral("         .00"));
    EXPECT_EQ(empty.expense.totalBudgeted, QStringLiteral("         .00"));
    EXPECT_EQ(empty.netBalance, QStringLiteral("        $.00"));
    EXPECT_TRUE(f.budget.isSaved());  // a refresh alone is no edit

    ASSERT_EQ(f.add(kExpense, "Gym", "30", "12", ""), 0);
    EXPECT_FALSE(f.budget.isSaved());
    const BudgetFigures figures = f.refresh();
    // Column 3 is the budgeted figure, column 2 the amount (30 x 12 = 360.00) and column 0 the
    // record's number.
    EXPECT_EQ(budgetCellText(f.record(kExpense, 1), 3, 1), QStringLiteral("       .00"));
    EXPECT_EQ(budgetCellText(f.record(kExpense, 1), 2, 1), QStringLiteral("    360.00"));
    EXPECT_EQ(budgetCellText(f.record(kExpense, 1), 0, 1), QStringLiteral("1"));
    EXPECT_EQ(figures.expense.totalBudgeted, QStringLiteral("         .00"));
}

// The actual and the budgeted balance carry separate flags, so one can be red while the other is
// not: 1,000 - 1,500 = -500 against 1,000 - 500 = 500. The dollar sign stands before the minus.
TEST(BudgetModel, NetBalanceBelowZeroIsRed) {
    BudgetFixture f;
    f.add(kIncome, "Gift", "1000", "1", "1000");
    f.add(kExpense, "Trip", "1500", "1", "500");
    const BudgetFigures figures = f.refresh();
    EXPECT_EQ(figures.netBalance, QStringLiteral("    $-500.00"));
    EXPECT_TRUE(figures.netNegative);
    EXPECT_EQ(figures.netBalanceBudgeted, QStringLiteral("     $500.00"));
    EXPECT_FALSE(figures.netBudgetedNegative);
    EXPECT_EQ(figures.netCaption, QStringLiteral("Annual Net Balance"));
    EXPECT_EQ(f.refresh(periodNamed("     Monthly")).netCaption,
              QStringLiteral("Monthly Net Balance"));
}

// The names are picked so that case matters: compared by character code, ALPHA2 would come before
// Alpha, as L sorts before l.
TEST(BudgetModel, NamesSortWithoutCaseBothWays) {
    BudgetFixture f;
    for (const char* name : {"beta", "Alpha", "ALPHA2"}) f.add(kIncome, name, "1", "1", "1");
    f.refresh(defaultPeriodChoice(), QStringLiteral("   Names A - Z"));
    EXPECT_EQ(f.budget.sortMode(), 1);
    EXPECT_EQ(descriptions(f.budget, kIncome), (QStringList{"Alpha", "ALPHA2", "beta"}));
    // A sort also renumbers, so a record's number equals its place in the list. Callers that hold
    // a number across a sort must have it updated, as BudgetPending is further down.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.record(kIncome, i).number, i);
    f.refresh(defaultPeriodChoice(), QStringLiteral("   Names Z - A"));
    EXPECT_EQ(descriptions(f.budget, kIncome), (QStringList{"beta", "ALPHA2", "Alpha"}));
}

// Pins the exact order of equal amounts, not just a correct sort. A stable sort of the entries d,
// a, c, b would give a c b d here, keeping a before c, so swapping in a standard stable sort would
// fail this test.
TEST(BudgetModel, AmountSortsUseTheAnnualAmountAndLeaveTiesAsTheGapsLeaveThem) {
    BudgetFixture f;
    // Annual amounts 100, 300, 300, 200 (the budgeted figures would sort the other way).
    f.add(kExpense, "d", "100", "1", "900");
    // 150 paid twice is 300 a year, which ties with c. Sorting by the amount per payment would put
    // a below b's 200.
    f.add(kExpense, "a", "150", "2", "100");
    f.add(kExpense, "c", "300", "1", "50");
    f.add(kExpense, "b", "200", "1", "1");
    f.refresh(defaultPeriodChoice(), QStringLiteral("Amounts Hi-Lo"));
    // Gap 2: (d,c) swap, (a,b) in order -> c a d b; gap 1: (c,a) tie stays, (a,d) in
    // order, (d,b) swap, then (a,b) in order -> c a b d. The two 300s keep c before a,
    // not the name order.
    EXPECT_EQ(descriptions(f.budget, kExpense), (QStringList{"c", "a", "b", "d"}));
    f.refresh(defaultPeriodChoice(), QStringLiteral("Amounts Lo-Hi"));
    // From c a b d: gap 2 swaps (c,b) and (a,d) -> b d c a; gap 1 swaps (b,d) -> d b c a,
    // and the two 300s now stand c before a.
    EXPECT_EQ(descriptions(f.budget, kExpense), (QStringList{"d", "b", "c", "a"}));
    EXPECT_EQ(f.budget.sortMode(), 4);
}

// The records after the deleted one move up and take new numbers, so the old number 4 no longer
// exists and a second delete with it is refused with 17, leaving the list alone.
TEST(BudgetModel, DeleteRenumbersTheRestInOrder) {
    BudgetFixture f;
    for (const char* name : {"a", "b", "c", "d"}) f.add(kIncome, name, "1", "1", "1");
    EXPECT_EQ(f.refusal(f.budget.remove(kIncome, 2)), 0);
    EXPECT_EQ(f.budget.count(kIncome), 3);
    EXPECT_EQ(descriptions(f.budget, kIncome), (QStringList{"a", "c", "d"}));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(f.record(kIncome, i).number, i);
    EXPECT_EQ(f.refusal(f.budget.remove(kIncome, 4)), 17);
    EXPECT_EQ(f.budget.count(kIncome), 3);
}

// Loading divides the stored annual figures by the payments, the reverse of what an add does.
// Division can lose a fraction of a cent: 100 / 3 is kept as 33.3333, and 33.3333 x 3 stores
// 99.9999, which still shows as 100.00.
TEST(BudgetModel, LoadForChangeDividesByThePaymentsAndComesBackWithinRounding) {
    BudgetFixture f;
    // An annual 100.00 paid 3 times a year: 33.3333 a payment, 99.9999 when stored again.
    f.add(kIncome, QStringLiteral("Bonus"), "100", "1", "100");
    BudgetRecord bonus = f.record(kIncome, 1);
    // The payments are altered in the record itself, leaving the annual 100.00 alone. Entering 3
    // payments would have multiplied instead.
    bonus.payments = Money::fromInt(3);
    f.budget = withRecord(f.budget, kIncome, 1, bonus);
    const RecordForChange loaded = recordForChange(f.budget, kIncome, 1);
    ASSERT_EQ(loaded.refusal, 0);
    EXPECT_EQ(loaded.description, QStringLiteral("Bonus"));
    EXPECT_EQ(loaded.amount, QStringLiteral("     33.33"));
    EXPECT_EQ(loaded.payments, QStringLiteral("       3"));
    // Money counts in ten-thousandths, so 333333 units are 33.3333. The box text has two decimals,
    // but the entry keeps four.
    EXPECT_EQ(loaded.entry.amount, Money::fromUnits(333333));
    EXPECT_EQ(loaded.entry.payments, Money::fromInt(3));
    // Saves the loaded entry, not the box text: 33.33 x 3 would come back as 99.99 and show a cent
    // less.
    ASSERT_EQ(f.refusal(f.budget.change(kIncome, 1, QStringLiteral("Bonus 2"), loaded.entry)), 0);
    EXPECT_EQ(f.record(kIncome, 1).amount, Money::fromUnits(999999));
    EXPECT_EQ(f.record(kIncome, 1).description, QStringLiteral("Bonus 2"));
    EXPECT_EQ(f.record(kIncome, 1).number, 1);
    EXPECT_EQ(budgetCellText(f.record(kIncome, 1), 2, 1), QStringLiteral("    100.00"));
}

// A missing record gives 17. A record with zero payments gives 8, because the amount per payment
// would need a division by zero; the entry then stays at its default, so no half-loaded figures
// reach the caller.
TEST(BudgetModel, LoadForChangeRefusesMissingRecordsAndZeroPayments) {
    BudgetFixture f;
    f.add(kIncome, "a", "10", "2", "10");
    EXPECT_EQ(recordForChange(f.budget, kIncome, 2).refusal, 17);
    BudgetRecord noPayments = f.record(kIncome, 1);
    noPayments.payments = Money();  // as a hand-edited file may hold
    f.budget = withRecord(f.budget, kIncome, 1, noPayments);
    const RecordForChange refused = recordForChange(f.budget, kIncome, 1);
    EXPECT_EQ(refused.refusal, 8);
    EXPECT_EQ(refused.entry, BudgetEntry());
}

TEST(BudgetModel, FiveHundredRecordsAndTheFiveHundredAndFirstRefused) {
    BudgetFixture f;
    for (int i = 0; i < kBudgetCapacity; ++i) {
        // The first record is padded with blanks because the refusal below names record 1 of the
        // list, and the blanks must be trimmed from that name.
        ASSERT_EQ(f.add(kExpense, i == 0 ? "  Rent  " : "Item", "1", "1", "1"), 0);
    }
    EXPECT_EQ(f.add(kExpense, "One more", "1", "1", "1"), 19);
    EXPECT_EQ(f.msgText, QStringLiteral("Rent"));
    EXPECT_EQ(f.budget.count(kExpense), kBudgetCapacity);
}

// Amount and budgeted figure are each multiplied by the payments, and either product can leave the
// range. The income entry overflows in its amount; the expense entry has a small amount (99,999 a
// year) and overflows in its budgeted figure. The message text comes from record 1 of the list
// being added to, so it is empty for the expenses.
TEST(BudgetModel, ProductsOutsideTheMoneyRangeAreRefused) {
    BudgetFixture f;
    f.add(kIncome, " Salary", "1", "1", "1");
    EXPECT_EQ(f.add(kIncome, "Huge", "999999999999", "99999", "1"), 19);
    EXPECT_EQ(f.msgText, QStringLiteral("Salary"));
    EXPECT_EQ(f.budget.count(kIncome), 1);
    EXPECT_EQ(f.add(kExpense, "Huge", "1", "99999", "999999999999"), 19);
    EXPECT_EQ(f.msgText, QString());  // no record 1 in the expense list

    // A refused change keeps every field of the record.
    const BudgetEntry huge{Money::fromInt(5), Money::fromInt(99999), Money::fromInt(999999999999)};
    EXPECT_EQ(f.refusal(f.budget.change(kIncome, 1, QStringLiteral("Changed"), huge)), 8);
    EXPECT_EQ(f.record(kIncome, 1).description, QStringLiteral(" Salary"));
    EXPECT_EQ(f.record(kIncome, 1).amount, Money::fromInt(1));
    EXPECT_EQ(f.record(kIncome, 1).payments, Money::fromInt(1));
}

// Each record of 900 trillion fits the range, but two of them add up to more than it holds. The
// income figures must still come out. The net balance needs both totals and so fails too, yet it
// is not counted as a second failure.
TEST(BudgetModel, TotalsOutsideTheMoneyRangeFailTheirListOnly) {
    // Such lists cannot be entered or opened; put in place, a refresh still shows the rest.
    BudgetFixture f;
    f.add(kIncome, "a", "1", "1", "1");
    // The fields are number, description, annual amount, payments and annual budgeted figure.
    const BudgetRecord big{1, "big", Money::fromInt(900000000000000), Money::fromInt(1), {}};
    f.budget = Budget(f.budget.records(kIncome), {big, big});
    const BudgetFigures figures = f.refresh();
    EXPECT_TRUE(figures.income.ok);
    EXPECT_FALSE(figures.expense.ok);
    EXPECT_FALSE(figures.netOk);
    EXPECT_EQ(figures.failures, 1);
    EXPECT_TRUE(f.budget.isSaved());
}

TEST(BudgetModel, RecordsWhoseTotalsLeaveTheMoneyRangeAreRefused) {
    // Quarterly: Rent 1,000 x 12 (budgeted 950) and wHuge 999,999,999,999 x 500 (budgeted 1)
    // fit; a second wHuge would take the expense total past the range.
    BudgetFixture f;
    ASSERT_EQ(f.add(kExpense, "  Rent ", "1000", "12", "950"), 0);
    ASSERT_EQ(f.add(kExpense, "wHuge", "999999999999", "500", "1"), 0);
    // The adds above left the budget unsaved. Marking it saved lets the check after the refused
    // add show that a refusal is no edit.
    f.budget.setSavedAs(QString());
    // 999,999,999,999 x 500 is about 500 trillion, which fits by itself. Together with the first
    // wHuge it makes about 1,000 trillion, which does not, so the add must check the list's new
    // total as well as the product.
    EXPECT_EQ(f.add(kExpense, "Huge2", "999999999999", "500", "1"), 19);
    EXPECT_EQ(f.msgText, QStringLiteral("Rent"));
    EXPECT_EQ(f.budget.count(kExpense), 2);
    EXPECT_TRUE(f.budget.isSaved());
    const BudgetFigures figures = f.refresh(periodNamed("   Quarterly"));
    EXPECT_TRUE(figures.netOk);
    // Rent is budgeted at 950 x 12 = 11,400 and wHuge at 1 x 500 = 500 a year; 11,900 / 4 =
    // 2,975.00.
    EXPECT_EQ(figures.expense.totalBudgeted, QStringLiteral("    2,975.00"));

    // Changing Rent to wHuge's figures is refused the same way, and the record kept.
    const BudgetEntry huge{Money::fromInt(999999999999), Money::fromInt(500), Money::fromInt(1)};
    // The refresh sorted the list, so this makes sure record 1 is still Rent before the change is
    // aimed at it by number.
    ASSERT_EQ(f.record(kExpense, 1).description, QStringLiteral("  Rent "));
    EXPECT_EQ(f.refusal(f.budget.change(kExpense, 1, QStringLiteral("Huge2"), huge)), 8);
    EXPECT_EQ(f.record(kExpense, 1).description, QStringLiteral("  Rent "));
    EXPECT_EQ(f.record(kExpense, 1).amount, Money::fromInt(12000));
    EXPECT_TRUE(f.budget.isSaved());

    // Income far above the expenses: the net balance itself would leave the range.
    BudgetFixture g;
    ASSERT_EQ(g.add(kIncome, "Big", "999999999999", "900", "1"), 0);
    // The negative expense adds to the balance: about 900 trillion of income plus 100 trillion
    // leaves the range, while the income total with one more unit would still fit. A check of the
    // two list totals alone would let the add through.
    g.budget = Budget(g.budget.records(kIncome),
                      {{1, "Refund", Money::fromInt(-100000000000000), {}, {}}});
    EXPECT_EQ(g.add(kIncome, "More", "1", "1", "1"), 19);
    EXPECT_EQ(g.budget.count(kIncome), 1);
    // Without a record below zero the totals would grow past the range: it stays.
    BudgetFixture h;
    // The sum is 900 - 500 + 500 = 900 trillion, which fits. Without record 2 it would be 1,400
    // trillion, so that delete is refused with 8; without record 3 it is 400 trillion, so that one
    // goes through. A delete therefore needs the range check as much as an add does.
    h.budget = Budget({{1, "Big", Money::fromInt(900000000000000), Money::fromInt(1), {}},
                       {2, "Loss", Money::fromInt(-500000000000000), Money::fromInt(1), {}},
                       {3, "Big", Money::fromInt(500000000000000), Money::fromInt(1), {}}},
                      {});
    EXPECT_EQ(h.refusal(h.budget.remove(kIncome, 2)), 8);
    EXPECT_EQ(h.budget.count(kIncome), 3);
    EXPECT_EQ(h.record(kIncome, 2).description, QStringLiteral("Loss"));
    EXPECT_TRUE(h.budget.isSaved());
    EXPECT_EQ(h.refusal(h.budget.remove(kIncome, 3)), 0);
    EXPECT_EQ(h.budget.count(kIncome), 2);
    EXPECT_FALSE(h.budget.isSaved());
}

// A pending change is held as a record number, which a sort would leave pointing at another
// record. Passing it to sortBy moves it along: "c" goes from 1 to 3 in a, b, c, and the reverse
// sort must move it again.
TEST(BudgetModel, APendingChangeFollowsItsRecordThroughASort) {
    BudgetFixture f;
    for (const char* name : {"c", "a", "b"}) f.add(kIncome, name, "1", "1", "1");
    BudgetPending pending;
    pending.income = 1;  // "c"
    f.budget.sortBy(sortModeFor(defaultSortChoice()), &pending);
    EXPECT_EQ(pending.income, 3);
    EXPECT_EQ(f.record(kIncome, pending.income).description, QStringLiteral("c"));
    f.budget.sortBy(sortModeFor(QStringLiteral("   Names Z - A")), &pending);
    EXPECT_EQ(f.record(kIncome, pending.income).description, QStringLiteral("c"));
}

TEST(BudgetModel, PeriodFiguresRoundToTheCent) {
    // 100 / 3 a period, and an exact half cent (0.125 a year) rounds away from zero.
    EXPECT_EQ(perPeriod(Money::fromInt(100), 3), Money::fromUnits(333300));
    EXPECT_EQ(perPeriod(Money::fromUnits(1250), 1), Money::fromUnits(1300));
    EXPECT_EQ(perPeriod(Money::fromUnits(-1250), 1), Money::fromUnits(-1300));
    EXPECT_EQ(perPeriod(Money::fromInt(1000), 52), Money::fromUnits(192300));  // 19.2307...
    // 1,234,567 / 12 = 102,880.5833, rounded to the cent and then grouped; the result fills the
    // width of 10 exactly.
    EXPECT_EQ(periodText(Money::fromInt(1234567), 12, QStringLiteral("###,,###.00"), 10),
              QStringLiteral("102,880.58"));
}

// The leading blanks are part of the list texts, and the tests hand them over with the blanks when
// they choose a period or a sort. The order counts for the sorts: sort modes 1 and 4, seen above,
// are the first and the last text.
TEST(BudgetModel, PeriodAndSortTablesHoldTheListTexts) {
    QStringList periods;
    for (const BudgetPeriod& p : budgetPeriods()) periods << p.choice;
    EXPECT_EQ(periods, (QStringList{"      Weekly", "     2 Weeks", " Semi-monthly", "     Monthly",
                                    "   Quarterly", " Semi-annual", "      Annual"}));
    EXPECT_EQ(budgetPeriod(QStringLiteral(" Semi-monthly")).divisor, 24);
    EXPECT_EQ(budgetPeriod(QStringLiteral(" Semi-annual")).expenseCaption,
              QStringLiteral(" Semi-annual expenses"));
    // The net caption drops the leading blanks of the choice, while the income and expense
    // captions start with one.
    EXPECT_EQ(budgetPeriod(QStringLiteral("   Quarterly")).netCaption(),
              QStringLiteral("Quarterly Net Balance"));
    QStringList sorts;
    for (const BudgetSortChoice& s : budgetSortChoices()) sorts << s.choice;
    EXPECT_EQ(sorts,
              (QStringList{"   Names A - Z", "   Names Z - A", "Amounts Hi-Lo", "Amounts Lo-Hi"}));
}

// Leaving a box does two things at once: it stores the number the text starts with and returns the
// text to show in its place. "12.3x" stores 12.3 and shows 12.30. Zero payments show as blanks,
// and an amount too long for the 10 places, such as 1,234,567.50, is shown in full instead of
// being cut.
TEST(BudgetEntries, ABoxLeftStoresItsLeadingNumberAndShowsItFormatted) {
    struct Case {
        BudgetList list;
        BudgetBox box;
        const char* typed;
        int cell;
        const char* stored;  // decimal text of the cell
        const char* shown;
    } const cases[] = {
        {BudgetList::Income, BudgetBox::Amount, "1500", 1, "1500", "  1,500.00"},
        {BudgetList::Income, BudgetBox::Payments, "26", 2, "26", "      26"},
        {BudgetList::Income, BudgetBox::Budgeted, ".5", 3, "0.5", "       .50"},
        {BudgetList::Expense, BudgetBox::Amount, "12.3x", 4, "12.3", "     12.30"},
        {BudgetList::Expense, BudgetBox::Payments, "0", 5, "0", "        "},
        {BudgetList::Expense, BudgetBox::Budgeted, "", 6, "0", ""},  // an empty box stays empty
        {BudgetList::Expense, BudgetBox::Amount, "1234567.5", 4, "1234567.5", "1,234,567.50"},
    };
    for (const Case& c : cases) {
        BudgetFixture f;
        // 99 is not stored by any case, so a figure that no longer equals it must have been
        // written by the call.
        const Money before = Money::fromInt(99);
        BudgetEntry entry{before, before, before};
        const QString shown = storeBudgetEntry(entry, c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(shown.toStdString(), c.shown) << c.typed;
        const Money stored = c.box == BudgetBox::Amount     ? entry.amount
                             : c.box == BudgetBox::Payments ? entry.payments
                                                            : entry.budgeted;
        EXPECT_EQ(stored.toPlainString().toStdString(), c.stored) << c.typed;
        // The other two figures stay as they were.
        const int changed =
            (entry.amount != before) + (entry.payments != before) + (entry.budgeted != before);
        EXPECT_LE(changed, 1) << c.typed;
    }
    // Text without a leading number reads as zero, just like an empty box. Blanks before a number
    // are skipped, and what follows it is ignored, so " 12" and "2x" count as payments.
    for (const char* zero : {"", "0", "00", "x", " "})
        EXPECT_TRUE(paymentsReadAsZero(QString::fromLatin1(zero))) << zero;
    for (const char* some : {"1", " 12", "2x"})
        EXPECT_FALSE(paymentsReadAsZero(QString::fromLatin1(some))) << some;
}
