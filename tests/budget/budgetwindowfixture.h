#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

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
        state.CurrencySymbol = QStringLiteral("$");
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

    // The cells of a grid row.
    QStringList row(const char* gridName, int r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << grid(gridName)->text(r, c);
        return cells;
    }

    std::vector<QString> questions;  // texts of the record-number and confirmation windows
    std::vector<QString> presets;    // what the record-number window offered
};
