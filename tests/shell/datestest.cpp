/*
 * Checks how dates are written and read: the short form of a locale, typed dates, month and day
 * steps, and the form kept in files. The reference day is passed in as an argument, so two-digit
 * years give the same result whenever the tests run. Text that is no date is expected to give a
 * null QDate.
 */
#include <gtest/gtest.h>

#include "dates.h"
#include "localescope.h"

TEST(Dates, ShortFormAlwaysHasFourDigitYears) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(formatShortDate(QDate(2031, 1, 5), us), QStringLiteral("1/5/2031"));
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(formatShortDate(QDate(2031, 1, 5), de), QStringLiteral("05.01.2031"));
}

TEST(Dates, ParsesShortFormsAndIso) {
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Decides the century of two-digit years: seen from 2026, "75" is 49 years ahead and becomes
    // 2075, while "76" would be 50 years ahead and becomes 1976.
    const QDate today(2026, 12, 22);
    struct Case {
        const char* text;
        QDate expected;
    } const cases[] = {
        {"1/5/2031", QDate(2031, 1, 5)},
        {"1/5/31", QDate(2031, 1, 5)},
        {"1/5/80", QDate(1980, 1, 5)},
        {"12/31/75", QDate(2075, 12, 31)},
        {"12/31/76", QDate(1976, 12, 31)},
        {"2031-01-05", QDate(2031, 1, 5)},
        {" 2/29/2028 ", QDate(2028, 2, 29)},
        {"2/30/2028", QDate()},
        {"hello", QDate()},
        {"", QDate()},
        {"13/1/2030", QDate()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseShortDate(QString::fromLatin1(c.text), us, today), c.expected) << c.text;
    }
}

TEST(Dates, MonthsKeepTheDayOrTakeTheLast) {
    const QDate jan31(2027, 1, 31);
    EXPECT_EQ(addMonthsKeepingDay(jan31, 1), QDate(2027, 2, 28));
    // Counting both months from 31 January gives 31 March; going one month at a time would pass
    // through 28 February and stay on the 28th.
    EXPECT_EQ(addMonthsKeepingDay(jan31, 2), QDate(2027, 3, 31));
    EXPECT_EQ(addMonthsKeepingDay(QDate(2028, 1, 31), 1), QDate(2028, 2, 29));
    EXPECT_EQ(addCalendarDays(QDate(2027, 12, 25), 14), QDate(2028, 1, 8));
}

// Files hold M/d/yyyy whatever the locale, and read it before any other form.
TEST(Dates, FileDatesHaveOneFormInEveryLocale) {
    const QLocale gb(QLocale::English, QLocale::UnitedKingdom);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    for (const QLocale& locale : {gb, us, de, QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        // formatFileDate takes no locale argument, so the surrounding locale is changed to show
        // that it has no influence.
        const LocaleScope scope(locale);
        EXPECT_EQ(formatFileDate(QDate(2027, 3, 5)), QStringLiteral("3/5/2027"));
        EXPECT_EQ(formatFileDate(QDate(2030, 12, 31)), QStringLiteral("12/31/2030"));
        EXPECT_EQ(formatFileDate(QDate(812, 1, 9)), QStringLiteral("1/9/0812"));
        EXPECT_EQ(parseFileDate(formatFileDate(QDate(2027, 3, 5)), locale), QDate(2027, 3, 5));
    }
    // The order of the attempts shows in the results: "05/03/2027" is 3 May even for the British
    // locale, while "13/03/2027" fails as month 13 and only then is read day first there. The US
    // locale has no such form, so it gives a null date.
    const struct {
        const char* text;
        QLocale locale;
        QDate expected;
    } cases[] = {
        // M/d/yyyy comes first, even where the locale puts the day first.
        {"05/03/2027", gb, {2027, 5, 3}},
        {"3/5/2027", de, {2027, 3, 5}},
        // yyyy-mm-dd, then the locale's short form of earlier saves, two-digit years too.
        {"2027-03-05", gb, {2027, 3, 5}},
        {"13/03/2027", gb, {2027, 3, 13}},
        {"05.03.2027", de, {2027, 3, 5}},
        {"1/5/26", us, {2026, 1, 5}},
        {"5 Mar 2027", QLocale::c(), {2027, 3, 5}},
        // day.month.year with four digits whatever the locale.
        {"05.03.2027", us, {2027, 3, 5}},
        {"13/03/2027", us, {}},
        {"", gb, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseFileDate(QString::fromLatin1(c.text), c.locale), c.expected)
            << c.text << " " << c.locale.name().toStdString();
    }
}
