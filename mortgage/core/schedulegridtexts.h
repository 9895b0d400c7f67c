#pragma once

#include <QLocale>
#include <QString>

#include "mortgageplan.h"

// Rows of the schedule grid, the heading row included: GridRows + 4, plus PrePayCount + 4
// when additional payments were made, plus the renewals reached + 4 when there are any,
// never fewer than 23.
int scheduleGridRows(int gridRows, int prePayCount, int renewalCount = 0);

// The texts of the schedule grid after a calculation: the table rows, two rows below them
// the "Total:" row and, with additional payments, their listing further down, then the
// renewals with their rates and payments. Reads the
// plan's schedule when a cell is asked for, in any order; the window's grid asks only for
// the cells it shows.
class ScheduleGridTexts {
public:
    static constexpr int kColumns = 6;

    // The texts of `schedule`, calculated from `plan` (the plan's own by default).
    ScheduleGridTexts(const MortgagePlan& plan, QString currencySymbol);
    ScheduleGridTexts(const MortgagePlan& plan, const ScheduleResult& schedule,
                      QString currencySymbol);

    int rowCount() const { return mRowCount; }
    QString heading(int column) const;
    // The text of a body cell (grid row 1 and down); "" for a blank cell.
    QString text(int row, int column) const;

private:
    QString tableText(int row, int column) const;
    // The renewals' listing, `below` rows under the last table row.
    QString renewalText(int below, int column) const;

    const MortgagePlan& mPlan;
    const ScheduleResult& mSchedule;
    QString mCurrencySymbol;
    int mTableRows;
    int mRowCount;
    QLocale mLocale;
    QString mDateFormat;  // the short date form, found once
};
