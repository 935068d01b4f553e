/*
 * Lets a developer pick a waypoint with the w key or a click, drag it over the map and save the
 * table. The key and mouse handlers share m_iSelected, and Draw shows the name that belongs to it.
 * A drag changes Waypoints at once, but only the S key writes the points to disk.
 */
#include "House/WaypointEditor.h"
#include "House/Camera.h"
#include "House/EditorCommon.h"
#include "House/Waypoints.h"
#include "core/vyoString.h"
#include "graphics/vyoGraphics.h"

CWaypointEditor WaypointEditor;

namespace {
constexpr const char* c_aszNames[WaypointEditor_c_iNumNames] = {"Village Center", "Test 1", "Test 2", "Test 3",
                                                                 "Rain Lift"};
constexpr vyoColor c_black = vyoMakeColor(0, 0, 0, 255);
constexpr i32 c_iCrossHalf = 8;
constexpr i32 c_iViewHeight = 562;
} // namespace

const char* CWaypointEditor::GetName(i32 iWaypoint)
{
    return iWaypoint >= 0 && iWaypoint < WaypointEditor_c_iNumNames ? c_aszNames[iWaypoint] : "";
}

// The editor has no marker image of its own, so only the crosses show.
void CWaypointEditor::Draw()
{
    vyoGraphics* g = vyoGraphics::Instance();
    const vyoPoint origin = Camera.GetOrigin();
    for (i32 i = 0; g && i < Waypoints_c_iCount; ++i) {
        const vyoPoint pt = Waypoints.Get(i);
        const i32 x = pt.x - origin.x, y = pt.y - origin.y;
        g->DrawLine(x - c_iCrossHalf, y, x + c_iCrossHalf, y, c_black, 1.0f, 1.0f);
        g->DrawLine(x, y - c_iCrossHalf, x, y + c_iCrossHalf, c_black, 1.0f, 1.0f);
    }
    EditorCommon::Title("Waypoint Editor Enabled");
    EditorCommon::Text("S: Save Changes", 250, 416);
    if (m_iSelected >= 0) {
        char szLine[64];
        StrFormat(szLine, sizeof szLine, "W:aypoint: %s", GetName(m_iSelected));
        EditorCommon::Text(szLine, 550, 416);
    }
}

bool CWaypointEditor::OnKey(i32 iChar)
{
    EditorCommon::EnsureCamera();
    if (iChar == 'S' || iChar == 's') {
        Waypoints.Save();
        return true;
    }
    if (iChar != 'w')
        return false;
    // From -1, nothing selected, the first press gives waypoint 0; after the last one it wraps to
    // 0 again.
    m_iSelected = (m_iSelected + 1) % Waypoints_c_iCount;
    const vyoPoint pt = Waypoints.Get(m_iSelected);
    // Aims for the middle of the view right of a 64 pixel strip: with a view 800 wide, a waypoint
    // at x 1024 gives 1024 - 64 - 368 = 592, which leaves it at screen x 432.
    Camera.MoveToward(vyoPoint(pt.x - 64 - (ViewSize.x - 64) / 2, pt.y - c_iViewHeight / 2));
    return true;
}

bool CWaypointEditor::OnMouseDown(vyoPoint ptScreen)
{
    EditorCommon::EnsureCamera();
    const i32 iHit = Waypoints.HitTest(EditorCommon::ToWorld(ptScreen));
    if (iHit < 0)
        return false;
    m_iSelected = iHit;
    return true;
}

bool CWaypointEditor::OnMouseUp(vyoPoint)
{
    // Any release drops the selection, including one made with the w key.
    m_iSelected = -1;
    return false;
}

bool CWaypointEditor::OnMouseDrag(vyoPoint ptScreen)
{
    if (m_iSelected < 0)
        return false;
    const vyoPoint ptWorld = EditorCommon::ToWorld(ptScreen);
    Waypoints.Set(m_iSelected, ptWorld);
    Camera.EdgeScroll(ptWorld);
    return true;
}
