/*
 * Edits one extra payment for each year of the term in a two-column grid. The plan's own table is
 * opened first and shown row by row, and each typed amount goes straight back into the plan.
 * Closing in whatever way leads to done(), which has the plan accept the amounts.
 */
#include "mortprepay.h"

#include <QPushButton>
#include <algorithm>

#include "grid.h"
#include "numberformat.h"
#include "yearcelleditor.h"

namespace {

const QString kAmountPattern = QStringLiteral("###,,###.00");
constexpr int kMinimumRows = 20;

}  // namespace

MortPrePay::MortPrePay(MortgagePlan& plan, QWidget* parent) : QDialog(parent), mPlan(plan) {
    const YearDialogFrame frame =
        buildYearDialog(*this, {"MortPrePay", "PGrid", "UsePrePay", "DoNotUse"},
                        QStringLiteral("Additional Payments"), QStringLiteral("Amount of Payment"));
    mGrid = frame.grid;
    mPlan.openAdditionalPayments();
    // The extra row is the heading, row 0. With 25 years that gives 26 rows; with 5 the minimum of
    // 20 applies, and inTerm() keeps rows 6 to 19 from being edited.
    mGrid->setRowCount(std::max(kMinimumRows, mPlan.additionalYears() + 1));
    const MoneyTable& table = mPlan.additionalPayments();
    for (int row = 1; row <= mPlan.additionalYears(); ++row) {
        mGrid->setText(row, 0,
                       formatNumber(table.at(row, PrePayColumn::Year), QStringLiteral("###")));
        mGrid->setText(
            row, 1,
            formatNumber(table.at(row, PrePayColumn::Amount), QStringLiteral("###,###.00")));
    }
    new YearCellEditor(
        mGrid, 2, [this](int row) { return inTerm(row); },
        [this](int row, Money amount) { setAmount(row, amount); });
    connect(frame.use, &QPushButton::clicked, this, &QDialog::accept);
    connect(frame.erase, &QPushButton::clicked, this, &MortPrePay::eraseAll);
}

void MortPrePay::setAmount(int row, Money amount) {
    mPlan.setAdditionalPayment(row, amount);
    mGrid->setText(row, 1, formatNumber(amount, kAmountPattern));
}

// The result passed in is ignored, so Escape also reports Accepted.
void MortPrePay::done(int) {
    mPlan.acceptAdditionalPayments(mPlan.additionalYears());
    QDialog::done(QDialog::Accepted);
}

void MortPrePay::eraseAll() {
    mPlan.eraseAdditionalPayments(true);
    // accept() calls done(), so the erased table is accepted by the same path as typed amounts.
    accept();
}
