/*
 * Edits the night's light sources on screen, by dragging them and by single keys. The lights
 * belong to CDaylight; the editor keeps only the index of the hovered one and asks for the light
 * anew at each use. Draw and a press refresh that index from the last pointer position, and the
 * keys and drags then act on it. Edits raise m_bChanged, which brings up the save hint until S
 * hands the lights to CDaylight for saving.
 */
#include "House/LightSourceEditor.h"
#include "House/Camera.h"
#include "House/Daylight.h"
#include "House/EditorCommon.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoImage.h"

CLightSourceEditor LightSourceEditor;

namespace {
// The kinds that are mask sizes; "+" and "-" wrap around them.
constexpr i32 c_iSmallestKind = 3;
constexpr i32 c_iLargestKind = 11;
// What "L" adds.
constexpr i32 c_iNewKind = 7;
constexpr i32 c_iHelpX = 250;

// Stepping up from 11 gives 3 and stepping down from 3 gives 11. A kind that starts outside the
// range lands on one of its ends.
i32 NextKind(i32 iKind, i32 iStep)
{
    const i32 k = iKind + iStep;
    if (k > c_iLargestKind)
        return c_iSmallestKind;
    if (k < c_iSmallestKind)
        return c_iLargestKind;
    return k;
}
} // namespace

i32 CLightSourceEditor::MarkerSize()
{
    // Fetched on first use. The width serves as the size for finding a light, so what can be
    // grabbed goes with the circle drawn; without an image it is 0.
    if (!m_pMarker)
        m_pMarker = CImageManager::Instance()->GetImage(eImage_FocusCircle);
    return m_pMarker ? m_pMarker->GetWidth() : 0;
}

void CLightSourceEditor::SetEnabled(bool bOn)
{
    EditorCommon::EnsureCamera();
    if (bOn) {
        m_fSavedHourOffset = CDaylight::GetHourOffset();
        // Taking the current hour off the offset brings the clock to 0: offset 2 at hour 15
        // becomes -13. The old offset is saved first so that turning the editor off can put it
        // back.
        CDaylight::SetHourOffset(m_fSavedHourOffset - CDaylight::GetHour());
        m_bDragging = false;
    } else {
        CDaylight::SetHourOffset(m_fSavedHourOffset);
        if (m_pMarker)
            CImageManager::Instance()->Release(eImage_FocusCircle, false);
        // Forgetting the released image makes the next MarkerSize fetch it again.
        m_pMarker = nullptr;
    }
}

void CLightSourceEditor::UpdateHover()
{
    if (EditorCommon::InView(m_ptPointer))
        m_iHovered = CDaylight::FindLightSourceAt(EditorCommon::ToWorld(m_ptPointer), MarkerSize());
}

void CLightSourceEditor::Draw()
{
    // The mask goes first so that the marker and the help text lie over it.
    CDaylight::DrawNightMask();
    EditorCommon::Title("Light Source Editor Enabled (F4 to exit)");
    UpdateHover();
    if (const LightSource* pLight = CDaylight::GetLightSource(m_iHovered)) {
        const vyoPoint origin = Camera.GetOrigin();
        CImageManager::Instance()->DrawCentered(eImage_FocusCircle, pLight->x - origin.x, pLight->y - origin.y);
        EditorCommon::Text("Click and Drag to reposition", c_iHelpX, 320);
        EditorCommon::Text("+/-: To change size", c_iHelpX, 340);
        EditorCommon::Text("D: Delete Light Source", c_iHelpX, 360);
    }
    EditorCommon::Text("L: Add Light Source", c_iHelpX, 380);
    if (m_bChanged)
        EditorCommon::Text("S: Save Changes", c_iHelpX, 400);
}

bool CLightSourceEditor::OnKey(i32 iChar)
{
    switch (iChar) {
    case 'D':
    case 'd':
        CDaylight::RemoveLightSource(m_iHovered);
        m_bChanged = true;
        return true;
    case 'L':
    case 'l':
        // A new light is placed at the pointer, so outside the view none is added, though the key
        // still counts as handled.
        if (EditorCommon::InView(m_ptPointer)) {
            CDaylight::AddLightSource(c_iNewKind, EditorCommon::ToWorld(m_ptPointer));
            m_bChanged = true;
        }
        return true;
    case 'S':
    case 's':
        CDaylight::SaveLightSources();
        m_bChanged = false;
        return true;
    case '+':
    case '-':
        if (LightSource* pLight = CDaylight::GetLightSource(m_iHovered)) {
            pLight->kind = NextKind(pLight->kind, iChar == '+' ? 1 : -1);
            // The image goes with the kind, so it is loaded again after each change of size.
            CDaylight::LoadLightSourceImage(m_iHovered);
            m_bChanged = true;
        }
        return true;
    default:
        return false;
    }
}

// The pointer is known only from the touches an editor is given, so a
// press also finds the light under it.
bool CLightSourceEditor::OnMouseDown(vyoPoint ptScreen)
{
    m_ptPointer = ptScreen;
    UpdateHover();
    // A press on no light is reported as not handled and starts no drag.
    if (m_iHovered < 0)
        return false;
    m_bDragging = true;
    return true;
}

bool CLightSourceEditor::OnMouseUp(vyoPoint ptScreen)
{
    m_ptPointer = ptScreen;
    // Read before it is cleared, so that only a release that ends a drag counts as handled.
    const bool bWasDragging = m_bDragging;
    m_bDragging = false;
    return bWasDragging;
}

bool CLightSourceEditor::OnMouseDrag(vyoPoint ptScreen)
{
    m_ptPointer = ptScreen;
    LightSource* pLight = CDaylight::GetLightSource(m_iHovered);
    if (!m_bDragging || !pLight)
        return false;
    const vyoPoint ptWorld = EditorCommon::ToWorld(ptScreen);
    // The light's point moves right to the pointer; a grab off its centre is not kept as an
    // offset.
    pLight->x = ptWorld.x;
    pLight->y = ptWorld.y;
    // The world point was worked out before this scroll, so the light is placed by the view in
    // which the pointer was seen.
    Camera.EdgeScroll(ptWorld);
    m_bChanged = true;
    return true;
}
