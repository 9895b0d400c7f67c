/*
 * Reads the savings window and the year dialog through Qt's accessibility interfaces, the way a
 * screen reader would. expectAccessible compares each entry's object name with the label that
 * should name it; further checks look at roles, values, headings and descriptions. The window is
 * examined in two states and the dialog after a calculation, since what is on view changes between
 * them.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "accessibility.h"
#include "personalsettings.h"
#include "recordinghost.h"
#include "savingswindow.h"
#include "yearsavecalc.h"

using accessibility::expectAccessible;

namespace {

// Entry box first, then the label whose caption names it. The strings are object names and must
// match the widgets' spelling exactly, including the lower-case start of inInflatRate.
constexpr std::initializer_list<std::pair<const char*, const char*>> kEntryLabels = {
    {"InLumpInv", "Label5"}, {"InInvest", "Label1"},     {"InIncrRate", "Label8"},
    {"InRate", "Label2"},    {"inInflatRate", "Label4"}, {"InTerm", "Label3"},
};

}  // namespace

TEST(SavingsAccessibility, WindowWithTableAndWithQuickHelp) {
    PersonalSettings settings;
    settings.currencySymbol = QStringLiteral("$");
    RecordingHost host;
    SavingsWindow window(settings, host);
    expectAccessible(window, kEntryLabels);

    // An entry list is read by its caption, with the typed figure as its value.
    auto* lump = window.findChild<QComboBox*>(QStringLiteral("InLumpInv"));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(lump);
    // The interface is dereferenced right below, so a missing one has to end the test here.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::ComboBox);
    EXPECT_EQ(list->text(QAccessible::Value).toStdString(), lump->lineEdit()->text().toStdString());
    EXPECT_EQ(list->childCount(), 2);
    // Headings are read without the blanks that wrap them.
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QStringLiteral("SGrid")));
    ASSERT_NE(table, nullptr);
    QStringList headings;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* cell = table->child(i);
        // A table's children include data cells as well as headings, and child() may return null.
        if (cell != nullptr && cell->role() == QAccessible::ColumnHeader) {
            headings.append(cell->text(QAccessible::Name));
        }
    }
    // Joining the headings checks their number, order and wording in one comparison.
    EXPECT_EQ(headings.join(u'|').toStdString(),
              "Year Number|Annual Investment|Interest/Growth Compounded|Current Value");

    EXPECT_EQ(
        accessibility::accessibleText(window.findChild<QWidget*>(QStringLiteral("YearSavings")),
                                      QAccessible::Description)
            .toStdString(),
        "Calculate for Amounts Invested throughout each:");

    // The click switches to the quick help; the entries must keep their names in that state too.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("SHelp")), Qt::LeftButton);
    expectAccessible(window, kEntryLabels);
}

TEST(SavingsAccessibility, YearDialogReadsItsResult) {
    PersonalSettings settings;
    settings.currencySymbol = QStringLiteral("$");
    YearSaveCalc dialog(settings, [](Money) {});
    // Has to come before the typing: focusWidget() is null while no window of the application is
    // active.
    accessibility::activate(dialog);
    auto* deposit = dialog.findChild<QLineEdit*>(QStringLiteral("inDeposit"));
    deposit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(deposit, QStringLiteral("100"));
    QTest::keyClick(deposit, Qt::Key_Return);
    // Return moves the focus on, so 12 goes to the box that has it by then instead of one looked
    // up by name.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("YCalc")), Qt::LeftButton);
    // Ensures that the result label is checked with a figure in it and not while empty.
    ASSERT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("ResultAnt"))->text().isEmpty());
    expectAccessible(dialog,
                     {{"inDeposit", "Label2"}, {"inRate", "Label3"}, {"ResultAnt", "Label4"}});
}
