#include "mortrenewals.h"

#include <QPushButton>
#include <algorithm>

#include "grid.h"
#include "numberformat.h"
#include "placement.h"
#include "windowcontrols.h"
#include "yearcelleditor.h"
#include "zoom.h"

namespace {

const QString kRatePattern = QStringLiteral("###.000");
constexpr int kShownRows = 20;

}  // namespace

MortRenewals::MortRenewals(SharedState& state, MortgageState& mortgage, QWidget* parent)
    : QDialog(parent),
      mMortgage(mortgage),
      mLastYear(lastRenewalYear(planInput(state.PlanInputs, MortgageInput::Term))),
      mRates(kScheduleYears + 1) {
    setObjectName(QStringLiteral("MortRenewals"));
    setWindowTitle(QStringLiteral("Renewals"));
    setTwipsFixedSize(this, 2475, 5310);
    useWindowFont(this);
    WindowControls c(this);
    mGrid = c.grid("RGrid", 180, 0, 2115, 4815);
    mGrid->setAccessibleName(QStringLiteral("Renewals"));
    c.strip("Label1", 15, 4860, 2420, 420);
    QPushButton* use = c.button(QStringLiteral("&OK"), "UseRenewals", 120, 4920, 795, 330);
    QPushButton* erase =
        c.button(QStringLiteral("&Erase all"), "EraseRenewals", 1230, 4920, 1110, 330);
    installPlacement(*this, DialogKind::AdditionalPayments);

    for (const Renewal& renewal : mMortgage.Renewals) {
        if (renewal.year >= 2 && renewal.year <= mLastYear)
            mRates[static_cast<size_t>(renewal.year)] = renewal.ratePercent;
    }
    mGrid->setColumns({{200, Qt::AlignHCenter, QStringLiteral("Year Number")},
                       {490, Qt::AlignRight, QStringLiteral("New Rate %")}});
    mGrid->setRowCount(std::max(kShownRows, mLastYear));
    mGrid->setHeadingHeightTwips(480);
    for (int year = 2; year <= mLastYear; ++year) {
        mGrid->setText(year - 1, 0, QString::number(year));
        mGrid->setText(year - 1, 1, formatNumber(mRates[static_cast<size_t>(year)], kRatePattern));
    }
    // A rate keeps three decimals.
    new YearCellEditor(
        mGrid, 3, [this](int row) { return yearOf(row) <= mLastYear; },
        [this](int row, Money rate) { setRate(row, rate); });
    connect(use, &QPushButton::clicked, this, &QDialog::accept);
    connect(erase, &QPushButton::clicked, this, &MortRenewals::eraseAll);
}

void MortRenewals::setRate(int row, Money rate) {
    mRates[static_cast<size_t>(yearOf(row))] = rate;
    mGrid->setText(row, 1, formatNumber(rate, kRatePattern));
}

void MortRenewals::done(int) {
    mMortgage.Renewals.clear();
    for (int year = 2; year <= mLastYear; ++year) {
        const Money rate = mRates[static_cast<size_t>(year)];
        if (rate > Money()) mMortgage.Renewals.push_back({year, rate});
    }
    QDialog::done(QDialog::Accepted);
}

void MortRenewals::eraseAll() {
    std::fill(mRates.begin(), mRates.end(), Money());
    accept();
}
