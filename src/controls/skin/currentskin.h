#pragma once

#include <QString>

// The skin the controls draw in: its folder name under Face, empty for the plain look. The
// module state's SkinName is this one value.
QString& CurrentSkinName();
