#include "Scenes/HouseSceneDecor.h"
#include "Game/GameScreens.h"
#include "Game/HouseLink.h"
#include "House/Camera.h"
#include "Scenes/HouseSceneDrops.h"
#include "Utils/StringIds.h"
#include "Game/theGameState.h"
#include "Inventory/FurnitureManager.h"
#include "NPC/PetManager.h"
#include "core/vyoEventHandler.h"

namespace {

constexpr i32 c_iMaxPets = 30;

struct Drag {
    bool bDragging = false;
    // The finger's last world point: the piece follows the finger through
    // the world, so a view that moves under it does not leave it behind.
    vyoPoint ptLastWorld;
};
Drag s_drag;

vyoPoint ToWorld(vyoPoint pt)
{
    const vyoPoint origin = HouseLink::CameraOrigin();
    return vyoPoint(pt.x + origin.x, pt.y + origin.y);
}

bool Down(vyoPoint pt)
{
    if (CFurnitureManager::OnTouch(pt)) {
        s_drag.bDragging = CFurnitureManager::IsDragging();
        s_drag.ptLastWorld = ToWorld(pt);
        return true;
    }
    if (!CFurnitureManager::IsEditMode() || !CFurnitureManager::PickUp(pt, CPetManager::HitTest(pt)))
        return false;
    CFurnitureManager::BeginMove();
    s_drag.bDragging = true;
    s_drag.ptLastWorld = ToWorld(pt);
    return true;
}

bool Move(vyoPoint pt)
{
    if (CFurnitureManager::ScrollInventoryBar(pt.x))
        return true;
    if (!s_drag.bDragging)
        return false;
    // The view scrolls toward the piece as toward a carried villager, and
    // holds still while the piece hangs over the bar it may go back into.
    HouseSceneDrops::HangBelow(pt);
    const vyoPoint w = ToWorld(pt);
    CFurnitureManager::MoveDragged(vyoPoint(w.x - s_drag.ptLastWorld.x, w.y - s_drag.ptLastWorld.y));
    if (CFurnitureManager::IsOverInventoryBar())
        Camera.Stop();
    s_drag.ptLastWorld = w;
    return true;
}

bool Up()
{
    if (CFurnitureManager::TryStowDragged()) {
        s_drag.bDragging = false;
        return true;
    }
    if (!s_drag.bDragging)
        return false;
    Camera.Stop();
    // The family keeps no more than 30 pets: one must go back to storage.
    if (CFurnitureManager::IsPet(CFurnitureManager::GetDraggedItem()) && CPetManager::CountPets() >= c_iMaxPets) {
        GameTextBox box;
        box.iStringId = eString_TooManyPets;
        GameScreens::Get().ShowTextBox(box);
    }
    CFurnitureManager::DropFurniture();
    s_drag.bDragging = false;
    return true;
}

} // namespace

void HouseSceneDecor::Update() { CFurnitureManager::UpdateInventoryBar(); }
void HouseSceneDecor::QueueFurniture() { CFurnitureManager::QueueDrawElements(); }
void HouseSceneDecor::DrawBar(vyoGraphics&) { CFurnitureManager::DrawInventoryBar(); }

bool HouseSceneDecor::OnMouse(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down: return Down(pt);
    case eMouse_Move: return Move(pt);
    case eMouse_Up: return Up();
    default: return false;
    }
}

void HouseSceneDecor::OnActivate(bool bActive)
{
    s_drag = Drag();
    if (!bActive)
        return;
    CFurnitureManager::SetBarLayout(theGameState::Instance()->GetScreenWidth());
    CFurnitureManager::RestartUseEffects();
}
