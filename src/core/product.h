#pragma once

#include <QString>

// The product title at the head of every window caption.
inline QString ProductTitle() { return QStringLiteral("Экзаменатор"); }
