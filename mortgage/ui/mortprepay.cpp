#include "mortprepay.h"

#include <QPushButton>
#include <algorithm>

#include "grid.h"
#include "numberformat.h"
#include "placement.h"
#include "windowcontrols.h"
#include "yearcelleditor.h"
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
    installPlacement(*this, DialogKind::AdditionalPayments);

    openPrePayments(state, mMortgage);
    mGrid->setColumns({{200, Qt::AlignHCenter, QStringLiteral("Year Number")},
                       {490, Qt::AlignRight, QStringLiteral("Amount of Payment")}});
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
    new YearCellEditor(
        mGrid, 2, [this](int row) { return inTerm(row); },
        [this](int row, Money amount) { setAmount(row, amount); });
    connect(use, &QPushButton::clicked, this, &QDialog::accept);
    connect(erase, &QPushButton::clicked, this, &MortPrePay::eraseAll);
}

void MortPrePay::setAmount(int row, Money amount) {
    mMortgage.PrePayTable.at(row, PrePayColumn::Amount) = amount;
    mMortgage.PrePayTable.at(row, PrePayColumn::Year) = Money::fromInt(row);
    mGrid->setText(row, 1, formatNumber(amount, kAmountPattern));
}

void MortPrePay::done(int) {
    acceptPrePayments(mMortgage);
    QDialog::done(QDialog::Accepted);
}

void MortPrePay::eraseAll() {
    for (int row = 1; row <= mMortgage.PrePayYears; ++row)
        mMortgage.PrePayTable.at(row, PrePayColumn::Amount) = Money();
    mMortgage.PrePayCount = 0;
    accept();
}
