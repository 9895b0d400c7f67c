#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The locale's short date form, always with a four-digit year ("M/d/yyyy" in en_US).
QString shortDateFormat(const QLocale& locale = QLocale());
QString formatShortDate(const QDate& date, const QLocale& locale = QLocale());
// Reads the locale's short form with a two- or four-digit year (a two-digit year is
// taken within fifty years of `today`, today's date when invalid) or yyyy-mm-dd; an
// invalid date when neither fits or the year is outside 1 to 9999.
QDate parseShortDate(const QString& text, const QLocale& locale = QLocale(),
                     const QDate& today = QDate());
// A date as a data file holds it whatever the locale: M/d/yyyy ("1/15/2027"), so that a
// file means the same date wherever it is opened.
QString formatFileDate(const QDate& date);
// Reads a data file's date: M/d/yyyy first, then yyyy-mm-dd, then the locale's short form
// as parseShortDate reads it (files saved in that form by earlier versions), then
// day.month.year with a four-digit year; the first that gives a date. Invalid when none
// does.
QDate parseFileDate(const QString& text, const QLocale& locale = QLocale());
// Months added keeping the day of the month (the last day of a shorter month).
QDate addMonthsKeepingDay(const QDate& date, int months);
QDate addCalendarDays(const QDate& date, int days);
