#pragma once

namespace platform {

// Positions and sizes are given in twips, 15 to a pixel at 96 dots per inch.
inline constexpr int kTwipsPerPixel = 15;

constexpr int toPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int toTwips(int pixels) { return pixels * kTwipsPerPixel; }

// A control's place within its window's client area, in twips.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace platform
