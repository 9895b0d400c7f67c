#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dates.h"
#include "entrybox.h"
#include "filekinds.h"
#include "grid.h"
#include "mortgagewindow.h"
#include "plannerwindowfixture.h"
#include "qstringprinter.h"

// Clicks a body cell of a grid with the mouse.
inline void clickCell(Grid& grid, int row, int column) {
    const QRect rect = grid.visualRect(grid.model()->index(row - 1, column));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, rect.center());
}

// One mortgage or loan window, shown and active, with helpers that act as a user would.
class MortgageWindowTest : public PlannerWindowTest<MortgageWindow> {
protected:
    void open(int mortMode) {
        settings.currencySymbol = QStringLiteral("$");
        ModalScripts::setEnabled(true);
        MortgagePlan opening(mortMode == 2 ? MortgageMode::Loan : MortgageMode::Mortgage);
        // The worked dates start from this first payment, as if the window opened that day.
        opening.setFirstPaymentDate(QDate(2027, 1, 31));
        window = std::make_unique<MortgageWindow>(settings, host, std::move(opening));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Additional payment lines for years 1 to `years` as a file holds them, all 0 (their
    // year numbers too) but `amount` in `year`.
    void setAdditionalPayments(int years, int year, Money amount) {
        MortgageFileRecord record = window->plan().record();
        record.prePayRows.assign(static_cast<size_t>(years), {Money(), Money()});
        record.prePayRows[static_cast<size_t>(year - 1)] = {Money::fromInt(year), amount};
        record.prePayCount = 1;
        window->plan().setRecord(record);
    }

    EntryBox* box(const char* name) { return find<EntryBox>(name); }
    QString text(const char* name) {
        if (auto* label = window->findChild<QLabel*>(QString::fromLatin1(name)))
            return label->text();
        if (auto* combo = window->findChild<QComboBox*>(QString::fromLatin1(name))) {
            return combo->currentText();
        }
        if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name))) {
            return button->text();
        }
        return find<QLineEdit>(name)->text();
    }
    Grid* grid() { return find<Grid>("MGrid"); }
    QString cell(int row, int column) { return grid()->text(row, column); }

    // Focuses an entry control and types into it as the user would.
    void typeInto(QWidget* control, const QString& keys) {
        control->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // Moves the focus on to another control, which ends the edit.
    void leaveTo(const char* name) { find<QWidget>(name)->setFocus(Qt::TabFocusReason); }
    void calculate() { click("MCalc"); }
};
