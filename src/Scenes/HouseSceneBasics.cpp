/*
 * Passes camera, villager, floating effect and bubble work on to the classes that do it, and turns
 * touches into camera drags. The drag is its one piece of state: a press stores a point, and each
 * move or release hands that point and the new one to HouseLink.
 */
#include "Scenes/HouseSceneBasics.h"
#include "Game/HouseLink.h"
#include "Villagers/Bubbles.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoEventHandler.h"
#include "graphics/vyoGraphics.h"

namespace {
struct Drag {
    bool bDragging = false;
    vyoPoint ptLast;
};
Drag s_drag;
} // namespace

void HouseSceneBasics::UpdateCamera() { HouseLink::UpdateCamera(); }

bool HouseSceneBasics::DragCamera(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down:
        s_drag.bDragging = true;
        break;
    case eMouse_Move:
        // Without a press taken here first, ptLast is not the start of any drag, so the move is
        // left to others.
        if (!s_drag.bDragging)
            return false;
        HouseLink::DragCamera(s_drag.ptLast, pt);
        break;
    case eMouse_Up:
        if (!s_drag.bDragging)
            return false;
        // A release may stand in for the last move of the drag.
        HouseLink::DragCamera(s_drag.ptLast, pt);
        s_drag.bDragging = false;
        break;
    default:
        return false;
    }
    // A press gets here too and so gives the first move its starting point.
    s_drag.ptLast = pt;
    return true;
}

void HouseSceneBasics::UpdateHousehold() { CVillagerManager::UpdateAll(); }
void HouseSceneBasics::QueueHousehold() { CVillagerManager::QueueDraw(); }

void HouseSceneBasics::UpdateEffects()
{
    CFloatingAnim::Update();
    CBubbles::Update();
}

void HouseSceneBasics::QueueEffects() { CFloatingAnim::QueueDraw(); }

void HouseSceneBasics::DrawEffects(vyoGraphics&)
{
    // Effects and bubbles float over the villagers.
    CFloatingAnim::DrawDirect();
    CBubbles::Draw();
}
