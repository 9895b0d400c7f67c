/*
 * Edits the rates that take effect in later years of the term. Unlike a direct edit of the plan,
 * typing changes only mRates, a working copy indexed by year. done() turns that copy into a list
 * of renewals and replaces the plan's list with it, so closing the dialog is what stores the
 * rates.
 */
#include "mortrenewals.h"

#include <QPushButton>
#include <algorithm>

#include "grid.h"
#include "numberformat.h"
#include "yearcelleditor.h"

namespace {

const QString kRatePattern = QStringLiteral("###.000");
constexpr int kShownRows = 20;

}  // namespace

// One element more than kScheduleYears lets a year be its own index. Elements 0 and 1 stay unused,
// as renewals begin with year 2.
MortRenewals::MortRenewals(MortgagePlan& plan, QWidget* parent)
    : QDialog(parent),
      mPlan(plan),
      mLastYear(lastRenewalYear(plan.termYears())),
      mRates(kScheduleYears + 1) {
    const YearDialogFrame frame =
        buildYearDialog(*this, {"MortRenewals", "RGrid", "UseRenewals", "EraseRenewals"},
                        QStringLiteral("Renewals"), QStringLiteral("New Rate %"));
    mGrid = frame.grid;
    for (const Renewal& renewal : mPlan.renewals()) {
        // Renewals outside the years on offer are not taken over, and so are gone from the plan
        // once done() has stored the list.
        if (renewal.year >= 2 && renewal.year <= mLastYear)
            mRates[static_cast<size_t>(renewal.year)] = renewal.ratePercent;
    }
    // No extra row is needed for the heading: year 2 stands in row 1, so a last year of 25 stands
    // in row 24, the last of 25 rows.
    mGrid->setRowCount(std::max(kShownRows, mLastYear));
    for (int year = 2; year <= mLastYear; ++year) {
        mGrid->setText(year - 1, 0, QString::number(year));
        mGrid->setText(year - 1, 1, formatNumber(mRates[static_cast<size_t>(year)], kRatePattern));
    }
    // A rate keeps three decimals.
    new YearCellEditor(
        mGrid, 3, [this](int row) { return yearOf(row) <= mLastYear; },
        [this](int row, Money rate) { setRate(row, rate); });
    connect(frame.use, &QPushButton::clicked, this, &QDialog::accept);
    connect(frame.erase, &QPushButton::clicked, this, &MortRenewals::eraseAll);
}

void MortRenewals::setRate(int row, Money rate) {
    mRates[static_cast<size_t>(yearOf(row))] = rate;
    mGrid->setText(row, 1, formatNumber(rate, kRatePattern));
}

void MortRenewals::done(int) {
    std::vector<Renewal> renewals;
    for (int year = 2; year <= mLastYear; ++year) {
        const Money rate = mRates[static_cast<size_t>(year)];
        // A zero means no renewal and is left out. Rates in years 3 and 6 alone give a list of
        // two, in order of year.
        if (rate > Money()) renewals.push_back({year, rate});
    }
    mPlan.setRenewals(std::move(renewals));
    QDialog::done(QDialog::Accepted);
}

void MortRenewals::eraseAll() {
    // With all rates at zero, the done() that accept() calls hands the plan an empty list.
    std::fill(mRates.begin(), mRates.end(), Money());
    accept();
}
