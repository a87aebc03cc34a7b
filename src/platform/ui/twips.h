#pragma once

#include <QtGlobal>

#include <cmath>

namespace platform::ui {

// Positions and sizes are kept in twips (1/1440 inch); one logical pixel is 15 twips.
inline constexpr double TwipsPerPixel = 15.0;

inline int toPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }
inline double toTwips(double pixels) { return pixels * TwipsPerPixel; }

}  // namespace platform::ui
