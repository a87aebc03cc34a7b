#pragma once

#include <QString>

// The name box's cleaning of a typed student name: everything before the first letter goes;
// after it only letters, digits, the space and . , ! ( ) @ # stay, each in its own case. The
// letters are the 26 Latin and 33 Cyrillic ones, Ё included. A text without a letter becomes
// empty. Cleaning a clean name changes nothing.
QString CleanStudentName(const QString& typed);
