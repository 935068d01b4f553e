#pragma once
// How the desktop's screen maps onto the game's logical screen: the
// wide-screen choice of the logical width and the conversion of pointer
// positions in the window into game pixels.
#include "core/vyoTypes.h"

constexpr i32 Screen_c_iNormalWidth = 800;
constexpr i32 Screen_c_iWideWidth = 1066;
constexpr i32 Screen_c_iHeight = 600;

// True when the long side is at least 1.7 times the short side. The ratio is
// taken in double precision and compared against the float 1.7f, so a ratio
// of exactly 1.7 stays narrow.
bool IsWideDisplay(f64 fWidth, f64 fHeight);

// What the conversion needs to know about the view.
struct vyoTouchView {
    f64 fFrameWidth = 0;   // the view's size in points
    f64 fFrameHeight = 0;
    f32 fZoom = 1.0f;      // the renderer's zoom and pan
    i32 iPanX = 0;
    i32 iPanY = 0;
    i32 iGameWidth = Screen_c_iNormalWidth;
    i32 iGameHeight = Screen_c_iHeight;
    bool bFlipXY = true;   // the frame is wider than high
};

// Converts a location in the view (points) into game pixels, truncating
// toward zero. False (and out unchanged) when the view has no usable size.
bool ConvertTouchToGame(const vyoTouchView& view, f64 fX, f64 fY, vyoPoint& out);
