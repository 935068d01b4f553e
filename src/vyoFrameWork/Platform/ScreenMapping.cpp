#include "Platform/ScreenMapping.h"
#include <cmath>
#include <climits>

bool IsWideDisplay(f64 fWidth, f64 fHeight)
{
    f64 fLong = fWidth > fHeight ? fWidth : fHeight;
    f64 fShort = fWidth > fHeight ? fHeight : fWidth;
    if (!(fShort > 0.0))
        return false;
    return fLong / fShort >= (f64)1.7f;
}

namespace {

// A huge view or pan could leave the int range; such a point is refused
// rather than converted with undefined behaviour.
bool TruncateToInt(f64 v, i32& out)
{
    if (!std::isfinite(v) || v >= (f64)INT_MAX || v <= (f64)INT_MIN)
        return false;
    out = (i32)v;
    return true;
}

} // namespace

bool ConvertTouchToGame(const vyoTouchView& view, f64 fX, f64 fY, vyoPoint& out)
{
    if (!(view.fZoom > 0.0f))
        return false;
    f64 fW = std::trunc(view.fFrameWidth * view.fZoom);
    f64 fH = std::trunc(view.fFrameHeight * view.fZoom);
    // A portrait frame means the picture is turned, so the sides trade places.
    f64 fAcross = view.bFlipXY ? fW : fH;
    f64 fDown = view.bFlipXY ? fH : fW;
    if (!(fAcross >= 1.0) || !(fDown >= 1.0))
        return false;
    f32 fPanX = (f32)view.iPanX / view.fZoom;
    f32 fPanY = (f32)view.iPanY / view.fZoom;
    vyoPoint p;
    if (!TruncateToInt(fX * view.iGameWidth / fAcross + fPanX, p.x)
        || !TruncateToInt(fY * view.iGameHeight / fDown + fPanY, p.y))
        return false;
    out = p;
    return true;
}
