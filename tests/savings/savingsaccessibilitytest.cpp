#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "accessibility.h"
#include "recordinghost.h"
#include "savingswindow.h"
#include "sharedstate.h"
#include "yearsavecalc.h"

using accessibility::expectAccessible;

namespace {

constexpr std::initializer_list<std::pair<const char*, const char*>> kEntryLabels = {
    {"InLumpInv", "Label5"}, {"InInvest", "Label1"},     {"InIncrRate", "Label8"},
    {"InRate", "Label2"},    {"inInflatRate", "Label4"}, {"InTerm", "Label3"},
};

}  // namespace

TEST(SavingsAccessibility, WindowWithTableAndWithQuickHelp) {
    SharedState state;
    state.CurrencySymbol = QStringLiteral("$");
    RecordingHost host;
    SavingsWindow window(state, host);
    expectAccessible(window, kEntryLabels);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SHelp")), Qt::LeftButton);
    expectAccessible(window, kEntryLabels);
}

TEST(SavingsAccessibility, YearDialogReadsItsResult) {
    SharedState state;
    state.CurrencySymbol = QStringLiteral("$");
    state.PlanInputs.assign(9, Money());
    YearSaveCalc dialog(state, [] {});
    accessibility::activate(dialog);
    auto* deposit = dialog.findChild<QLineEdit*>(QStringLiteral("inDeposit"));
    deposit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(deposit, QStringLiteral("100"));
    QTest::keyClick(deposit, Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("YCalc")), Qt::LeftButton);
    ASSERT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("ResultAnt"))->text().isEmpty());
    expectAccessible(dialog,
                     {{"inDeposit", "Label2"}, {"inRate", "Label3"}, {"ResultAnt", "Label4"}});
}
