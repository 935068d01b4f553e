/*
 * Connects the house scene's hooks to the rewarded-video offer: activation initialises it, ticks
 * and drawing pass straight through, and a move is consumed only while the offer reports itself
 * pressed.
 */
#include "Scenes/HouseSceneOffer.h"
#include "Utils/RewardedVideoOffer.h"
#include "core/vyoEventHandler.h"

void HouseSceneOffer::Update() { CRewardedVideoOffer::Update(); }
void HouseSceneOffer::Draw(vyoGraphics&) { CRewardedVideoOffer::Draw(); }

bool HouseSceneOffer::OnMouse(i32 iType, vyoPoint pt)
{
    switch (iType) {
    case eMouse_Down:
        return CRewardedVideoOffer::OnMouseDown(pt);
    case eMouse_Move:
        return CRewardedVideoOffer::IsPressed();
    case eMouse_Up:
        return CRewardedVideoOffer::OnMouseUp(pt);
    default:
        return false;
    }
}

void HouseSceneOffer::OnActivate(bool bActive)
{
    if (bActive)
        CRewardedVideoOffer::Init();
}
