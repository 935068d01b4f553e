// An item's icon, from the grid of its kind of item: outfits from the
// villagers' action strips, the services from icons of their own, the
// rest from the two item grids.
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Inventory/InventoryState.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/ImageIds.h"
#include "Utils/ImageManager.h"
#include "graphics/vyoGraphics.h"
#include "graphics/vyoImageGrid.h"
#include <cmath>

namespace {

// Where an item's picture comes from: an image id and a frame in its grid. An iImage left at -1
// means the item has no icon here, and DrawItem then draws nothing.
struct Icon {
    i32 iImage = -1;
    i32 iFrame = 0;
    f32 fAlpha = 1.0f;
    bool bShadowless = false;
};

// Indexed by item id minus c_iFirstService, so the entries must stay in the order of the service
// ids, with one for each id up to c_iLastService.
constexpr i32 c_aServiceIcons[] = {eImage_BoardingSchoolIcon,   eImage_DesensitizationTherapyIcon,
                                   eImage_PsychotherapyIcon,    eImage_LearningAnnexIcon,
                                   eImage_SpecializedCareerTrainingIcon_398, eImage_CareerCounselingIcon,
                                   eImage_IslandEventIcon,      eImage_CommunityEventIcon,
                                   eImage_TimeWarpIcon,         eImage_AdoptionServicesIcon,
                                   eImage_LotteryTicketIcon,    eImage_MaidServicesIcon,
                                   eImage_GardeningServicesIcon};
constexpr i32 c_iFirstService = eItem_BoardingSchool;
constexpr i32 c_iLastService = eItem_GardeningService;
// The action strips hold 15 frames per look; an outfit's picture is the
// look's fifteenth.
constexpr i32 c_iActionFramesPerLook = 15;
constexpr i32 c_iOutfitFrame = 14;
// Ours: the holiday outfits show the last three looks, boys' then girls'.
constexpr i32 c_aHolidayLooks[] = {50, 51, 52, 50, 51, 52};
constexpr f32 c_fPulseSwing = 0.6f;
constexpr vyoColor c_black = vyoMakeColor(0, 0, 0, 255);

Icon Outfit(bool bBoys, i32 iLook, f32 fAlpha)
{
    Icon icon;
    icon.iImage = bBoys ? eImage_MaleActions : eImage_FemaleActions;
    // Look 50, for example, gives frame 50 * 15 + 14 = 764.
    icon.iFrame = iLook * c_iActionFramesPerLook + c_iOutfitFrame;
    icon.fAlpha = fAlpha;
    return icon;
}

// Picks the grid and frame by id range. The outfits and pets lie inside 1-224, so they must be
// tested before the general consumable range, which would otherwise claim them. Only that range
// uses iBase.
Icon IconOf(i32 iItem, i32 iBase)
{
    const InventoryRecord& r = InventoryState::Record();
    if (iItem >= 18 && iItem <= 20)
        return Outfit(true, r.boysOffers[iItem - 18], 1.0f);
    if (iItem >= 21 && iItem <= 23)
        return Outfit(false, r.girlsOffers[iItem - 21], 1.0f);
    // The wardrobe items show the look last bought for that sex, drawn at 0.7 opacity.
    if (iItem == 73 || iItem == 74)
        return Outfit(iItem == 73, iItem == 73 ? r.boysLook : r.girlsLook, 0.7f);
    if (iItem >= 75 && iItem <= 80)
        return Outfit(iItem <= 77, c_aHolidayLooks[iItem - 75], 1.0f);
    Icon icon;
    if (iItem >= 70 && iItem <= 72) {
        constexpr i32 c_aPetFrames[] = {64, 140, 216};
        icon.iImage = eImage_PetGrid;
        icon.iFrame = c_aPetFrames[iItem - 70];
    } else if (iItem >= c_iFirstService && iItem <= c_iLastService) {
        icon.iImage = c_aServiceIcons[iItem - c_iFirstService];
        icon.bShadowless = true;
    } else if (iItem >= 1 && iItem <= 224) {
        icon.iImage = eImage_InventoryItems;
        // Consumables advance two frames per id. Ids 1-17 get 8 more, so with iBase 0 item 1 is
        // frame 0, item 17 is frame 32 and item 24 is frame 38.
        icon.iFrame = iBase + 2 * iItem - 10 + (iItem < 24 ? 8 : 0);
    } else if (iItem >= 225 && iItem <= 266) {
        icon.iImage = eImage_HomeGrid;
        icon.iFrame = iItem - 225;
    } else if (iItem >= 280 && iItem <= 294) {
        icon.iImage = eImage_HomeGrid;
        // Carries on where the range above ends: item 266 is frame 41 and item 280 is frame 42.
        icon.iFrame = iItem - 238;
    }
    return icon;
}

// Swings between 1 and 1.6 over about two seconds of frames.
f32 PulseScale()
{
    // One counter serves every pulsing item and steps once per call, so two items pulsing in the
    // same frame would both run through the cycle twice as fast.
    static u32 s_uTick = 0;
    ++s_uTick;
    // The cosine runs one full turn in 60 calls: tick 0 gives 1.0, tick 15 gives 1.3 and tick 30
    // the peak of 1.6.
    return 1.0f + c_fPulseSwing * 0.5f * (1.0f - std::cos((f32)(s_uTick % 60) / 60.0f * 6.2831853f));
}

} // namespace

void CInventory::DrawItem(vyoPoint pt, i32 iItem, i32 iBase, bool bCentred, bool bShadow, bool bPulse, f32 fScale)
{
    vyoGraphics* g = vyoGraphics::Instance();
    const Icon icon = IconOf(iItem, iBase);
    vyoImageGrid* pGrid = icon.iImage >= 0 ? CImageManager::Instance()->PeekFrames(icon.iImage) : nullptr;
    // The frame is checked against the loaded grid because it may come from a saved outfit look or
    // the caller's iBase.
    if (!g || !pGrid || icon.iFrame < 0 || icon.iFrame >= pGrid->GetFrameCount())
        return;
    const f32 fShown = bPulse ? fScale * PulseScale() : fScale;
    const i32 iPercent = (i32)std::lround(fShown * 100.0f);
    // The test is on the caller's scale, not the pulsed one, so a pulsing item keeps its shadow,
    // which grows with it through iPercent.
    if (bShadow && fScale == 1.0f && !icon.bShadowless) {
        // Two black copies under it, the farther one first.
        for (i32 d : {4, 2})
            g->DrawFrameTinted(pGrid, pt.x + d, pt.y + d, icon.iFrame, c_black, iPercent, bCentred, icon.fAlpha);
    }
    g->DrawFrameScaledAlpha(pGrid, pt.x, pt.y, icon.iFrame, iPercent, bCentred, icon.fAlpha);
}

void CInventory::DrawItemCard(i32 iItem, const vyoRect& rc)
{
    // Furniture ids start at 430 and have no entry in IconOf, so the furniture manager draws them.
    if (iItem >= 430) {
        CFurnitureManager::DrawIcon(iItem, vyoPoint(rc.x1, rc.y1), vyoPoint(rc.x2, rc.y2), 0);
        return;
    }
    DrawItem(vyoPoint((rc.x1 + rc.x2) / 2, (rc.y1 + rc.y2) / 2), iItem, 0, true, false, false, 1.0f);
}
