// The search that tells a way blocked by furniture from one the house
// itself closes, and where the furniture stands in the way.
#include "House/PathFinder.h"
#include "House/WalkPath.h"
#include "Inventory/FurnitureManager.h"
#include "Villagers/Villager.h"

namespace {

// The way as it would be without furniture. It is kept apart from the
// villager's own path, which must never lead through a piece.
CWalkPath g_sFurnitureFreePath;

} // namespace

bool CVillager::FindPathOrBlocker(vyoPoint ptTarget, vyoPoint& ptBlocker)
{
    const vyoPoint ptFeet = FeetPos();
    if (m_sPath.FindPath(ptFeet, ptTarget, true))
        return true;
    CFurnitureManager::RemoveAllFromMap();
    const bool bWithoutFurniture = g_sFurnitureFreePath.FindPath(ptFeet, ptTarget, true);
    // Back on the map whatever the search found: a house left without its
    // furniture would let every walker through it.
    CFurnitureManager::RestampAll();
    ptBlocker = vyoPoint(-1, -1);
    if (!bWithoutFurniture)
        return false;
    // The blocking spot is where a walk along that way must stop: its last
    // point that can be reached from the feet with the furniture standing.
    // A piece may stand on the way, or two pieces touching corner to corner
    // may close it without covering any of its points; reachability sees
    // both.
    CPathFinder::FloodFrom(ptFeet, true);
    ptBlocker = ptFeet;
    for (i32 i = 0; i < g_sFurnitureFreePath.GetCount(); ++i) {
        const vyoPoint pt = g_sFurnitureFreePath.GetPoint(i);
        if (!CPathFinder::IsReached(pt))
            break;
        ptBlocker = pt;
    }
    return false;
}
