#pragma once

#include <QStringList>

#include <gtest/gtest.h>

// The conversation of a row with damaged data: no message when nothing is to be said,
// otherwise exactly one, holding every part (the file's name, what the fault is).
testing::AssertionResult toldOnce(const QStringList& messages, const QStringList& parts);
