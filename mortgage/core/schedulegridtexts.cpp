/*
 * Works out the text of a schedule grid cell from its row and column, without storing any cell
 * texts. Rows up to the last table row come from the schedule; those below are placed by their
 * distance from it: the total, then the additional payments if listed, then the renewals. The row
 * count is fixed at construction, while the cells read the plan and schedule at each call, so a
 * changed schedule calls for a new object.
 */
#include "schedulegridtexts.h"

#include <algorithm>

#include "dates.h"
#include "mortgagemode.h"
#include "numberformat.h"
#include "rightalign.h"

namespace {

const QString kAmountPattern = QStringLiteral("####,,###.00");

// The table column each grid column shows; grid column 0 is the payment, year or date.
constexpr int kTableColumn[ScheduleGridTexts::kColumns] = {
    ScheduleColumn::Payment, ScheduleColumn::Interest,    ScheduleColumn::Principal,
    ScheduleColumn::Balance, ScheduleColumn::SumInterest, ScheduleColumn::SumPrincipal};

}  // namespace

// 300 table rows with 2 additional payments and no renewals need 300 + 4 + 6 = 310 rows.
int scheduleGridRows(int gridRows, int prePayCount, int renewalCount) {
    const int extra = prePayCount > 0 ? prePayCount + 4 : 0;
    const int renewals = renewalCount > 0 ? renewalCount + 4 : 0;
    return std::max(23, gridRows + 4 + extra + renewals);
}

ScheduleGridTexts::ScheduleGridTexts(const MortgagePlan& plan, QString currencySymbol)
    : ScheduleGridTexts(plan, plan.schedule(), std::move(currencySymbol)) {}

// Plan and schedule are held by reference and must outlive this object. The initialisers also rely
// on the declaration order of the members: mSchedule is set before the row counts that read it,
// and mLocale before mDateFormat.
ScheduleGridTexts::ScheduleGridTexts(const MortgagePlan& plan, const ScheduleResult& schedule,
                                     QString currencySymbol)
    : mPlan(plan),
      mSchedule(schedule),
      mCurrencySymbol(std::move(currencySymbol)),
      mTableRows(mSchedule.lastRow),
      mRowCount(scheduleGridRows(mSchedule.lastRow, plan.additionalCount(),
                                 static_cast<int>(mSchedule.renewalPeriods.size()))),
      mDateFormat(shortDateFormat(mLocale)) {}

QString ScheduleGridTexts::heading(int column) const {
    // scheduleHeadings has no entry for the first column, whose heading depends on the table mode
    // and dates, hence the shift by one.
    if (column == 0) return firstColumnHeading(mPlan.tableMode(), mPlan.showDates());
    return column < kColumns ? scheduleHeadings().at(column - 1) : QString();
}

QString ScheduleGridTexts::tableText(int row, int column) const {
    using C = ScheduleColumn;
    const MoneyTable& table = mSchedule.table;
    if (column > 0) return formatNumber(table.at(row, kTableColumn[column]), kAmountPattern);
    if (mPlan.showDates()) return mLocale.toString(cellToDate(table.at(row, C::Date)), mDateFormat);
    // The payment number takes 4 characters and the year 8 more, so both line up as two columns
    // within one cell.
    const QString number =
        rightAlign(formatNumber(table.at(row, C::Payment), QStringLiteral("####")), 4);
    if (!mPlan.everyPayment()) return number;
    return number + rightAlign(formatNumber(table.at(row, C::Year), QStringLiteral("###")), 8);
}

QString ScheduleGridTexts::text(int row, int column) const {
    // Nothing once the tables are released or smaller than the schedule.
    if (row < 1 || column < 0 || column >= kColumns || mTableRows < 1 ||
        mTableRows >= mSchedule.table.rows()) {
        return QString();
    }
    if (row <= mTableRows) return tableText(row, column);
    // Distance below the last table row: 1 is blank, 2 is the total and 3 is blank again.
    const int below = row - mTableRows;
    if (below == 2) {
        if (column == 0) return QStringLiteral("Total:");
        if (column < 3) return QString();
        // The last table row already holds the closing balance and the running sums, so nothing is
        // added up here.
        return mCurrencySymbol +
               formatNumber(mSchedule.table.at(mTableRows, kTableColumn[column]), kAmountPattern);
    }
    const std::vector<int>& listed = mSchedule.listedYears;
    const bool prePaysListed = mPlan.additionalCount() > 0 && !listed.empty();
    // The renewals follow the additional payments, or take their place.
    const int renewalsAt = prePaysListed ? 7 + static_cast<int>(listed.size()) : 4;
    if (below >= renewalsAt) return renewalText(below - renewalsAt, column);
    if (!prePaysListed) return QString();
    if (below == 4) {
        static const QString kTitles[] = {QStringLiteral("Additional "),
                                          QStringLiteral("Payments  "),
                                          QStringLiteral("Applied  ")};
        return column < 3 ? kTitles[column] : QString();
    }
    // Distance 5 gives -1 and so a blank row between titles and entries.
    const int entry = below - 6;
    if (entry < 0 || entry >= static_cast<int>(listed.size())) return QString();
    // The listed value is a row index into the additional payments table; the year displayed is
    // read from that row's Year column.
    const int year = listed[static_cast<size_t>(entry)];
    if (column == 0) {
        return QStringLiteral("Year  ") +
               rightAlign(formatNumber(mPlan.additionalPayments().at(year, PrePayColumn::Year),
                                       QStringLiteral("###")),
                          3);
    }
    if (column == 2)
        return formatNumber(mPlan.additionalPayments().at(year, PrePayColumn::Amount),
                            QStringLiteral("###,,###.00"));
    return QString();
}

QString ScheduleGridTexts::renewalText(int below, int column) const {
    const std::vector<RenewalPeriod>& periods = mSchedule.renewalPeriods;
    // This listing fills the first three columns. The check also keeps the index into kTitles
    // within its three entries.
    if (periods.empty() || column > 2) return QString();
    if (below == 0) {
        static const QString kTitles[] = {QStringLiteral("Renewals "), QStringLiteral("New Rate  "),
                                          QStringLiteral("New Payment  ")};
        return kTitles[column];
    }
    // Distance 0 holds the titles, 1 is blank and 2 shows the first renewal; rows past the last
    // one stay blank.
    const int entry = below - 2;
    if (entry < 0 || entry >= static_cast<int>(periods.size())) return QString();
    const RenewalPeriod& period = periods[static_cast<size_t>(entry)];
    switch (column) {
        case 0:
            return QStringLiteral("Year  ") +
                   rightAlign(
                       formatNumber(static_cast<long long>(period.year), QStringLiteral("###")), 3);
        case 1:
            return formatNumber(period.ratePercent, QStringLiteral("###.000")) + u'%';
        default:
            return formatNumber(period.payment, QStringLiteral("###,,###.00"));
    }
}
