/*
 * Pins the Russian locale before the first test of the executable runs.
 */
#include "support/testenvironment.h"

#include "platform/text/conversions.h"

#include <QLocale>

void TestEnvironment::SetUp() {
    platform::text::Conversions::setLocale(QLocale(QLocale::Russian, QLocale::Russia));
}
