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

int scheduleGridRows(int gridRows, int prePayCount) {
    const int extra = prePayCount > 0 ? prePayCount + 4 : 0;
    return std::max(23, gridRows + 4 + extra);
}

ScheduleGridTexts::ScheduleGridTexts(const SharedState& state, const MortgageState& mortgage)
    : mState(state),
      mMortgage(mortgage),
      mTableRows(mortgage.LastRow),
      mRowCount(scheduleGridRows(mortgage.LastRow, mortgage.PrePayCount)),
      mDateFormat(shortDateFormat(mLocale)) {}

QString ScheduleGridTexts::heading(int column) const {
    if (column == 0) return firstColumnHeading(mState.SubMode, mMortgage.ShowDates);
    return column < kColumns ? scheduleHeadings().at(column - 1) : QString();
}

QString ScheduleGridTexts::tableText(int row, int column) const {
    using C = ScheduleColumn;
    const MoneyTable& table = mState.ResultTable;
    if (column > 0) return formatNumber(table.at(row, kTableColumn[column]), kAmountPattern);
    if (mMortgage.ShowDates == 1)
        return mLocale.toString(cellToDate(table.at(row, C::Date)), mDateFormat);
    const QString number =
        RightAlign(formatNumber(table.at(row, C::Payment), QStringLiteral("####")), 4);
    if (mState.SubMode != 2) return number;
    return number + RightAlign(formatNumber(table.at(row, C::Year), QStringLiteral("###")), 8);
}

QString ScheduleGridTexts::text(int row, int column) const {
    // Nothing once the tables are released or smaller than the schedule.
    if (row < 1 || column < 0 || column >= kColumns || mTableRows < 1 ||
        mTableRows >= mState.ResultTable.rows() || mMortgage.PrePayTable.rows() <= kScheduleYears) {
        return QString();
    }
    if (row <= mTableRows) return tableText(row, column);
    const int below = row - mTableRows;
    if (below == 2) {
        if (column == 0) return QStringLiteral("Total:");
        if (column < 3) return QString();
        return mState.settings.currencySymbol +
               formatNumber(mState.ResultTable.at(mTableRows, kTableColumn[column]),
                            kAmountPattern);
    }
    const std::vector<int>& listed = mMortgage.ListedYears;
    if (mMortgage.PrePayCount <= 0 || listed.empty()) return QString();
    if (below == 4) {
        static const QString kTitles[] = {QStringLiteral("Additional "),
                                          QStringLiteral("Payments  "),
                                          QStringLiteral("Applied  ")};
        return column < 3 ? kTitles[column] : QString();
    }
    const int entry = below - 6;
    if (entry < 0 || entry >= static_cast<int>(listed.size())) return QString();
    const int year = listed[static_cast<size_t>(entry)];
    if (column == 0) {
        return QStringLiteral("Year  ") +
               RightAlign(formatNumber(mMortgage.PrePayTable.at(year, PrePayColumn::Year),
                                       QStringLiteral("###")),
                          3);
    }
    if (column == 2)
        return formatNumber(mMortgage.PrePayTable.at(year, PrePayColumn::Amount),
                            QStringLiteral("###,,###.00"));
    return QString();
}
