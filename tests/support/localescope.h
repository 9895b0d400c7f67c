#pragma once

#include <QLocale>

// The locale of the test for its lifetime.
class LocaleScope {
public:
    explicit LocaleScope(const QLocale& locale) : mPrevious(QLocale()) {
        QLocale::setDefault(locale);
    }
    ~LocaleScope() { QLocale::setDefault(mPrevious); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    QLocale mPrevious;
};
