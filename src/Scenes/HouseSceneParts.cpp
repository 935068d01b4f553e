/*
 * Builds the table of house parts by including the row list inside an array initialiser, and walks
 * it for each scene event, skipping null hooks. Row order is therefore behaviour: updates and
 * drawing run first to last, touches last to first. Touches, notifications, keys and closed
 * dialogs stop at the first row that answers true, while activation reaches every row that has the
 * hook.
 */
#include "Scenes/HouseSceneParts.h"
#include "Scenes/HouseScenePartHeaders.inc"

namespace {
constexpr HouseScenePart c_aParts[] = {
#include "Scenes/HouseSceneParts.inc"
};
// Taken from the array's size, so a new row needs no change here.
constexpr i32 c_iNumParts = (i32)(sizeof c_aParts / sizeof c_aParts[0]);
bool s_bTickEnded = false;
} // namespace

const HouseScenePart* HouseSceneParts::Rows() { return c_aParts; }
i32 HouseSceneParts::Count() { return c_iNumParts; }

void HouseSceneParts::UpdateAll()
{
    // Reset at the start, so an EndTick called between two ticks has no effect on the next one.
    s_bTickEnded = false;
    for (const HouseScenePart& p : c_aParts) {
        if (p.Update)
            p.Update();
        // Tested after each row, so the part that called EndTick still finishes its own update.
        if (s_bTickEnded)
            return;
    }
}

void HouseSceneParts::EndTick() { s_bTickEnded = true; }

void HouseSceneParts::QueueWorldAll()
{
    for (const HouseScenePart& p : c_aParts)
        if (p.QueueWorld)
            p.QueueWorld();
}

void HouseSceneParts::DrawOverAll(vyoGraphics& g)
{
    for (const HouseScenePart& p : c_aParts)
        if (p.DrawOver)
            p.DrawOver(g);
}

void HouseSceneParts::DrawOverlayAll(vyoGraphics& g)
{
    for (const HouseScenePart& p : c_aParts)
        if (p.DrawOverlay)
            p.DrawOverlay(g);
}

bool HouseSceneParts::MouseAll(i32 iType, vyoPoint pt)
{
    for (i32 i = c_iNumParts - 1; i >= 0; --i)
        if (c_aParts[i].OnMouse && c_aParts[i].OnMouse(iType, pt))
            return true;
    return false;
}

bool HouseSceneParts::NotifyAll(i32 iCode, i32 iValue)
{
    for (const HouseScenePart& p : c_aParts)
        if (p.OnNotify && p.OnNotify(iCode, iValue))
            return true;
    return false;
}

bool HouseSceneParts::KeyAll(i32 iType, i32 iCode, i32 iChar)
{
    for (const HouseScenePart& p : c_aParts)
        if (p.OnKey && p.OnKey(iType, iCode, iChar))
            return true;
    return false;
}

void HouseSceneParts::ActivateAll(bool bActive)
{
    for (const HouseScenePart& p : c_aParts)
        if (p.OnActivate)
            p.OnActivate(bActive);
}

bool HouseSceneParts::DialogClosedAll(vyoDialog* pDialog, i32 iResult)
{
    for (const HouseScenePart& p : c_aParts)
        if (p.OnDialogClosed && p.OnDialogClosed(pDialog, iResult))
            return true;
    return false;
}
