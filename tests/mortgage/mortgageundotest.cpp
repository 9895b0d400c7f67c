/*
 * Checks that undo and redo bring back a window's entries together with the results calculated
 * from them. The tests make changes through the window and its additional payments dialog, then
 * step through the history and compare the plan, the shown texts and the star in the title.
 */
#include <QDialog>
#include <QPushButton>
#include <QUndoStack>

#include "accessibility.h"
#include "modal.h"
#include "mortgagewindowfixture.h"

namespace {

// The mortgage window; undo and redo are the window's history.
class MortgageUndoTest : public MortgageWindowTest {
protected:
    QUndoStack& history() { return window->undoStack(); }
    bool marked() const { return host.title.endsWith(u'*'); }
    // Types `amount` as the additional payment of `year` and uses the payments.
    void addPayment(int year, const QString& amount) {
        // Queued before the click below opens the dialog. Here the grid row is the year itself, so
        // year 2 is typed in row 2.
        ModalScripts::push([year, amount](QDialog& dialog) {
            accessibility::activate(dialog);
            Grid* grid = child<Grid>(dialog, "PGrid");
            grid->setFocus(Qt::TabFocusReason);
            clickCell(*grid, year, 1);
            QTest::keyClicks(grid, amount);
            QTest::mouseClick(child<QPushButton>(dialog, "UsePrePay"), Qt::LeftButton);
        });
        click("MAddPrePay");
    }
};

}  // namespace

// A calculated schedule stays calculated through undo and redo, and the mark follows.
TEST_F(MortgageUndoTest, APrincipalIsUndoneAndRedone) {
    open(1);
    calculate();
    const QString openingPayment = text("InMonthPI");
    typeInto(box("InPrincipal"), QStringLiteral("150000"));
    leaveTo("InTerm");
    calculate();
    const QString payment = text("InMonthPI");
    // The two payments must differ, or the checks after undo and redo could not tell one state
    // from the other.
    ASSERT_NE(payment, openingPayment);
    ASSERT_TRUE(marked());
    EXPECT_EQ(history().undoText(), QStringLiteral("Principal"));

    history().undo();
    // Shown as an opened file shows it.
    EXPECT_EQ(text("InPrincipal").trimmed(), QStringLiteral("$100,000.00"));
    // No calculate() follows the undo: the old payment has to return by itself.
    EXPECT_EQ(text("InMonthPI"), openingPayment);
    EXPECT_EQ(host.title, QStringLiteral("Mortgage Tables"));

    history().redo();
    EXPECT_EQ(text("InPrincipal").trimmed(), QStringLiteral("$150,000.00"));
    EXPECT_EQ(text("InMonthPI"), payment);
    EXPECT_TRUE(marked());
}

TEST_F(MortgageUndoTest, AdditionalPaymentsAreUndoneWithTheEntriesBefore) {
    open(1);
    addPayment(2, QStringLiteral("5000"));
    ASSERT_EQ(window->plan().additionalPayments().at(2, 2), Money::fromInt(5000));
    addPayment(3, QStringLiteral("700"));
    EXPECT_EQ(history().undoText(), QStringLiteral("Additional Payments"));

    // One use of the dialog is one step, however many keys were typed, so this takes back only the
    // 700 of year 3.
    history().undo();
    EXPECT_EQ(window->plan().additionalPayments().at(2, 2), Money::fromInt(5000));
    EXPECT_EQ(window->plan().additionalPayments().at(3, 2), Money());
    history().undo();
    EXPECT_EQ(window->plan().additionalPayments().at(2, 2), Money());
    EXPECT_EQ(window->plan().additionalCount(), 0);
    EXPECT_FALSE(history().canUndo());
    history().redo();
    // The title gets its star for a calculated change, so this comes before the check of the mark.
    calculate();
    EXPECT_EQ(window->plan().additionalPayments().at(2, 2), Money::fromInt(5000));
    EXPECT_TRUE(marked());
}
