/*
 * Gives the developer editors a ready camera, a way from screen points to world points and white
 * text. Text and Title draw nothing without a graphics instance and pass a null font when there is
 * no text manager.
 */
#include "House/EditorCommon.h"
#include "House/Camera.h"
#include "Utils/TextManager.h"
#include "graphics/vyoGraphics.h"

namespace {
constexpr vyoColor c_white = vyoMakeColor(255, 255, 255, 255);
constexpr i32 c_iTitleX = 400;
constexpr i32 c_iTitleY = 32;

vyoFont* FirstFont()
{
    CTextManager* pText = CTextManager::Instance();
    return pText ? pText->GetFont(0) : nullptr;
}
} // namespace

// A camera that is already initialised is left as it stands.
void EditorCommon::EnsureCamera()
{
    if (!Camera.IsInitialised())
        Camera.Init(true);
}

// With the camera origin at (300, 200), the screen point (10, 20) becomes the world point (310,
// 220).
vyoPoint EditorCommon::ToWorld(vyoPoint ptScreen)
{
    const vyoPoint origin = Camera.GetOrigin();
    return vyoPoint(ptScreen.x + origin.x, ptScreen.y + origin.y);
}

bool EditorCommon::InView(vyoPoint pt)
{
    // The view runs from its offset to its far corner.
    return pt.x >= ViewOffset.x && pt.x < ViewSize.x && pt.y >= ViewOffset.y && pt.y < ViewSize.y;
}

void EditorCommon::Text(const char* szText, i32 x, i32 y)
{
    if (vyoGraphics* g = vyoGraphics::Instance())
        g->DrawText(szText, x, y, c_white, FirstFont());
}

void EditorCommon::Title(const char* szText)
{
    if (vyoGraphics* g = vyoGraphics::Instance())
        g->DrawTextCentered(szText, c_iTitleX, c_iTitleY, c_white, FirstFont());
}
