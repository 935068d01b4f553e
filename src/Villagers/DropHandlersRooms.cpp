// The rooms whose drop rules read the villager, the house states, the
// stock, the owned items and the reserved spots.
#include "Game/FoodSupply.h"
#include "Game/PendingEvents.h"
#include "Game/theGameState.h"
#include "House/Environment.h"
#include "Inventory/FurnitureManager.h"
#include "Inventory/Inventory.h"
#include "Inventory/RoomUpgrades.h"
#include "TutorialTips/TutorialTip.h"
#include "Villagers/Behaviors.h"
#include "Utils/StringIds.h"
#include "Villagers/DropHandlersRooms.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerJob.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoRandom.h"

using namespace DropRooms;

namespace {

// A house state named by the rules: a number outside the states does not
// compile.
struct StateId {
    consteval StateId(i32 iState) : i(iState)
    {
        if (!(iState >= 0 && iState < CEnvironment::c_iNumStates))
            throw "no such house state";
    }
    i32 i;
};

// A state and the repair that answers it.
struct StateReaction {
    StateId state;
    i32 iBehavior;
};

constexpr StateReaction c_aWorkshopRepairs[] = {{28, 317}, {29, 318}, {31, 316}, {74, 78}, {72, 322}, {73, 320}};
constexpr StateReaction c_aHallRepairs[] = {{26, 321}, {31, 316}, {28, 317}, {74, 78}, {72, 322}, {27, 319}, {73, 320}};

constexpr i32 c_iSecondBathroomItem = 230;
constexpr i32 c_iMinFood = 30;

bool On(StateId s) { return CEnvironment::IsStateActive(s.i); }
bool InsectsAbout() { return On(77) || On(78) || On(79); }
bool Taken(i32 iSpot) { return theGameState::Instance()->GetReservation(iSpot) >= 0; }
bool SickOrPregnant(const CVillager& v) { return v.m_sStats.IsSick() || IsPregnant(v); }
bool FirstSickness(const CVillager& v) { return v.m_sStats.m_bSick[0]; }

template <i32 N>
const StateReaction* FirstOn(const StateReaction (&aReactions)[N])
{
    for (const StateReaction& r : aReactions)
        if (On(r.state))
            return &r;
    return nullptr;
}

bool FoundNear(const CVillager& v, i32 iHotSpot, FurnitureSpot& spot)
{
    return CFurnitureManager::FindHotSpot(iHotSpot, v.FeetPos(), spot, true, 0);
}

// Cooking or eating for an adult while there is enough food.
void FeedAdult(CVillager& v, i32 iBehavior)
{
    if (IsChild(v))
        RefuseTooYoung(v);
    else if (CFoodSupply::GetFoodCount() > c_iMinFood)
        Go(v, iBehavior);
    else
        RefuseFood(v);
}

// A kitchen worker at the counter works at the career; anyone else (and a
// mother-to-be) has meal iMeal.
void MealOrKitchenWork(CVillager& v, i32 iMeal)
{
    if (Career(v) != eCareer_Kitchen || IsPregnant(v))
        Go(v, iMeal);
    else if (v.m_sStats.IsSick())
        RefuseNotUp(v);
    else
        Go(v, 71);
}

} // namespace

bool DropRooms::Bathroom(CVillager& v, i32)
{
    if (FirstSickness(v)) {
        Go(v, 183);
        return true;
    }
    constexpr i32 c_aWash[6] = {171, 171, 170, 172, 181, 182};
    constexpr i32 c_iToothbrush = 495;
    const i32 r = RandomInt(6);
    Go(v, (r == 0 && CFurnitureManager::IsPlaced(c_iToothbrush)) ? 21 : c_aWash[r]);
    return true;
}

bool DropRooms::SecondBathroom(CVillager& v, i32 iArg)
{
    if (!CInventory::IsOwned(c_iSecondBathroomItem))
        return true;
    CTutorialTip::Queue(eTTipInfo10, 0, false);
    return Bathroom(v, iArg);
}

bool DropRooms::Hammock(CVillager& v, i32 iArg)
{
    constexpr i32 c_iHammock = 482;
    if (CFurnitureManager::IsPlaced(c_iHammock))
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::Workshop(CVillager& v, i32)
{
    if (On(82))
        return Start(v, 79);
    if (!IsChild(v)) {
        if (const StateReaction* r = FirstOn(c_aWorkshopRepairs))
            return Start(v, r->iBehavior);
        if (Career(v) != eCareer_Workshop)
            return false;
        if (SickOrPregnant(v))
            RefuseNotUp(v);
        else
            Go(v, 75);
        return false;
    }
    Go(v, 13);
    return false;
}

bool DropRooms::Toilet(CVillager& v, i32)
{
    if (!IsChild(v) && On(26))
        return Start(v, 321);
    if (!Taken(39)) {
        if (v.m_sStats.m_iBladder >= 25)
            Go(v, 98);
        else
            RefuseNotUp(v);
        return true;
    }
    // Someone is on the toilet: hop about waiting.
    ClearPlan(v);
    CVillagerPlans::PlanToWalkToArea(v, 36, 200, 0, false);
    const char* szAnim = RandomInt(100) >= 50 ? "HaveToPeeNW" : "HaveToPeeW";
    CVillagerPlans::PlanToAnimateByName(v, 2 + RandomInt(3), szAnim, false, 0.0f);
    for (i32 i = 0; i < 3; ++i)
        CVillagerPlans::PlanToJump(v, -1);
    if (RandomInt(100) >= 50)
        CVillagerPlans::PlanToPlaySound(v, 119, 2, 1.0f);
    CVillagerPlans::PlanToStopSound(v);
    CVillagerPlans::StartStep(v, v);
    return true;
}

bool DropRooms::Shower(CVillager& v, i32 iArg)
{
    if (Taken(34) && Taken(50))
        RefuseShower(v);
    else if (v.m_sStats.m_iDirtiness >= 20)
        Go(v, iArg);
    return true;
}

bool DropRooms::SecondShower(CVillager& v, i32 iArg)
{
    if (CInventory::IsOwned(c_iSecondBathroomItem))
        Shower(v, iArg);
    return true;
}

bool DropRooms::Stove(CVillager& v, i32)
{
    if (On(4))
        Go(v, 108);
    else if (On(34))
        Go(v, 26);
    else
        FeedAdult(v, 50);
    return true;
}

bool DropRooms::Trash(CVillager& v, i32)
{
    if (theGameState::Instance()->Flag(eGameFlag_Trash).value != 0) {
        Go(v, 136);
        return true;
    }
    // The empty can says so.
    BehaviorArgumentBlock block;
    block.aInts[0] = eString_Text1981;
    v.SetBehavior(369, block.aInts);
    return true;
}

bool DropRooms::KitchenTable(CVillager& v, i32)
{
    if (On(81) && InsectsAbout())
        return Start(v, 92);
    MealOrKitchenWork(v, (v.m_sStats.m_iHunger < 35 || v.m_sIdentity.m_iAge <= c_iAdultAge) ? 37 : 50);
    return true;
}

bool DropRooms::Fridge(CVillager& v, i32)
{
    CEnvironment::StartState(StateId(16).i);
    if (On(48))
        return Start(v, 209);
    MealOrKitchenWork(v, (v.m_sStats.m_iHunger <= 30 || FirstSickness(v)) ? 25 : 37);
    return true;
}

bool DropRooms::Snack(CVillager& v, i32 iArg)
{
    if (v.m_sStats.m_iHunger > 30)
        Go(v, iArg);
    return true;
}

bool DropRooms::Office(CVillager& v, i32)
{
    if (On(23))
        Go(v, 324);
    else if (CPendingEvents::HasAny())
        Go(v, 93);
    else if (Career(v) != eCareer_Office)
        Go(v, 90);
    else if (SickOrPregnant(v))
        RefuseNotUp(v);
    else
        Go(v, 44);
    return true;
}

bool DropRooms::OfficeDoor(CVillager& v, i32 iArg)
{
    if (On(23))
        return ClearStart(v, 324);
    return Office(v, iArg);
}

bool DropRooms::Bed(CVillager& v, i32)
{
    return Start(v, (v.m_sStats.m_iEnergy > 50 || IsChild(v)) ? 237 : 245);
}

bool DropRooms::SeesUpgrade(CVillager& v, i32 iArg)
{
    if (CRoomUpgrades::CountTrack(0) > 1)
        SayAbout(v, iArg);
    return true;
}

bool DropRooms::KitchenCorner(CVillager& v, i32 iArg)
{
    if (CRoomUpgrades::CountTrack(0) == 3 && !v.m_sStats.IsSick() && IsChild(v))
        Go(v, iArg);
    return true;
}

bool DropRooms::Playroom(CVillager& v, i32 iArg)
{
    if (v.m_sStats.IsSick() || IsChild(v)) {
        Go(v, 374);
        SayAbout(v, eString_IsNotFeelingUpToThis);
        return true;
    }
    return Start(v, iArg);
}

bool DropRooms::Rest(CVillager& v, i32)
{
    if (v.m_sStats.IsSick() || v.m_sStats.m_iEnergy < 40)
        return Start(v, IsOld(v) ? 53 : 55);
    return Start(v, IsOld(v) ? 103 : 85);
}

bool DropRooms::RestLight(CVillager& v, i32)
{
    if (v.m_sStats.IsSick() || v.m_sStats.m_iEnergy < 40)
        return Start(v, 55);
    return Start(v, IsOld(v) ? 103 : 85);
}

bool DropRooms::Exercise(CVillager& v, i32 iArg)
{
    if (v.m_sStats.m_iEnergy > 50 && !v.m_sStats.IsSick())
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::HotSpot38(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (!FoundNear(v, 38, spot))
        return true;
    Go(v, iArg);
    CVillagerPlans::PlanToSwitchOffFurniture(v, spot.iSerial);
    CFurnitureManager::SetInUse(spot.iSerial, true, 0, 0, -1, 0, 0);
    return true;
}

bool DropRooms::HotSpot30(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 30, spot))
        Go(v, iArg);
    return true;
}

bool DropRooms::HotSpot55(CVillager& v, i32)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 55, spot)) {
        constexpr i32 c_aPlay[3] = {227, 225, 228};
        Go(v, c_aPlay[RandomInt(3)]);
    }
    return true;
}

bool DropRooms::HotSpot144(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 144, spot) && IsYoung(v))
        Go(v, iArg);
    return true;
}

bool DropRooms::AdultRepair(CVillager& v, i32 iArg)
{
    constexpr StateReaction c_aRooms[2][2] = {{{26, 321}, {27, 319}}, {{33, 323}, {32, 315}}};
    if (IsChild(v))
        return true;
    if (const StateReaction* r = FirstOn(c_aRooms[iArg != 0 ? 1 : 0]))
        Go(v, r->iBehavior);
    return true;
}

bool DropRooms::Repairs(CVillager& v, i32 iArg)
{
    if (v.m_sIdentity.m_iAge > c_iAdultAge) {
        if (const StateReaction* r = FirstOn(c_aHallRepairs))
            return ClearStart(v, r->iBehavior);
    }
    return Workshop(v, iArg);
}

bool DropRooms::Television(CVillager& v, i32)
{
    ClearPlan(v);
    constexpr i32 c_iLikesTelevision = 75;
    const bool bSet = CFurnitureManager::IsPlaced(499) || CFurnitureManager::IsPlaced(500);
    const bool bWatch = bSet && (v.m_sLikes.Has(c_iLikesTelevision) || RandomInt(100) <= 20);
    return Start(v, bWatch ? 62 : 393);
}

bool DropRooms::Socks(CVillager& v, i32 iArg)
{
    FurnitureSpot spot = {};
    if (FoundNear(v, 71, spot) && theGameState::Instance()->Flag(eGameFlag_StepCounter).value > 0)
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::Garden(CVillager& v, i32)
{
    if (On(80) && On(83) && InsectsAbout())
        return Start(v, 314);
    if (On(80)) {
        SayAbout(v, eString_NeedsSomethingElseFirst);
        ClearPlan(v);
        CVillagerPlans::PlanToShakeHead(v, 3, 0);
        CVillagerPlans::StartStep(v, v);
    }
    return true;
}

bool DropRooms::Picnic(CVillager& v, i32 iArg)
{
    // The picnic blanket and the drinks table: the party's own behaviour
    // while it is on, else a meal for an adult.
    struct Party {
        StateId state;
        i32 iParty;
        i32 iMeal;
    };
    constexpr Party c_aParties[2] = {{85, 437, 436}, {86, 439, 438}};
    const Party& p = c_aParties[iArg != 0 ? 1 : 0];
    ClearPlan(v);
    if (On(p.state))
        Go(v, p.iParty);
    else
        FeedAdult(v, p.iMeal);
    return true;
}
