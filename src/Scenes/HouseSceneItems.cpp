/*
 * Carries out what happens when the player presses in the house with an item of the bar selected.
 * OnMouse passes presses alone to Down, which lets the toolbar judge the press and, when the bar
 * holds an item, hands it to UseAt. UseAt chooses by item id: gloves, groceries and outfits are
 * dealt with here, medicines and the other consumables in their own modules. Points arrive in
 * screen pixels and villagers are looked up with them as they are, while the table, the trash spot
 * and the effects need world pixels. Each handler decides for itself whether the item is spent,
 * deselected or left selected.
 */
#include "Scenes/HouseSceneItems.h"
#include "Achievements/Achievement.h"
#include "Game/FoodSupply.h"
#include "Game/theGameState.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Inventory/ItemToolbar.h"
#include "Scenes/HouseSceneItemUse.h"
#include "Scenes/HouseSceneMedicine.h"
#include "Scenes/HouseScenePraise.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoEventHandler.h"
#include "core/vyoRandom.h"

namespace {

constexpr vyoRect c_rcKitchenTable{1231, 1220, 1363, 1300};
constexpr i32 c_iTrashSpot = 13;
constexpr i32 c_iSparkleLayer = 8;
constexpr i32 c_iFoodGoal = 999;
// An age bound of 7 leaves that side open: every member, of all ages.
constexpr i32 c_iOpenBound = 7;

// One row per grocery item, found by the item's distance from eItem_Groceries1, so the rows must
// stay in the order of the item ids.
struct Groceries {
    i32 iBoost;
    bool bWithMood;
    i32 iFoodKind; // -1 none
    i32 iFood;
};
// Items 4 to 11.
constexpr Groceries c_groceries[] = {
    {0, false, -1, 150}, {2, false, -1, 150}, {1, false, -1, 150}, {3, false, -1, 150},
    {0, false, 0, 250},  {2, true, 2, 250},   {1, true, 1, 250},   {3, true, 3, 250},
};

vyoPoint ToWorld(vyoPoint pt)
{
    const vyoPoint o = Camera.GetOrigin();
    return vyoPoint(pt.x + o.x, pt.y + o.y);
}

// Takes a screen point, not a world point. Gives null when the lookup returns a negative index, so
// callers must test the result.
CVillager* MemberAt(vyoPoint pt)
{
    const i32 i = CVillagerManager::VillagerAtPoint(pt, false, false);
    return i >= 0 ? &CVillagerManager::GetVillager(i) : nullptr;
}

void Sparkle(i32 iKind, vyoPoint pt)
{
    CFloatingAnim::Spawn(iKind, pt, 1, false, eEffectMotion_None, c_iSparkleLayer, false);
}

// Three sparkles and two stars where the glove touched.
void Sparkles(vyoPoint w)
{
    const i32 dx = RandomInt(20);
    const i32 dy = RandomInt(20);
    Sparkle(eEffect_Sparkle2, vyoPoint(w.x - 31 + dx, w.y - 31 + dy));
    for (i32 iKind : {eEffect_Sparkle2, eEffect_Sparkle2, eEffect_Sparkle, eEffect_Sparkle}) {
        const i32 x = RandomInt(21) - 10;
        const i32 y = RandomInt(21) - 10;
        Sparkle(iKind, vyoPoint(w.x - 31 + x, w.y - 41 + y));
    }
}

void SelectFor(CVillager& v)
{
    CVillagerManager::Select(v.m_iId);
    if (theGameState::Exists())
        theGameState::Instance()->SetSelectedVillager(v.m_iId);
}

// A press that hits nobody returns before anything is played or deselected, so the glove stays
// ready for another try.
void UsePraiseGlove(vyoPoint pt)
{
    CVillager* pV = MemberAt(pt);
    if (!pV)
        return;
    SelectFor(*pV);
    CSoundBank::Play(eSound_Msg_gratz);
    Sparkles(ToWorld(pt));
    HouseScenePraise::Praise(*pV);
    CItemToolbar::CancelSelection();
}

// Unlike the praise glove, the sound and foam come before the villager lookup, so a spray at an
// empty spot still shows. The glove is deselected only after a hit.
void UseScoldGlove(vyoPoint pt)
{
    const vyoPoint w = ToWorld(pt);
    CSoundBank::Play(eSound_Spray);
    CFloatingAnim::Spawn(eEffect_Foam, vyoPoint(w.x - 46, w.y - 46), 1, false, eEffectMotion_None, c_iSparkleLayer, false);
    CVillager* pV = MemberAt(pt);
    if (!pV)
        return;
    SelectFor(*pV);
    HouseScenePraise::Scold(*pV);
    CItemToolbar::CancelSelection();
}

void PutGroceries(i32 iItem, vyoPoint w)
{
    if (!HouseSceneItems::IsOnKitchenTable(w)) {
        CStatusLine::ShowString(eString_GroceriesGoInTheKitchen, -1);
        return;
    }
    // Spent only once the spot has proved right; a bag put elsewhere leaves through the return
    // above and is kept.
    CItemToolbar::UseSelected();
    // UseAt's range check keeps this index inside the table. Item 9 reads row 5: boost 2 with
    // mood, food kind 2 and 250 food.
    const Groceries& g = c_groceries[iItem - eItem_Groceries1];
    CVillagerManager::GiveBoostToAll(g.iBoost, g.bWithMood);
    if (g.iFoodKind >= 0)
        CFoodSupply::MarkFoodKind(g.iFoodKind);
    // Sampled after the boost has been handed out, so the total includes this bag. A negative
    // index means there is no one to sample.
    const i32 iSomeone = CVillagerManager::RandomMember(false);
    if (iSomeone >= 0 && CVillagerManager::GetVillager(iSomeone).m_sStats.BoostTotal() > 3)
        CAchievement::AddProgress(eAchievement_BoughtAllFoodGroupsInADay, 1);
    CFoodSupply::Add(g.iFood);
    // Checked after the new food is added. The comparison is strict: a count of 999 earns nothing,
    // 1000 does.
    if (CFoodSupply::GetFoodCount() > c_iFoodGoal)
        CAchievement::AddProgress(eAchievement_Stocked1000Food, 1);
    CVillagerManager::StartBehaviorForAll(eBehavior_PutAwayGroceries, c_iOpenBound, c_iOpenBound, -1, nullptr, 0);
    // The state value follows from the item id: item 4 gives 7, item 5 gives 9 and item 11 gives
    // 21.
    CEnvironment::StartGroceryState(eHouseState_GroceriesOnCounter, 2 * iItem - 1);
    CAnalyticsManager::SetMessageTag("groceriesPlaced");
}

// A boy's outfit fits a male, a girl's a female.
void PutOnOutfit(i32 iItem, vyoPoint pt)
{
    CVillager* pV = MemberAt(pt);
    if (!pV) {
        CStatusLine::ShowString(eString_NobodyHere, -1);
        return;
    }
    const bool bForMale = iItem == eItem_PurchasedBoysOutfit;
    // Sex 0 is male. Both sides are yes-or-no answers, so a male with the girl's outfit (true
    // against false) is refused, as is a female with the boy's, and the outfit is not spent.
    if ((pV->m_sIdentity.m_iSex == 0) != bForMale) {
        CStatusLine::ShowString(bForMale ? eString_OutfitIsForAMale : eString_OutfitIsForAFemale, -1);
        return;
    }
    CVillagerManager::Select(pV->m_iId);
    pV->m_sIdentity.m_iBody = CInventory::GetPurchasedOutfitLook(iItem);
    CVillagerPlans::Clear(*pV, *pV, false);
    pV->SetBehavior(eBehavior_CheckOutNewClothes, nullptr);
    CItemToolbar::UseSelected();
}

bool Down(vyoPoint pt)
{
    if (!CItemToolbar::OnTouchDown(pt))
        return false;
    // Every press the bar accepts drops the villager selection first; the handlers that find a
    // villager to act on then select that one anew.
    CVillagerManager::ClearSelection();
    const i32 iItem = CItemToolbar::GetDraggedItem();
    if (!CItemToolbar::IsHolding())
        Camera.Stop();
    else if (iItem != eItem_None)
        HouseSceneItems::UseAt(iItem, pt);
    return true;
}

} // namespace

bool HouseSceneItems::IsOnKitchenTable(vyoPoint w)
{
    const vyoRect& rc = c_rcKitchenTable;
    return w.x >= rc.x1 && w.x <= rc.x2 && w.y >= rc.y1 && w.y <= rc.y2;
}

void HouseSceneItems::UseAt(i32 iItem, vyoPoint pt)
{
    const vyoPoint w = ToWorld(pt);
    // The gloves are exempt from the trash check below, so a villager standing at the trash can
    // still be praised or scolded.
    const bool bGlove = iItem == eItem_RewardSpray || iItem == eItem_WhoopAssSpray;
    // Over the kitchen trash the throw-out question comes instead; the
    // house's dialogs ask it.
    if (!bGlove && ContentMap.GetRoom(w) == c_iTrashSpot)
        return;
    if (iItem == eItem_RewardSpray)
        UsePraiseGlove(pt);
    else if (iItem == eItem_WhoopAssSpray)
        UseScoldGlove(pt);
    else if (iItem >= eItem_Groceries1 && iItem <= eItem_GoodGroceries4)
        PutGroceries(iItem, w);
    else if (iItem == eItem_PurchasedBoysOutfit || iItem == eItem_PurchasedGirlsOutfit)
        PutOnOutfit(iItem, pt);
    else if (HouseSceneMedicine::Handles(iItem))
        HouseSceneMedicine::Give(MemberAt(pt), iItem);
    else if (HouseSceneItemUse::Handles(iItem))
        HouseSceneItemUse::UseItemOnVillager(MemberAt(pt), iItem, w);
}

bool HouseSceneItems::OnMouse(i32 iType, vyoPoint pt) { return iType == eMouse_Down && Down(pt); }
