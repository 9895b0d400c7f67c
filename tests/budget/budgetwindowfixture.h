#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "budgetpanel.h"
#include "budgetwindow.h"
#include "entrybox.h"
#include "grid.h"
#include "modal.h"
#include "plannerwindowfixture.h"
#include "savechangesanswer.h"
#include "yesnoanswer.h"

// One budget window, shown and active, with helpers that act as a user would.
class BudgetWindowTest : public PlannerWindowTest<BudgetWindow> {
protected:
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        openWindow();
    }

    EntryBox* box(const char* name) { return find<EntryBox>(name); }
    QString boxText(const char* name) { return box(name)->text(); }
    Grid* grid(const char* name) { return find<Grid>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusedName() const {
        return focused() != nullptr ? focused()->objectName() : QString();
    }

    // Gives a box the focus as Tab would and types into it.
    void type(const char* name, const QString& keys) {
        box(name)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box(name), keys);
    }
    // Types into the focused control and presses Enter there.
    void typeAndEnter(const QString& keys) {
        QTest::keyClicks(focused(), keys);
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    // Enters a record through a panel's four boxes (its description box named) with Enter
    // after each, which ends on the panel's Add button; Enter presses it.
    void enter(const char* descriptionBox, const QStringList& texts) {
        box(descriptionBox)->setFocus(Qt::TabFocusReason);
        for (const QString& keys : texts) typeAndEnter(keys);
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    void addIncome(const QStringList& texts) { enter("InIncDesc", texts); }
    void addExpense(const QStringList& texts) { enter("InExpDesc", texts); }
    // The next dialog is the record-number window: `keys` typed, then OK (or Cancel).
    void answerRecordNumber(const QString& keys, bool ok = true) {
        ModalScripts::push([this, keys, ok](QDialog& dialog) {
            questions.push_back(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text());
            presets.push_back(dialog.findChild<EntryBox*>(QStringLiteral("CurVal"))->text());
            QTest::keyClicks(dialog.findChild<EntryBox*>(QStringLiteral("CurVal")), keys);
            QTest::mouseClick(dialog.findChild<QPushButton*>(ok ? QStringLiteral("Accept")
                                                                : QStringLiteral("NoAccept")),
                              Qt::LeftButton);
        });
    }
    // The next dialog is the confirmation window; its question is recorded and answered.
    void answerQuestion(Answer answer) {
        ModalScripts::push([this, answer](QDialog& dialog) {
            questions.push_back(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text());
            answerYesNo(dialog, answer);
        });
    }
    // The next dialog is question 3; its question is recorded and answered.
    void answerSaveQuestion(SaveReply reply) {
        ModalScripts::push([this, reply](QDialog& dialog) {
            questions.push_back(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text());
            answerSaveChanges(dialog, reply);
        });
    }

    // Records in a list of the window's budget.
    int incomes() const { return window->budget().count(BudgetList::Income); }
    int expenses() const { return window->budget().count(BudgetList::Expense); }
    // 1 once an edit made the budget differ from its file, else 0.
    int budgetChanged() const { return window->budget().isSaved() ? 0 : 1; }
    // A panel's entry: what its three figure boxes stored last.
    const BudgetEntry& entry(BudgetList list) const { return window->panel(list).entry(); }
    // Figure 1 to 6 of both entries: the income's amount, payments and budgeted amount,
    // then the expense's.
    Money figure(int index) const {
        const BudgetEntry& e = entry(index <= 3 ? BudgetList::Income : BudgetList::Expense);
        const int place = (index - 1) % 3;
        return place == 0 ? e.amount : place == 1 ? e.payments : e.budgeted;
    }
    // A budget window's budget with record `number` of `list` changed by `edit`, put in
    // place as a hand-edited file could have it.
    template <typename Edit>
    void editRecord(BudgetList list, int number, Edit edit) {
        std::vector<BudgetRecord> lists[2] = {window->budget().records(BudgetList::Income),
                                              window->budget().records(BudgetList::Expense)};
        edit(lists[list == BudgetList::Income ? 0 : 1][number - 1]);
        window->budget().setLists(lists[0], lists[1]);
    }

    // The cells of a grid row.
    QStringList row(const char* gridName, int r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << grid(gridName)->text(r, c);
        return cells;
    }

    std::vector<QString> questions;  // texts of the record-number and confirmation windows
    std::vector<QString> presets;    // what the record-number window offered
};
