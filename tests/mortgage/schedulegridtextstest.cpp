/*
 * Checks the cell texts that ScheduleGridTexts makes from a schedule: dates under six locales, and
 * the renewal listing below the table with and without an additional payment.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include "dates.h"
#include "localescope.h"
#include "mortgagebasics.h"
#include "mortgagefixture.h"
#include "numberformat.h"
#include "schedulegridtexts.h"

namespace {

TEST(ScheduleGridTexts, DatesReadAsTheLocaleWritesThem) {
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::English, QLocale::UnitedKingdom),
    };
    const QDate dates[] = {QDate(2027, 1, 31), QDate(2027, 12, 5), QDate(2099, 7, 14)};
    for (const QLocale& locale : locales) {
        // The locale has to be in place before the texts and the expected dates are made, as both
        // are compared under it.
        LocaleScope scope(locale);
        MortgagePlan plan;
        plan.setTableMode(TableMode::EveryPayment);
        plan.setShowDates(true);
        ScheduleResult schedule;
        // Payments start at row 1, hence the extra row, and eight columns are needed to reach the
        // dates in column 7.
        schedule.table = MoneyTable(kScheduleRows + 1, 8);
        schedule.lastRow = 3;
        for (int row = 1; row <= 3; ++row) schedule.table.at(row, 7) = dateToCell(dates[row - 1]);
        const ScheduleGridTexts texts(plan, schedule, u"$"_qs);
        for (int row = 1; row <= 3; ++row) {
            // The date stored in column 7 of the schedule is shown in column 0 of the grid.
            EXPECT_EQ(texts.text(row, 0), formatShortDate(dates[row - 1]))
                << locale.name().toStdString() << " row " << row;
        }
    }
}

}  // namespace

namespace {

// The renewals follow the listing of the additional payments, or stand in its place.
TEST(ScheduleGridTexts, RenewalsAreListedUnderTheTable) {
    for (const bool prePays : {false, true}) {
        SCOPED_TRACE(prePays);
        MortgageFixture f;
        f.setEveryPayment(false);
        if (prePays) f.setExtra(2, "10000");
        f.plan.setRenewals({{6, Money::fromDouble(6.5)}});
        ASSERT_TRUE(f.calculate());
        const ScheduleGridTexts texts(f.plan, u"$"_qs);
        const int last = f.result().lastRow;
        // The listing of the one additional payment pushes the renewal titles down by four rows:
        // after a last row of 25 they stand in row 29 without it and in row 33 with it.
        const int titles = last + (prePays ? 8 : 4);
        EXPECT_EQ(texts.rowCount(), std::max(23, last + 4 + (prePays ? 5 : 0) + 5));
        EXPECT_EQ(texts.text(titles, 0), u"Renewals "_qs);
        EXPECT_EQ(texts.text(titles, 2), u"New Payment  "_qs);
        EXPECT_EQ(texts.text(titles + 2, 0), u"Year    6"_qs);
        EXPECT_EQ(texts.text(titles + 2, 1), u"6.500%"_qs);
        // 702.84 is worked out by hand (the renewal tests); the extra payment lowers it.
        if (!prePays) EXPECT_EQ(texts.text(titles + 2, 2), u"702.84"_qs);
        EXPECT_EQ(texts.text(titles + 2, 2),
                  formatNumber(f.result().renewalPeriods[0].payment, u"###,,###.00"_qs));
        EXPECT_TRUE(texts.text(titles + 3, 0).isEmpty());
        // The additional payment's own line comes two rows above the renewal titles.
        if (prePays) EXPECT_EQ(texts.text(last + 6, 0), u"Year    2"_qs);
    }
}

}  // namespace
