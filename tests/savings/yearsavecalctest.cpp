/*
 * Tests the dialog that works out what payments spread over a year come to with interest, first on
 * its own and then behind the savings window's button that opens it. YearSaveCalcTest types an
 * amount and a rate, clicks buttons, and reads the result label or the amount passed to the
 * callback. YearButtonTest queues a script before it clicks the button, because the dialog runs
 * inside that click, and afterwards reads the savings window's plan, combo box and grid. Both
 * fixtures wait until their window is active, since keyboard focus depends on it.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "grid.h"
#include "placement.h"
#include "savingstestsupport.h"
#include "savingswindow.h"
#include "textfit.h"
#include "yearsavecalc.h"

namespace {

// The dialog on its own, shown and active; what Insert hands over is kept.
class YearSaveCalcTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        // The count runs on across tests, so its value at the start is kept and TearDown compares
        // with that instead of with zero.
        unexpected = ModalScripts::unexpected();
        dialog = std::make_unique<YearSaveCalc>(settings, [this](Money amount) {
            ++inserted;
            insertedAmount = amount;
        });
        dialog->show();
        dialog->activateWindow();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // window that did not become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void TearDown() override {
        // A script still waiting here means that a dialog the test expected did not appear.
        EXPECT_EQ(ModalScripts::pending(), 0);
        EXPECT_EQ(ModalScripts::unexpected(), unexpected);
    }

    QLineEdit* box(const char* name) { return child<QLineEdit>(*dialog, name); }
    QString result() { return child<QLabel>(*dialog, "ResultAnt")->text(); }
    // Looks the control up as a QAbstractButton, so the same helper serves the push buttons and
    // the option buttons.
    void click(const char* name) {
        QTest::mouseClick(child<QAbstractButton>(*dialog, name), Qt::LeftButton);
    }
    // Types the amount and the rate as a user would, each ended with Enter.
    void enter(const char* amount, const char* rate) {
        // Focus arrives as if by the Tab key. Text from an earlier call is replaced, not added to:
        // ThreeFrequencies enters 300 over $100.00 and gets the result for 300.
        box("inDeposit")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box("inDeposit"), QString::fromLatin1(amount));
        QTest::keyClick(box("inDeposit"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), box("inRate"));
        QTest::keyClicks(box("inRate"), QString::fromLatin1(rate));
        QTest::keyClick(box("inRate"), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), child<QWidget>(*dialog, "YCalc"));
    }

    // Declared before the dialog, so it is destroyed after it.
    PersonalSettings settings;
    std::unique_ptr<YearSaveCalc> dialog;
    int inserted = 0;
    Money insertedAmount = Money::fromInt(1000);  // the annual amount before an Insert
    int unexpected = 0;
};

}  // namespace

TEST_F(YearSaveCalcTest, Layout) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Investments made during each Year"));
    EXPECT_EQ(dialog->size(), twipsRect(0, 0, 5805, 2025).size());
    // The numbers in a row are left, top, width and height, in the same units as the window size
    // above.
    expectPlaces(*dialog, {
                              {"Label2", 90, 135, 2580, 315},
                              {"inDeposit", 2655, 135, 1320, 315},
                              {"Label3", 90, 585, 2580, 315},
                              {"inRate", 2655, 585, 1320, 315},
                              {"Label4", 90, 1035, 2580, 315},
                              {"ResultAnt", 2655, 1035, 1320, 315},
                              {"Label1", 4140, 90, 1545, 1320},
                              {"Option1", 4275, 360, 1230, 285},
                              {"Option2", 4275, 675, 1230, 285},
                              {"Option3", 4275, 990, 1230, 285},
                              {"Label5", 15, 1530, 5750, 480},
                              {"YExit", 180, 1575, 1215, 375},
                              {"YInsert", 2115, 1575, 1365, 375},
                              {"YCalc", 4230, 1575, 1215, 375},
                          });
    EXPECT_TRUE(child<QRadioButton>(*dialog, "Option1")->isChecked());
    EXPECT_TRUE(box("inDeposit")->text().isEmpty());
    EXPECT_TRUE(box("inRate")->text().isEmpty());
    EXPECT_TRUE(result().isEmpty());
    EXPECT_EQ(child<QLabel>(*dialog, "Label1")->text(), QStringLiteral("      Invested"));
}

TEST_F(YearSaveCalcTest, ThreeFrequencies) {
    // The amounts are worked by hand in yearamounttest.cpp (100 monthly at 12 %: S = 78).
    enter("100", "12");
    // Leaving the box formats the entry and pads amounts on the left to 13 characters: six blanks
    // and "$100.00" here, four blanks and "$1,278.00" in the result.
    EXPECT_EQ(box("inDeposit")->text(), QStringLiteral("      $100.00"));
    EXPECT_EQ(box("inRate")->text(), QString(10, u' ') + QStringLiteral("12.00%"));
    EXPECT_EQ(dialog->amount(), Money::fromInt(100));
    EXPECT_EQ(dialog->rate(), Money::fromInt(12));
    // Twelve payments of 100 make 1,200. S is 12 + 11 + ... + 1 = 78, so the interest is 100 x
    // 12/1200 x 78 = 78.
    click("YCalc");
    EXPECT_EQ(result(), QStringLiteral("    $1,278.00"));

    enter("300", "8");
    // The option click alone gives the result, without YCalc. Four payments of 300 make 1,200, and
    // the interest is 300 x 8/400 x (4 + 3 + 2 + 1) = 60.
    click("Option2");
    EXPECT_EQ(result(), QStringLiteral("    $1,260.00"));

    enter("600", "10");
    // Two payments of 600 make 1,200, and the interest is 600 x 10/200 x (2 + 1) = 90.
    click("Option3");
    EXPECT_EQ(result(), QStringLiteral("    $1,290.00"));
    // A new option recalculates at once: 600 monthly at 10% is 7,200 + 600 x 10/1200 x 78.
    click("Option1");
    EXPECT_EQ(result(), QStringLiteral("    $7,590.00"));
}

TEST_F(YearSaveCalcTest, TypingEmptiesTheResult) {
    enter("100", "12");
    click("YCalc");
    ASSERT_FALSE(result().isEmpty());
    box("inDeposit")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box("inDeposit"), "x");  // refused, but the edit has started
    EXPECT_TRUE(result().isEmpty());
    // The formatted "$100.00" goes with the first key, even though that key is not accepted.
    EXPECT_TRUE(box("inDeposit")->text().isEmpty());
}

TEST_F(YearSaveCalcTest, ZeroRateAndInsert) {
    enter("100", "0");
    click("YCalc");
    // A rate of zero gives no result at all, not even the plain sum of 1,200.
    EXPECT_TRUE(result().isEmpty());
    click("YInsert");
    // The field starts at 1000, so a zero can only come from the callback: Insert hands over zero
    // when there is no result.
    EXPECT_EQ(insertedAmount, Money());
    EXPECT_EQ(inserted, 1);
    EXPECT_TRUE(dialog->isVisible());  // Insert keeps the dialog open
}

TEST_F(YearSaveCalcTest, ResultOutOfRangeIsReported) {
    QStringList shown;
    // Queued before the click, because the message is answered while the click is still being
    // handled.
    answerMessage(shown);
    // The interest alone would be about 10^12 x 10^12/1200 x 78, or 6.5 x 10^22.
    enter("999999999999.99", "999999999999");
    click("YCalc");
    EXPECT_EQ(shown, QStringList{"Wrong or missing entry, try again."});
    EXPECT_TRUE(result().isEmpty());
    click("YInsert");
    EXPECT_EQ(insertedAmount, Money());
}

TEST_F(YearSaveCalcTest, EveryWayOfClosingActsAsExit) {
    enter("100", "12");
    dialog->reject();  // Escape or the close button
    // The fixture still owns the closed dialog, so its values can be read; closing has set both
    // back to zero.
    EXPECT_EQ(dialog->rate(), Money());
    EXPECT_EQ(dialog->amount(), Money());
}

TEST_F(YearSaveCalcTest, LeavingABoxKeepsWhatTheUserCopied) {
    // The clipboard is shared with the rest of the desktop. Formatting a box on the way out must
    // not go through it, or the user's copied text would be lost.
    QGuiApplication::clipboard()->setText(QStringLiteral("copied"));
    box("inDeposit")->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box("inDeposit"), QStringLiteral("5"));
    box("inRate")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("copied"));
}

namespace {

class YearButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        window = std::make_unique<SavingsWindow>(settings, host);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { EXPECT_EQ(ModalScripts::pending(), 0); }

    // Returns only when the dialog is done, so the script that works it has to be pushed first.
    void openYear() {
        QTest::mouseClick(child<QPushButton>(*window, "YearSavings"), Qt::LeftButton);
    }
    QString annualText() { return child<QComboBox>(*window, "InInvest")->lineEdit()->text(); }

    PersonalSettings settings;
    RecordingHost host;
    std::unique_ptr<SavingsWindow> window;
};

// Drives the dialog's boxes and buttons.
void typeInto(QDialog& dialog, const char* name, const char* keys) {
    // Setting the focus has no effect on the focus widget while the window is inactive, and the
    // script may start before the dialog is active.
    if (!dialog.isActiveWindow()) activate(dialog);
    QWidget* box = child<QWidget>(dialog, name);
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, QString::fromLatin1(keys));
}

}  // namespace

TEST_F(YearButtonTest, InsertBecomesTheAnnualAmount) {
    // Fills the window with a 25-year result first, so that the checks below can show Insert
    // discarding it.
    QTest::mouseClick(child<QPushButton>(*window, "SCalc"), Qt::LeftButton);
    ASSERT_EQ(window->resultYears(), 25);
    ModalScripts::push([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("YearSaveCalc"));
        typeInto(dialog, "inDeposit", "100");
        typeInto(dialog, "inRate", "12");
        QTest::mouseClick(child<QPushButton>(dialog, "YCalc"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "YInsert"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "YExit"), Qt::LeftButton);
        // Here YExit, not YInsert, closes the dialog; Insert leaves it open for further use.
        EXPECT_FALSE(dialog.isVisible());
    });
    openYear();
    EXPECT_EQ(window->plan().inputs.annual, Money::fromInt(1278));
    EXPECT_EQ(annualText(), QStringLiteral("    $1,278.00"));
    // The old result was figured with another annual amount, so it is dropped and the grid emptied
    // until SCalc runs again.
    EXPECT_EQ(window->resultYears(), 0);
    EXPECT_FALSE(window->editSession().started());
    EXPECT_EQ(child<Grid>(*window, "SGrid")->text(1, 1), QString());

    QTest::mouseClick(child<QPushButton>(*window, "SCalc"), Qt::LeftButton);
    EXPECT_EQ(child<Grid>(*window, "SGrid")->text(1, 1), QStringLiteral("1,278.00"));
}

TEST_F(YearButtonTest, RateZeroInsertsZero) {
    ModalScripts::push([](QDialog& dialog) {
        typeInto(dialog, "inDeposit", "100");
        typeInto(dialog, "inRate", "0");
        QTest::mouseClick(child<QPushButton>(dialog, "YCalc"), Qt::LeftButton);
        EXPECT_TRUE(child<QLabel>(dialog, "ResultAnt")->text().isEmpty());
        QTest::mouseClick(child<QPushButton>(dialog, "YInsert"), Qt::LeftButton);
    });
    openYear();
    EXPECT_EQ(window->plan().inputs.annual, Money());
    // Zero is written without a digit before the point, padded to the same 13 characters.
    EXPECT_EQ(annualText(), QStringLiteral("         $.00"));
}

TEST_F(YearButtonTest, AResultFromAnEarlierOpeningIsNotInserted) {
    ModalScripts::push([](QDialog& dialog) {
        typeInto(dialog, "inDeposit", "100");
        typeInto(dialog, "inRate", "12");
        QTest::mouseClick(child<QPushButton>(dialog, "YCalc"), Qt::LeftButton);
        dialog.reject();  // closed without "E&xit"
    });
    openYear();
    ModalScripts::push([](QDialog& dialog) {
        activate(dialog);
        // Insert comes before any calculation in this opening. Had the first opening's result
        // survived, the plan would receive 1,278 instead of zero.
        QTest::mouseClick(child<QPushButton>(dialog, "YInsert"), Qt::LeftButton);
        // The empty boxes hold nothing: the rate is 0, so nothing is figured.
        QTest::mouseClick(child<QPushButton>(dialog, "YCalc"), Qt::LeftButton);
        EXPECT_TRUE(child<QLabel>(dialog, "ResultAnt")->text().isEmpty());
    });
    openYear();
    EXPECT_EQ(window->plan().inputs.annual, Money());
}

// The widest amount the dialog can give (twelve digits paid monthly at a high rate)
// shows whole in its result field.
TEST_F(YearSaveCalcTest, TheWidestAmountShowsWhole) {
    // Twelve payments of about 10^12 plus interest of 10^12 x 99/1200 x 78 come to about 18.4 x
    // 10^12, fourteen digits before the point.
    enter("999999999999.99", "99");
    click("YCalc");
    // An empty label would fit anywhere, so the check below means something only with a result
    // showing.
    ASSERT_FALSE(result().isEmpty());
    textfit::expectTextsFitAndNothingOverlaps(*dialog);
}
