#pragma once

#include "platform/text/conversions.h"

#include <QLocale>

// Pins another locale for one test and restores the previous one.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale) : previous_(platform::text::Conversions::locale()) {
        platform::text::Conversions::setLocale(locale);
    }
    ~LocaleGuard() { platform::text::Conversions::setLocale(previous_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale previous_;
};
