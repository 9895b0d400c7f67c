#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "entrybox.h"
#include "grid.h"
#include "modal.h"
#include "networthwindow.h"
#include "plannerwindowfixture.h"
#include "savechangesanswer.h"
#include "worthtestsupport.h"
#include "yesnoanswer.h"

// The texts of a grid's column from row `from` to row `to`.
inline QStringList column(Grid* grid, int column, int from, int to) {
    QStringList texts;
    for (int row = from; row <= to; ++row) texts << grid->text(row, column);
    return texts;
}

// One net worth window, shown and active, with helpers that act as a user would.
class NetWorthWindowTest : public PlannerWindowTest<NetWorthWindow> {
protected:
    void SetUp() override {
        settings.currencySymbol = QStringLiteral("$");
        openWindow();
    }

    Grid* assets() { return find<Grid>("NGrid1"); }
    Grid* liabilities() { return find<Grid>("NGrid2"); }
    bool shown(const char* name) { return find<QWidget>(name)->isVisible(); }
    // 1 once an edited statement was calculated and not saved since, else 0.
    int netChanged() const { return window->document().isChanged() ? 1 : 0; }
    void calculate() { click("NCalc"); }

    // Clicks the cell of `grid` (scrolled into view first).
    void clickCell(Grid* grid, int row, int column) {
        const QModelIndex index = grid->model()->index(row - 1, column);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    // Clicks a cell and types `keys` into it.
    void typeAt(Grid* grid, int row, int column, const QString& keys) {
        clickCell(grid, row, column);
        QTest::keyClicks(grid, keys);
    }
    // Types rows of a name and a value from row 1 down, with Enter as a user would.
    void typeRows(Grid* grid, const std::vector<TypedRow>& rows) {
        int row = 1;
        for (const TypedRow& typed : rows) {
            typeAt(grid, row, 0, QString::fromUtf8(typed.name));
            if (*typed.value != '\0') typeAt(grid, row, 1, QString::fromUtf8(typed.value));
            ++row;
        }
    }

    // The next dialog is question 3; it is answered with `answer`.
    void answerQuestion3(SaveReply answer) {
        ModalScripts::push([this, answer](QDialog& dialog) {
            ++questions;
            answerSaveChanges(dialog, answer);
        });
    }
    // The next dialog is the line-number window: `line` is typed and OK pressed, or it is
    // cancelled when `line` is null. The number it offered is kept.
    void answerLineNumber(const char* line) {
        ModalScripts::push([this, line](QDialog& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("FundCurValInput"));
            auto* box = dialog.findChild<EntryBox*>();
            ASSERT_NE(box, nullptr);
            offered = box->text();
            if (line == nullptr) {
                dialog.reject();
                return;
            }
            box->setFocus(Qt::TabFocusReason);
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(line));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Accept")),
                              Qt::LeftButton);
        });
    }

    int questions = 0;
    QString offered;
};
