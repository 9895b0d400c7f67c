/*
 * Edits a grid with one additional payment for each year of the term. Grid signals lead to
 * remember(), which tracks the current cell, and to the key handlers, which pass accepted
 * characters through mTyping and write the amount to PrePayTable at once. Closing in any way runs
 * done(), which accepts the table.
 */
#include "mortprepay.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>

#include "grid.h"
#include "numberformat.h"
#include "placement.h"
#include "windowcontrols.h"
#include "zoom.h"

namespace {

const QString kAmountPattern = QStringLiteral("###,,###.00");
constexpr int kMinimumRows = 20;

}  // namespace

MortPrePay::MortPrePay(SharedState& state, MortgageState& mortgage, QWidget* parent)
    : QDialog(parent), mMortgage(mortgage) {
    setObjectName(QStringLiteral("MortPrePay"));
    setWindowTitle(QStringLiteral("Additional Payments"));
    setTwipsFixedSize(this, 2475, 5310);
    useWindowFont(this);
    WindowControls c(this);
    mGrid = c.grid("PGrid", 180, 0, 2115, 4815);
    mGrid->setAccessibleName(QStringLiteral("Additional Payments"));
    c.strip("Label1", 15, 4860, 2420, 420);
    QPushButton* use = c.button(QStringLiteral("&OK"), "UsePrePay", 120, 4920, 795, 330);
    QPushButton* erase = c.button(QStringLiteral("&Erase all"), "DoNotUse", 1230, 4920, 1110, 330);
    installPlacement(*this, DialogKind::AdditionalPayments, state);

    // Must come before the rows are filled, as the loop relies on the table and PrePayYears it
    // prepares.
    openPrePayments(state, mMortgage);
    mGrid->setColumns({{200, Qt::AlignHCenter, QStringLiteral("Year Number")},
                       {490, Qt::AlignRight, QStringLiteral("Amount of Payment")}});
    // At least 20 rows are shown: a GridRows of 12 gives 20, one of 26 gives 26. Rows beyond
    // PrePayYears stay blank and take no amount.
    mGrid->setRowCount(std::max(kMinimumRows, mMortgage.GridRows));
    mGrid->setHeadingHeightTwips(480);
    const MoneyTable& table = mMortgage.PrePayTable;
    for (int row = 1; row <= mMortgage.PrePayYears; ++row) {
        mGrid->setText(row, 0,
                       formatNumber(table.at(row, PrePayColumn::Year), QStringLiteral("###")));
        mGrid->setText(
            row, 1,
            formatNumber(table.at(row, PrePayColumn::Amount), QStringLiteral("###,###.00")));
    }
    mGrid->selectCell(mRow, mColumn);

    connect(mGrid, &Grid::cellClicked, this, &MortPrePay::remember);
    connect(mGrid, &Grid::currentCellChanged, this, &MortPrePay::remember);
    // Returning to the grid selects the remembered cell again, so typing continues there.
    connect(mGrid, &Grid::focusGained, this, [this] { mGrid->selectCell(mRow, mColumn); });
    connect(mGrid, &Grid::keyPressed, this, &MortPrePay::keyPressed);
    connect(mGrid, &Grid::characterTyped, this, &MortPrePay::characterTyped);
    connect(use, &QPushButton::clicked, this, &QDialog::accept);
    connect(erase, &QPushButton::clicked, this, &MortPrePay::eraseAll);
}

void MortPrePay::remember(int row, int column) {
    // Row 0 is the heading. Ignoring it keeps mRow at 1 or more.
    if (!mGrid->hasSelection() || row < 1) return;
    mRow = row;
    mColumn = column;
    // A number begun in one cell must not continue in the next.
    mTyping.clear();
}

// Row and year are the same number, so row 7 stores year 7. Callers check inTerm(mRow) first,
// since the row indexes the table directly.
void MortPrePay::setAmount(Money amount) {
    mMortgage.PrePayTable.at(mRow, PrePayColumn::Amount) = amount;
    mMortgage.PrePayTable.at(mRow, PrePayColumn::Year) = Money::fromInt(mRow);
    mGrid->setText(mRow, 1, formatNumber(amount, kAmountPattern));
}

void MortPrePay::keyPressed(int qtKey) {
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        mGrid->sendDownArrow();
        return;
    }
    if (qtKey != Qt::Key_Delete && qtKey != Qt::Key_Backspace) return;
    mGrid->selectCell(mRow, mColumn);
    mTyping.clear();
    // Delete clears the amount of the remembered row, Backspace only in the amount column.
    const bool clears = qtKey == Qt::Key_Delete || mColumn == 1;
    if (clears && inTerm(mRow)) setAmount(Money());
}

// Quotes and typing in the year column are dropped without a beep. Every added character stores
// the amount so far, so no final Enter is needed.
void MortPrePay::characterTyped(QChar character) {
    if (character == u'"' || mColumn != 1) return;
    if (!inTerm(mRow)) {
        QApplication::beep();  // no year of the term to pay in
        return;
    }
    switch (mTyping.type(character)) {
        case PrePayTyping::Outcome::Refused:
            QApplication::beep();
            return;
        case PrePayTyping::Outcome::Ignored:
            return;
        case PrePayTyping::Outcome::Added:
            break;
    }
    mGrid->selectCell(mRow, mColumn);
    setAmount(mTyping.amount());
}

void MortPrePay::done(int) {
    acceptPrePayments(mMortgage);
    // The result passed in is ignored, and the caller sees Accepted even after Escape.
    QDialog::done(QDialog::Accepted);
}

// Zeroes the amounts but leaves the years in place. The grid is not redrawn, because accept()
// closes the dialog straight away through done().
void MortPrePay::eraseAll() {
    for (int row = 1; row <= mMortgage.PrePayYears; ++row)
        mMortgage.PrePayTable.at(row, PrePayColumn::Amount) = Money();
    mMortgage.PrePayCount = 0;
    accept();
}
