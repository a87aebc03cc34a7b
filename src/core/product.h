#pragma once

#include "platform/files/programfolder.h"

#include <QString>

// The product title at the head of every window caption.
inline QString ProductTitle() { return QStringLiteral("Экзаменатор"); }

// The program's icon, installed with it, which every window and viewer carries.
inline QString ProgramIconPath() {
    return platform::files::ProgramFolder::path() + QStringLiteral("\\Zero\\examiner.png");
}
