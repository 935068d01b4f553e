/*
 * Answers a tap on the house by turning the tapped world point into a spot number and running that
 * spot's effect: a house state switched, a sound, a line of text or a count. OnTapHouse gets the
 * number from ContentMap and hands it to TapSpot, which tries the table c_taps first and falls
 * back to the switch in RunSpecial when no row matches. No state is kept here between taps;
 * CEnvironment is asked each time whether a thing is on. The splash on water is decided
 * separately, after the spot has answered.
 */
#include "Scenes/HouseSceneTaps.h"
#include "Collectables/CollectableItem.h"
#include "Game/FoodSupply.h"
#include "Game/GameClock.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Environment.h"
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/VillagerManager.h"
#include <cstdio>

namespace {

enum eTap {
    eTap_Toggle,       // toggles the state
    eTap_ToggleOwned,  // toggles the state with the item owned
    eTap_SoundOwned,   // plays the sound with the item owned
    eTap_Text,         // shows the string
};

// RunSimple stops at the first row that matches, so a second row for the same spot would not run.
// Columns a kind does not use hold fillers: eHouseState_None, sound -1, string 0. An iItem of 0
// means nothing has to be owned.
struct SimpleTap {
    i32 iSpot;
    eTap eKind;
    HouseStateId eState;
    i32 iItem;
    i32 iSound;
    i32 iString;
};

constexpr SimpleTap c_taps[] = {
    {11, eTap_Toggle, eHouseState_ShowerRunning, 0, -1, 0},
    {26, eTap_Toggle, eHouseState_KitchenSinkRunning, 0, -1, 0},
    {75, eTap_ToggleOwned, eHouseState_Shower2Running, eItem_ExpansionBathroom2, -1, 0},
    {23, eTap_SoundOwned, eHouseState_None, eItem_PinballStd, eSound_Pinball, 0},
    {24, eTap_SoundOwned, eHouseState_None, eItem_IpodSpeakersStd, eSound_Radio, 0},
    {27, eTap_SoundOwned, eHouseState_None, eItem_KitchenBlender, eSound_Blender, 0},
    {28, eTap_SoundOwned, eHouseState_None, eItem_KitchenFoodProcessor, eSound_Mixing, 0},
    {29, eTap_SoundOwned, eHouseState_None, eItem_OfficeShredder, eSound_WoodScrape, 0},
    {52, eTap_Text, eHouseState_None, 0, -1, eString_RoomFullOfBugs},
    {53, eTap_Text, eHouseState_None, 0, -1, eString_RoomIsContaminated},
    {54, eTap_Text, eHouseState_None, 0, -1, eString_RoomFilthyAndBroken},
    {56, eTap_Text, eHouseState_None, 0, -1, eString_RoomFilthyAndBroken},
    {57, eTap_Text, eHouseState_None, 0, -1, eString_RoomFilthyAndBroken},
    {55, eTap_Text, eHouseState_None, 0, -1, eString_JustAFoundationHere},
    {58, eTap_Text, eHouseState_None, 0, -1, eString_JustAFoundationHere},
    {59, eTap_Text, eHouseState_None, 0, -1, eString_JustAFoundationHere},
    {61, eTap_Text, eHouseState_None, 0, -1, eString_JustAFoundationHere},
    {62, eTap_Text, eHouseState_None, 0, -1, eString_JustAFoundationHere},
};

constexpr i32 c_iTerrainShallow = 4;
constexpr f32 c_fSplashVolume = 0.7f;
// The first kinds of the six collections, and the collectables in all.
constexpr i32 c_aCollections[] = {79, 91, 103, 134, 146, 158};
// Set by hand, not derived from c_aCollections, so the two have to change together. The starts 79,
// 91, 103 and 134, 146, 158 lie 12 apart within each group, which agrees with 6 * 12 = 72.
constexpr i32 c_iCollectables = 72;
constexpr i32 c_iFirstTvBehavior = eBehavior_WatchTV;
// Inclusive: eight behaviours from eBehavior_WatchTV on, which must stay consecutive in the
// behaviour list.
constexpr i32 c_iLastTvBehavior = c_iFirstTvBehavior + 7;

void Toggle(HouseStateId e)
{
    if (CEnvironment::IsStateOn(e))
        CEnvironment::StopState(e);
    else
        CEnvironment::StartState(e);
}

// Both on: both off; otherwise both start.
void TogglePair(HouseStateId a, HouseStateId b)
{
    // Read before the loop, so that stopping the first state cannot change what happens to the
    // second. With one on and one off this is false and both are started, so a mixed pair is not
    // swapped.
    const bool bOn = CEnvironment::IsStateOn(a) && CEnvironment::IsStateOn(b);
    for (HouseStateId e : {a, b}) {
        if (bOn)
            CEnvironment::StopState(e);
        else
            CEnvironment::StartState(e);
    }
}

bool RunSimple(i32 iSpot)
{
    for (const SimpleTap& t : c_taps) {
        if (t.iSpot != iSpot)
            continue;
        const bool bOwned = t.iItem == 0 || CInventory::IsOwned(t.iItem);
        // A missing item still counts as answered: true keeps TapSpot from trying RunSpecial, and
        // the tap does nothing.
        if (!bOwned)
            return true;
        if (t.eKind == eTap_Toggle || t.eKind == eTap_ToggleOwned)
            Toggle(t.eState);
        else if (t.eKind == eTap_SoundOwned)
            CSoundBank::Play(t.iSound);
        else
            CStatusLine::ShowString(t.iString, -1);
        return true;
    }
    return false;
}

// The sound and the door do not depend on the clog; it only picks the string. The -1 stands where
// other calls pass a count to show.
void Flush(HouseStateId eDoor, HouseStateId eClogged)
{
    CSoundBank::Play(eSound_Toilet);
    Toggle(eDoor);
    CStatusLine::ShowString(CEnvironment::IsStateOn(eClogged) ? eString_TheToiletIsBroken : eString_ThisIsTheToilet, -1);
}

void ShowText(i32 iString, const char* szAfter)
{
    char sz[StatusLine_c_iMaxText + 1];
    // Text longer than the buffer is cut and still terminated; szAfter is the end that goes first.
    std::snprintf(sz, sizeof sz, "%s%s", CTextManager::Instance()->GetString(iString), szAfter);
    CStatusLine::ShowText(sz);
}

void CountCollectables()
{
    i32 n = 0;
    for (i32 iKind : c_aCollections)
        n += CCollectableItem::CountFound(iKind, true, true, true);
    char sz[32];
    std::snprintf(sz, sizeof sz, " %d / %d", n, c_iCollectables);
    ShowText(eString_CollectiblesFound, sz);
}

void CountSocks()
{
    const i32 n = CCollectableItem::GetSockCount();
    if (n < 1)
        return;
    char sz[StatusLine_c_iMaxText + 1];
    CTextManager* pText = CTextManager::Instance();
    // The count picks both halves of the sentence, so 1 takes the singular pair and 2 the plural
    // one. The format puts no space between the number and the second string.
    std::snprintf(sz, sizeof sz, "%s %d%s", pText->GetString(n == 1 ? eString_ThereIs : eString_ThereAre), n,
                  pText->GetString(n == 1 ? eString_SockHere : eString_SocksHere));
    CStatusLine::ShowText(sz);
}

void TurnTelevision()
{
    if (!CEnvironment::IsStateOn(eHouseState_BuiltInTelevisionOn)) {
        CEnvironment::StartState(eHouseState_BuiltInTelevisionOn);
        return;
    }
    CEnvironment::StopState(eHouseState_BuiltInTelevisionOn);
    // Only switching off gets here: villagers in one of the eight watching behaviours are moved on
    // to another, as the set they watch is now dark.
    for (i32 i = c_iFirstTvBehavior; i <= c_iLastTvBehavior; ++i)
        CVillagerManager::ReplaceBehavior(i, eBehavior_SayHey);
}

void RunSpecial(i32 iSpot)
{
    const bool bBathroom2 = CInventory::IsOwned(eItem_ExpansionBathroom2);
    switch (iSpot) {
    case 3:
        if (bBathroom2)
            TogglePair(eHouseState_Bathroom2SinkRunning, eHouseState_Bathroom2Sink2Running);
        break;
    case 4: CountCollectables(); break;
    case 9: Flush(eHouseState_ToiletDoorOpen, eHouseState_ToiletClogged); break;
    case 10: TogglePair(eHouseState_BathroomSinkRunning, eHouseState_BathroomSink2Running); break;
    case 13:
        CStatusLine::ShowString(eString_Trash, theGameState::Instance()->Flag(eGameFlag_Trash).value);
        CSoundBank::Play(eSound_TrashcanLid);
        break;
    case 15: TurnTelevision(); break;
    // Off only: a tap shuts down whichever computers are on and never starts one.
    case 18:
        for (HouseStateId e : {eHouseState_WestComputerOn, eHouseState_EastComputerOn})
            if (CEnvironment::IsStateOn(e))
                CEnvironment::StopState(e);
        break;
    // Started, not toggled, so a second tap does not close the fridge but shows the food count
    // again.
    case 22:
        CEnvironment::StartState(eHouseState_FridgeOpen);
        CStatusLine::ShowString(eString_FoodAvailable, CFoodSupply::GetFoodCount());
        break;
    case 30:
        CSoundBank::Play(eSound_OfficeSounds);
        CStatusLine::ShowString(CEnvironment::IsStateOn(eHouseState_NoInternet) ? eString_RouterError : eString_StatusOnline, -1);
        break;
    case 63:
        // Owning the expansion is not enough; the toilet answers only once the building state is
        // off.
        if (bBathroom2 && !CEnvironment::IsStateOn(eHouseState_BuildingBathroom2))
            Flush(eHouseState_Toilet2DoorOpen, eHouseState_Toilet2Clogged);
        break;
    case 73: CountSocks(); break;
    default: break;
    }
}

} // namespace

void HouseSceneTaps::TapSpot(i32 iSpot)
{
    if (!RunSimple(iSpot))
        RunSpecial(iSpot);
}

void HouseSceneTaps::OnTapHouse(vyoPoint w)
{
    TapSpot(ContentMap.GetRoom(w));
    const i32 iTerrain = ContentMap.GetTerrain(w);
    // A frozen clock holds back only the splash; the spot above has already answered.
    if ((iTerrain == c_iTerrainShallow || iTerrain == ContentMap_c_iTerrainWater) && !CGameClock::IsFrozen()) {
        CSoundBank::PlayAtVolume(eSound_Splash1, c_fSplashVolume);
        CFloatingAnim::Spawn(eEffect_Splash, vyoPoint(w.x - 1, w.y + 7), 1, false, eEffectMotion_None, 1, false);
    }
}
