#include <gtest/gtest.h>

#include <QLocale>

#include "dates.h"
#include "localescope.h"
#include "mortgagestate.h"
#include "schedulegridtexts.h"
#include "sharedstate.h"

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
        LocaleScope scope(locale);
        SharedState state;
        MortgageState mortgage;
        sizeMortgageTables(state, mortgage);
        state.SubMode = 2;
        mortgage.ShowDates = 1;
        mortgage.LastRow = 3;
        for (int row = 1; row <= 3; ++row)
            state.ResultTable.at(row, 7) = dateToCell(dates[row - 1]);
        const ScheduleGridTexts texts(state, mortgage);
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(texts.text(row, 0), formatShortDate(dates[row - 1]))
                << locale.name().toStdString() << " row " << row;
        }
    }
}

}  // namespace
