// The behaviours that show a villager's feelings: feeling down or lonely, a
// child looking for a parent, jealousy of or joy about a new baby, looking
// for attention, and the three behaviours of a death in the family (the
// mourners, the body in repose and the copy that waves goodbye).
#include "Inventory/Inventory.h"
#include "Inventory/ItemIds.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAnims.h"
#include "Villagers/VillagerManager.h"

namespace {

using namespace Steps;

// The odds of this group: "even" is RandomInt(100) <= 49.
bool EvenOdds() { return AtMost(49); }

// A box walk (x before y) at the usual speed.
struct Box {
    i32 x0, x1, y0, y1;
};

void ToBoxOf(CVillager& v, const Box& b, i32 iSpeed = c_iWalk) { ToBox(v, b.x0, b.x1, b.y0, b.y1, iSpeed); }

void LookAround(CVillager& v)
{
    Anim(v, eAnim_StandNWHeadMove, 2);
    Anim(v, eAnim_StandNEHeadMove, 2);
}

void ToPlaceFeelingDown(CVillager& v)
{
    switch (OneOf(7)) {
    case 0: Area(v, 98, c_iSlowWalk); break;
    case 1: To(v, 1663, 926, c_iSlowWalk); break;
    case 2: To(v, 1482, 1584, c_iSlowWalk); break;
    case 3: To(v, 430, 1482, c_iSlowWalk); break;
    case 4: ToBox(v, 1717, 1728, 1753, 1764, c_iSlowWalk); break;
    case 5: ToBox(v, 1362, 1391, 1762, 1797); break;
    default:
        Area(v, 25, c_iSlowWalk);
        StateOn(v, eHouseState_FridgeOpen);
        Anim(v, eAnim_HeadDownSE, Range(2, 6));
        break;
    }
}

// The mourners' walk: a free cell without objects in the 50 x 50 box
// around the point 25 px up and left of the feet.
void ToMourningPlace(CVillager& v, vyoPoint feet)
{
    constexpr i32 c_iBox = 50;
    constexpr i32 c_iOffset = 25;
    CVillagerPlans::PlanToWalkNear(v, feet.x - c_iOffset, feet.y - c_iOffset, c_iBox, c_iBox, c_iSlowWalk, 0, false);
}

// The places a child looks in: the rooms of the first house, then the
// expansions, each only when the family owns it.
constexpr Box c_aFirstPlaces[] = {
    {1465, 1510, 1703, 1714}, {989, 1000, 1458, 1469}, {570, 589, 435, 454},
    {1657, 1702, 1129, 1140}, {1791, 1836, 1735, 1746},
};
struct ExpansionPlace {
    i32 iItem;
    Box box;
};
constexpr ExpansionPlace c_aExpansionPlaces[] = {
    {eItem_ExpansionLivingroom1, {504, 515, 907, 918}},  {eItem_ExpansionAux1, {597, 608, 1286, 1297}},
    {eItem_ExpansionLaundry, {615, 626, 1691, 1702}},    {eItem_ExpansionLivingroom2, {883, 894, 632, 643}},
    {eItem_ExpansionDiningroom, {932, 943, 1042, 1053}}, {eItem_ExpansionBedroom1, {1335, 1346, 845, 856}},
    {eItem_ExpansionBedroom2, {1294, 1305, 510, 521}},
};

constexpr Box c_aLonelyPlaces[] = {
    {1843, 1878, 1672, 1703}, {1580, 1621, 610, 651}, {208, 235, 558, 583}, {1465, 1469, 1687, 1691}};
constexpr eAnimKey c_aLonelyAnims[] = {eAnim_SitSHeadDown, eAnim_Sit_NE, eAnim_Sit_NW};

constexpr Box c_aJealousPlaces[] = {
    {1768, 1779, 1203, 1214}, {1361, 1384, 1594, 1617}, {1691, 1714, 1755, 1778}, {1346, 1369, 1766, 1789}};
constexpr Box c_aExcitedPlaces[] = {
    {1149, 1174, 1343, 1366}, {1481, 1506, 1307, 1330}, {1424, 1449, 1581, 1604}, {1182, 1207, 1492, 1515}};
constexpr eAnimKey c_aExcitedAnims[] = {eAnim_Dance, eAnim_Jump, eAnim_Cheer, eAnim_Joy_Twirl_CW, eAnim_Twirl_CCW};

template <typename T, size_t n>
constexpr i32 Count(const T (&)[n])
{
    return (i32)n;
}

void JealousPose(CVillager& v)
{
    switch (OneOf(5)) {
    case 0: Anim(v, eAnim_SitSHeadDown, Range(5, 10)); break;
    case 1: Anim(v, eAnim_Sigh, Range(5, 10)); break;
    case 2: Anim(v, eAnim_SittingDownW, Range(5, 10)); break;
    case 3: Anim(v, eAnim_StompingW, Range(3, 5)); break;
    default: Anim(v, eAnim_StompingE, Range(3, 5)); break;
    }
}

// A child's call, a walk to one of four places and the call again.
void CallAndWalk(CVillager& v, i32 iSound, const Box (&places)[4])
{
    Sound(v, iSound);
    ToBoxOf(v, places[OneOf(4)]);
    Sound(v, iSound);
}

void HeadPose(CVillager& v, i32 t) { CVillagerPlans::PlanToPoseWithHead(v, t, 0, 0, 0); }

// The hot spot a child shows off at, and how far its search and its use
// slot may be.
constexpr i32 c_iAttentionHotSpot = 90;
constexpr i32 c_iAttentionSlotRadius = 400;

void ShowOff(CVillager& v, vyoPoint pt)
{
    ToPoint(v, pt);
    if (EvenOdds()) {
        Pose(v, 16, Range(1, 2));
        Sound(v, eSound_Ohkid3);
        Pose(v, 16, Range(1, 2));
    } else {
        HeadPose(v, Range(1, 2));
        Sound(v, eSound_Ohkid3);
        HeadPose(v, Range(1, 2));
    }
    for (i32 i = 0; i < 4; ++i) {
        switch (OneOf(3)) {
        case 0: Anim(v, eAnim_Dance, 3); break;
        case 1: Anim(v, eAnim_Cheer, 3); break;
        default:
            Sound(v, eSound_Ohkid11);
            for (i32 j = 0; j < 3; ++j)
                CVillagerPlans::PlanToJump(v, 15);
            break;
        }
    }
}

} // namespace

void BehaviorScripts::FeelDown(CVillager& v)
{
    SetVillagerDoingText(v, eSayFeelingDown);
    ToPlaceFeelingDown(v);
    constexpr eAnimKey c_aAnims[] = {eAnim_HeadDownSE, eAnim_Sigh, eAnim_SitSHeadDown, eAnim_HeadDown};
    const eAnimKey eAnim = c_aAnims[OneOf(Count(c_aAnims))];
    Anim(v, eAnim, Range(10, 24));
    if (Below(25)) {
        Sound(v, eSound_Knocking);
        Anim(v, eAnim_Knocking, 3, 0.2f);
    }
    Finish(v);
}

void BehaviorScripts::MournDead(CVillager& v)
{
    SetVillagerDoingText(v, eSayMourningTheDead);
    const vyoPoint feet = v.FeetPos();
    CVillagerPlans::PlanToSubtractHappiness(v, 80);
    ToMourningPlace(v, feet);
    Anim(v, eAnim_HeadUpEyeCloseNW, 5);
    ToMourningPlace(v, feet);
    Anim(v, eAnim_Sigh, 5);
    Anim(v, eAnim_SitSHeadDown, 15);
    Anim(v, eAnim_Sigh, 3);
    Finish(v);
}

void BehaviorScripts::LieInRepose(CVillager& v)
{
    SetVillagerDoingText(v, eSayLyingInRepose);
    constexpr f32 c_fSleepSpeed = 0.02f;
    constexpr i32 c_iSeconds = 4;
    v.SetFeetPos(CVillagerManager::GetDeathSpot());
    const eAnimKey eSleep = CVillagerManager::GetDeathFacing() != 0 ? eAnim_SleepNW : eAnim_SleepNE;
    // Without its animation in the data the body still lies still for its
    // time: else the farewell would start at once and the copy wave
    // before the body was seen.
    if (CVillagerAnims::FindByName(AnimKeys::Name(eSleep)) >= 0)
        Anim(v, eSleep, c_iSeconds, c_fSleepSpeed);
    else
        LieDown(v, c_iSeconds);
    CVillagerPlans::PlanToSayFarewell(v, c_iSeconds, AnimKeys::Name(eSleep), false, c_fSleepSpeed);
    CVillagerPlans::PlanToRemoveSelf(v);
    // The death routine starts the plan.
}

void BehaviorScripts::WaveGoodbye(CVillager& v)
{
    SetVillagerDoingText(v, eSayWavingGoodbye);
    Anim(v, eAnim_WaveAtPlayer, 10);
    // The copy's maker starts the plan.
}

void BehaviorScripts::LookForMommy(CVillager& v)
{
    SetVillagerDoingText(v, EvenOdds() ? eSayLookingForMommy : eSayLookingForDaddy);
    ToBox(v, 1282, 1289, 1587, 1595);
    LookAround(v);
    ToBoxOf(v, c_aFirstPlaces[OneOf(Count(c_aFirstPlaces))]);
    LookAround(v);
    const ExpansionPlace& place = c_aExpansionPlaces[OneOf(Count(c_aExpansionPlaces))];
    if (CInventory::IsOwned(place.iItem))
        ToBoxOf(v, place.box);
    LookAround(v);
    Finish(v);
}

void BehaviorScripts::FeelBitLonely(CVillager& v)
{
    SetVillagerDoingText(v, eSayFeelingABitLonely);
    ToBoxOf(v, c_aLonelyPlaces[OneOf(Count(c_aLonelyPlaces))]);
    const eAnimKey eAnim = c_aLonelyAnims[OneOf(Count(c_aLonelyAnims))];
    Anim(v, eAnim, Range(5, 10));
    Finish(v);
}

void BehaviorScripts::BeJealousOfBaby(CVillager& v)
{
    SetVillagerDoingText(v, eSayJealousOfNewBaby);
    CallAndWalk(v, eSound_Ohkid6, c_aJealousPlaces);
    JealousPose(v);
    Finish(v);
}

void BehaviorScripts::BeExcitedAboutBaby(CVillager& v)
{
    SetVillagerDoingText(v, eSayExcitedAboutNewBaby);
    CallAndWalk(v, eSound_Ohkid_First, c_aExcitedPlaces);
    for (i32 i = 0; i < 3; ++i) {
        const eAnimKey eAnim = c_aExcitedAnims[OneOf(Count(c_aExcitedAnims))];
        Anim(v, eAnim, Range(2, 4));
    }
    Finish(v);
}

void BehaviorScripts::LookForAttention(CVillager& v)
{
    SetVillagerDoingText(v, eSayLookingForAttention);
    FurnitureSpot found = NoSpot();
    FurnitureSpot use = NoSpot();
    if (FindNear(v, c_iAttentionHotSpot, found)
        && CFurnitureManager::ReserveUseSlot(c_iAttentionHotSpot, v, use, true, c_iAttentionSlotRadius, false))
        ShowOff(v, found.ptUse);
    CVillagerPlans::PlanToSubtractEnergy(v, 2);
    Finish(v);
}
