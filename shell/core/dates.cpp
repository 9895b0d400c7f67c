/*
 * Converts dates to and from text in two forms: the locale's short form for the user and a fixed
 * month-first form for data files. Reading tries one form after another and takes the first that
 * gives a valid date, so the order of the attempts decides what an ambiguous text means.
 */
#include "dates.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& yearField() {
    static const QRegularExpression pattern(QStringLiteral("y+"));
    return pattern;
}

// The whole run of y is replaced, so a locale format with yyyy or yy ends up with yy.
QString twoDigitYearFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(yearField(), QStringLiteral("yy"));
    return format;
}

// Only years the short form shows with four digits.
QDate withinFourDigitYears(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999 ? date : QDate();
}

// The date of the day, month and year captures of `match`.
QDate fromCaptures(const QRegularExpressionMatch& match, int day, int month, int year) {
    if (!match.hasMatch()) return {};
    return withinFourDigitYears(QDate(match.captured(year).toInt(), match.captured(month).toInt(),
                                      match.captured(day).toInt()));
}

QDate readShortDate(const QString& t, const QLocale& locale, const QDate& today) {
    if (t.isEmpty()) return {};
    QDate date = QDate::fromString(t, Qt::ISODate);
    // The pattern holds the text to exactly ten characters, whatever else Qt's ISO reading would
    // take.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (date.isValid() && iso.match(t).hasMatch()) {
        return date;
    }
    date = locale.toDate(t, shortDateFormat(locale));
    if (date.isValid()) {
        // A year written with fewer than four digits is not a four-digit year.
        const QString yearDigits = QString::number(date.year());
        // If 1/15/27 were read as the year 27, the text would lack "0027", and the two-digit
        // reading below gets its turn.
        if (t.contains(yearDigits.rightJustified(4, u'0'))) return date;
    }
    date = locale.toDate(t, twoDigitYearFormat(locale));
    if (!date.isValid()) return {};
    // Qt reads "yy" as 19yy; move it into the fifty years around today.
    const QDate now = today.isValid() ? today : QDate::currentDate();
    // With today in 2027 the range is 1977 to 2076: 30 starts as 1930 and moves to 2030, while 80
    // stays 1980.
    int year = 1900 + date.year() % 100;
    while (year < now.year() - 50) year += 100;
    while (year > now.year() + 49) year -= 100;
    return QDate(year, date.month(), date.day());
}

}  // namespace

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(yearField(), QStringLiteral("yyyy"));
    return format;
}

QString formatShortDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

QDate parseShortDate(const QString& text, const QLocale& locale, const QDate& today) {
    return withinFourDigitYears(readShortDate(text.trimmed(), locale, today));
}

QString formatFileDate(const QDate& date) {
    // The year is padded to four digits because the reader's month-first pattern requires four.
    return QStringLiteral("%1/%2/%3")
        .arg(date.month())
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QDate parseFileDate(const QString& text, const QLocale& locale) {
    static const QRegularExpression monthFirst(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const QString t = text.trimmed();
    // 03/04/2030 is March 4 even where the locale puts the day first. 13/01/2030 has no month 13,
    // so it gives an invalid date and falls through to the locale's form.
    const QDate fileForm = fromCaptures(monthFirst.match(t), 2, 1, 3);
    if (fileForm.isValid()) return fileForm;
    // yyyy-mm-dd, or a short form such as 13/01/2030 that is no M/d/yyyy date.
    const QDate shortForm = parseShortDate(t, locale);
    if (shortForm.isValid()) return shortForm;
    return fromCaptures(dayFirst.match(t), 1, 2, 3);
}

// Steps do not add up at month ends: January 31 plus two months is March 31, but one month added
// twice goes through the end of February and gives March 28 or 29. Count from the first date to
// keep its day.
QDate addMonthsKeepingDay(const QDate& date, int months) { return date.addMonths(months); }

QDate addCalendarDays(const QDate& date, int days) { return date.addDays(days); }
