#include "dates.h"

#include <QRegularExpression>

namespace {

QString twoDigitYearFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yy"));
    return format;
}

}  // namespace

QString shortDateFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return format;
}

QString formatShortDate(const QDate& date, const QLocale& locale) {
    return locale.toString(date, shortDateFormat(locale));
}

QDate parseShortDate(const QString& text, const QLocale& locale, const QDate& today) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return {};
    QDate date = QDate::fromString(t, Qt::ISODate);
    if (date.isValid() && QRegularExpression(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$")).match(t).hasMatch()) {
        return date;
    }
    date = locale.toDate(t, shortDateFormat(locale));
    if (date.isValid()) {
        // A year written with fewer than four digits is not a four-digit year.
        const QString yearDigits = QString::number(date.year());
        if (t.contains(yearDigits.rightJustified(4, u'0'))) return date;
    }
    date = locale.toDate(t, twoDigitYearFormat(locale));
    if (!date.isValid()) return {};
    // Qt reads "yy" as 19yy; move it into the fifty years around today.
    int year = 1900 + date.year() % 100;
    while (year < today.year() - 50) year += 100;
    while (year > today.year() + 49) year -= 100;
    return QDate(year, date.month(), date.day());
}

QDate addMonthsKeepingDay(const QDate& date, int months) { return date.addMonths(months); }

QDate addCalendarDays(const QDate& date, int days) { return date.addDays(days); }
