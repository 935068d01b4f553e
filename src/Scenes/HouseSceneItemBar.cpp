/*
 * Hands drawing, presses and releases to CItemToolbar and returns its answer; moves are left
 * unclaimed, and a held item is let go when the scene goes inactive.
 */
#include "Scenes/HouseSceneItemBar.h"
#include "Inventory/ItemToolbar.h"
#include "core/vyoEventHandler.h"

void HouseSceneItemBar::Draw(vyoGraphics&) { CItemToolbar::Draw(); }

bool HouseSceneItemBar::Touch(i32 iType, vyoPoint pt)
{
    if (iType == eMouse_Down)
        return CItemToolbar::OnTouchDown(pt);
    if (iType == eMouse_Up)
        return CItemToolbar::OnTouchUp(pt);
    return false;
}

void HouseSceneItemBar::Activate(bool bActive)
{
    if (!bActive && CItemToolbar::IsHolding())
        CItemToolbar::CancelSelection();
}
