// The repairs of the house problems: the two fires, the leaking sinks, the
// clogged showers and toilets, the router and the overhaul of the office
// computers. Each fix switches its problem off near its end and counts
// towards "Handyman" (also when the problem was already off by then); with
// the starter tool box owned when the script runs, it also sets the game
// flag that keeps the problem from coming back.
#include "Villagers/Behaviours/BehaviorScripts.h"
#include "Achievements/AchievementIds.h"
#include "House/ContentMap.h"
#include "Inventory/Inventory.h"
#include "Utils/SoundIds.h"
#include "Utils/StringIds.h"
#include "Villagers/Behaviours/BehaviorText.h"
#include "Villagers/Behaviours/ScriptSteps.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include <initializer_list>

namespace {

// Walks of the repairs: hurried to the tools and the problem, the usual
// pace around it.
constexpr i32 c_iHurry = 350;
constexpr i32 c_iAround = 200;

// The tool stores.
constexpr i32 c_iToolWall = 264;
constexpr i32 c_iRedToolBox = 262;
constexpr i32 c_iStarterToolBox = 265;
constexpr i32 c_iWorkshopArea = 63;
constexpr i32 c_iDrawerArea = 64;
constexpr i32 c_iRedToolBoxArea = 67;
constexpr i32 c_iToolWallArea = 68;

// What the hands carry.
constexpr i32 c_iWrench = 11;
constexpr i32 c_iPlunger = 38;
constexpr i32 c_iExtinguisher = 36;
constexpr i32 c_iRag = 63;

constexpr i32 c_iJumpHeight = 10;
constexpr i32 c_iFoamDy = -30;

// Order A: the workshop first when a store there holds the tools, else the
// drawer; the wrench in the hand.
void FetchWrenchFromWorkshop(CVillager& v)
{
    if (CInventory::IsOwned(c_iToolWall)) {
        Steps::Area(v, c_iWorkshopArea, c_iHurry);
        Steps::Work(v, 2);
        Steps::Area(v, c_iToolWallArea, c_iHurry);
    } else if (CInventory::IsOwned(c_iRedToolBox)) {
        Steps::Area(v, c_iWorkshopArea, c_iHurry);
        Steps::Work(v, 2);
        Steps::Area(v, c_iRedToolBoxArea, c_iHurry);
    } else {
        Steps::Area(v, c_iDrawerArea, c_iHurry);
    }
    Steps::Sound(v, eSound_DrawerClose);
    Steps::Work(v, 3);
    Steps::Hold(v, c_iWrench);
}

// Order B: the drawer first, then a store when one holds the tools.
void FetchToolsFromDrawer(CVillager& v)
{
    if (CInventory::IsOwned(c_iToolWall)) {
        Steps::Area(v, c_iDrawerArea, c_iHurry);
        Steps::Work(v, 2);
        Steps::Area(v, c_iToolWallArea, c_iHurry);
        return;
    }
    Steps::Area(v, c_iDrawerArea, c_iHurry);
    if (CInventory::IsOwned(c_iRedToolBox)) {
        Steps::Work(v, 2);
        Steps::Area(v, c_iRedToolBoxArea, c_iHurry);
    }
}

void FetchWrenchFromDrawer(CVillager& v)
{
    FetchToolsFromDrawer(v);
    Steps::Sound(v, eSound_DrawerClose);
    Steps::Work(v, 3);
    Steps::Hold(v, c_iWrench);
}

void FetchPlunger(CVillager& v)
{
    FetchToolsFromDrawer(v);
    Steps::Work(v, 2);
    Steps::Sound(v, eSound_Bush3);
    Steps::Hold(v, c_iPlunger);
}

void BendOnce(CVillager& v) { Steps::Anim(v, eAnim_Bend, 2); }

// Wiping up at a fixture: the rag, three wipes, the rag put down.
void WipeUp(CVillager& v, i32 iArea)
{
    Steps::Hold(v, c_iRag);
    for (i32 i = 0; i < 3; ++i) {
        Steps::Area(v, iArea, c_iAround);
        BendOnce(v);
    }
    Steps::PutDown(v);
}

void Relieved(CVillager& v) { Steps::Pose(v, 16, Steps::Range(1, 2)); }

void Jumps(CVillager& v, i32 n)
{
    for (i32 i = 0; i < n; ++i)
        CVillagerPlans::PlanToJump(v, c_iJumpHeight);
}

void Handyman(CVillager& v) { CVillagerPlans::PlanToAddAchievementProgress(v, eAchievement_Fixed10Malfunctions, 0); }

// The flag is decided when the script runs: a tool box bought later does
// not keep this problem away.
void FlagWhenToolBoxOwned(CVillager& v, i32 iFlag)
{
    if (CInventory::IsOwned(c_iStarterToolBox))
        CVillagerPlans::PlanToSetGameFlag(v, iFlag);
}

void Tired(CVillager& v)
{
    CVillagerPlans::PlanToAddDirtiness(v, 4);
    CVillagerPlans::PlanToAddMood(v, 1);
    CVillagerPlans::PlanToSubtractEnergy(v, 2);
}

void StatesOff(CVillager& v, std::initializer_list<HouseStateId> states)
{
    for (HouseStateId eState : states)
        Steps::StateOff(v, eState);
}

// The common ending of the fixes: relief, four jumps, the problem off, the
// count, the flag, and the cost of the work.
void CommonEnding(CVillager& v, std::initializer_list<HouseStateId> states, i32 iFlag)
{
    Relieved(v);
    Jumps(v, 4);
    StatesOff(v, states);
    Handyman(v);
    FlagWhenToolBoxOwned(v, iFlag);
    Tired(v);
}

// The quiet ending of the bathroom sinks: relief, no jumps.
void SinkEnding(CVillager& v, HouseStateId eState, i32 iFlag)
{
    Relieved(v);
    Steps::StateOff(v, eState);
    Handyman(v);
    FlagWhenToolBoxOwned(v, iFlag);
    Tired(v);
}

// The bathroom sinks after the tools: the wrench at the sink, the drip
// tested, the wiping up.
void MendSink(CVillager& v, i32 iSinkArea, bool bSecondLook)
{
    Steps::Area(v, iSinkArea, c_iHurry);
    Steps::Sound(v, eSound_Hammerwoodloop);
    Steps::Bend(v, 3);
    if (bSecondLook) {
        Steps::Area(v, iSinkArea, c_iAround);
        Steps::Bend(v, 4);
    }
    Steps::Work(v, Steps::Range(3, 5));
    Steps::Sound(v, eSound_Testtube);
    Steps::PutDown(v);
    Steps::StopSound(v);
    Steps::Pose(v, 10, Steps::Range(1, 2));
    WipeUp(v, iSinkArea);
}

// The toilets: one layout per bathroom.
struct ToiletRoom {
    bool bAreas;     // the toilet and basin are areas (else world points)
    i32 iToiletArea;
    i32 iBasinArea;
    vyoPoint ptToilet;
    vyoPoint ptBasin;
    HouseStateId eDoor;
    HouseStateId eClog;
    i32 iRagArea;
    i32 iFlag;
};
constexpr ToiletRoom c_firstToilet{true, 59, 36, vyoPoint(0, 0), vyoPoint(0, 0), eHouseState_ToiletDoorOpen,
                                   eHouseState_ToiletClogged, 32, 13};
constexpr ToiletRoom c_secondToilet{false, 0, 0, vyoPoint(1200, 375), vyoPoint(1246, 347), eHouseState_Toilet2DoorOpen,
                                    eHouseState_Toilet2Clogged, 110, 16};

void ToToilet(CVillager& v, const ToiletRoom& room)
{
    if (room.bAreas)
        Steps::Area(v, room.iToiletArea, c_iAround);
    else
        Steps::ToPoint(v, room.ptToilet, c_iAround);
}

void ToBasin(CVillager& v, const ToiletRoom& room)
{
    if (room.bAreas)
        Steps::Area(v, room.iBasinArea, c_iAround);
    else
        Steps::ToPoint(v, room.ptBasin, c_iAround);
}

void UnclogToilet(CVillager& v, const ToiletRoom& room)
{
    SetVillagerDoingText(v, eSayFixingTheBlockedToilet);
    FetchPlunger(v);
    ToToilet(v, room);
    Steps::Work(v, Steps::Range(2, 4));
    Steps::StateOn(v, room.eDoor);
    Steps::Bend(v, Steps::Range(2, 4));
    Steps::Work(v, Steps::Range(1, 2));
    Steps::Sound(v, eSound_Toilet);
    Steps::Bend(v, Steps::Range(1, 2));
    Steps::Hold(v, c_iRag);
    ToToilet(v, room);
    BendOnce(v);
    ToBasin(v, room);
    Steps::Sound(v, eSound_Beaker);
    CVillagerPlans::PlanToHold(v, 2);
    for (i32 i = 0; i < 2; ++i) {
        ToToilet(v, room);
        BendOnce(v);
    }
    Steps::StopSound(v);
    Steps::PutDown(v);
    StatesOff(v, {room.eClog, room.eDoor});
    Relieved(v);
    Jumps(v, 4);
    Steps::Hold(v, c_iRag);
    Steps::Area(v, room.iRagArea, c_iAround);
    Steps::Work(v, Steps::Range(2, 5));
    Steps::PutDown(v);
    Handyman(v);
    FlagWhenToolBoxOwned(v, room.iFlag);
    Tired(v);
    Steps::Finish(v);
}

// The two office computers for the overhaul.
struct ComputerSeat {
    vyoPoint pt;
    i32 iPose;
};

void SitAt(CVillager& v, const ComputerSeat& seat)
{
    Steps::ToPoint(v, seat.pt, c_iAround);
    Steps::Pose(v, seat.iPose, Steps::Range(1, 2));
    Steps::Sound(v, eSound_ButtonKeypress);
}

void OverhaulTurn(CVillager& v, const ComputerSeat& seat)
{
    Steps::ToPoint(v, seat.pt, c_iAround);
    Steps::Work(v, 3);
    Steps::Pose(v, seat.iPose, Steps::Range(1, 2));
    Steps::Sound(v, eSound_Typing1);
    Steps::Pose(v, seat.iPose, Steps::Range(1, 2));
    Steps::ToPoint(v, seat.pt, c_iAround);
    Steps::Bend(v, 3);
    Steps::Work(v, 3);
}

} // namespace

void BehaviorScripts::PutOutStoveFire(CVillager& v)
{
    SetVillagerDoingText(v, eSayPuttingOutAStoveFire);
    Steps::Area(v, 73, c_iHurry);
    Steps::Bend(v, 1);
    Steps::Hold(v, c_iExtinguisher);
    Steps::Area(v, 74, c_iHurry);
    Steps::Sound(v, eSound_Rain);
    Steps::Work(v, 2);
    Steps::Sound(v, eSound_Rain);
    Steps::Bend(v, 1);
    Steps::Sound(v, eSound_Rain);
    CVillagerPlans::PlanToShowEffect(v, eEffect_Foam, 0, c_iFoamDy);
    Steps::Work(v, 3);
    CVillagerPlans::PlanToShowEffect(v, eEffect_Foam, 0, c_iFoamDy);
    // The fire ends the insects too, but cures nothing: the ants may come
    // back.
    StatesOff(v, {eHouseState_OvenFire, eHouseState_Insects, eHouseState_Ants, eHouseState_Ants2});
    FlagWhenToolBoxOwned(v, 11);
    Steps::StopSound(v);
    Steps::Bend(v, 4);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::PutDown(v);
    Relieved(v);
    Jumps(v, 4);
    Tired(v);
    Handyman(v);
    Steps::Finish(v);
}

void BehaviorScripts::FixLeakySink2(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheLeakySink);
    FetchWrenchFromWorkshop(v);
    Steps::Area(v, 26, c_iHurry);
    Steps::Sound(v, eSound_Hammerwoodloop);
    Steps::Bend(v, 3);
    Steps::Sound(v, eSound_Testtube);
    Steps::Work(v, Steps::Range(1, 2));
    Steps::StopSound(v);
    Steps::PutDown(v);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::Pose(v, 10, Steps::Range(1, 2));
    WipeUp(v, 26);
    CommonEnding(v, {eHouseState_KitchenSinkLeak}, 10);
    Steps::Finish(v);
}

void BehaviorScripts::FixLeakySink3(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheLeakySink);
    FetchWrenchFromWorkshop(v);
    MendSink(v, 32, false);
    SinkEnding(v, eHouseState_BathroomSinkLeak, 8);
    Steps::Finish(v);
}

void BehaviorScripts::FixLeakySink4(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheLeakySink);
    FetchWrenchFromWorkshop(v);
    MendSink(v, 33, true);
    SinkEnding(v, eHouseState_BathroomSink2Leak, 9);
    Steps::Finish(v);
}

void BehaviorScripts::FixLeakySink(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheLeakySink);
    FetchWrenchFromDrawer(v);
    MendSink(v, 110, false);
    SinkEnding(v, eHouseState_Bathroom2SinkLeak, 18);
    Steps::Finish(v);
}

void BehaviorScripts::FixShower(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheShower);
    FetchPlunger(v);
    Steps::Area(v, 34, c_iHurry);
    Steps::Sound(v, eSound_Shower);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::Area(v, 35, c_iAround);
    Steps::Sound(v, eSound_Shower);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::Hold(v, c_iRag);
    for (i32 i = 0; i < 3; ++i) {
        Steps::Area(v, 34, c_iAround);
        BendOnce(v);
    }
    Steps::StopSound(v);
    Steps::Area(v, 32, c_iAround);
    Steps::PutDown(v);
    CommonEnding(v, {eHouseState_ShowerClogged}, 14);
    Steps::Finish(v);
}

void BehaviorScripts::FixShower2(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheShower);
    FetchPlunger(v);
    Steps::ToBox(v, 1120, 1147, 348, 365, c_iHurry);
    Steps::Sound(v, eSound_Shower);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::ToBox(v, 1145, 1148, 286, 289, c_iAround);
    Steps::Sound(v, eSound_Shower);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::Hold(v, c_iRag);
    Steps::ToBox(v, 1120, 1147, 348, 365, c_iAround);
    BendOnce(v);
    Steps::ToBox(v, 1145, 1156, 286, 301, c_iAround);
    BendOnce(v);
    Steps::ToBox(v, 1120, 1147, 348, 365, c_iAround);
    BendOnce(v);
    Steps::StopSound(v);
    Steps::Area(v, 110, c_iAround);
    Steps::PutDown(v);
    CommonEnding(v, {eHouseState_Shower2Clogged}, 17);
    Steps::Finish(v);
}

void BehaviorScripts::FixBlockedToilet(CVillager& v) { UnclogToilet(v, c_firstToilet); }

void BehaviorScripts::FixBlockedToilet2(CVillager& v) { UnclogToilet(v, c_secondToilet); }

void BehaviorScripts::PutOutLaundryFire(CVillager& v)
{
    SetVillagerDoingText(v, eSayPuttingOutTheLaundryFire);
    Steps::Area(v, 73, c_iHurry);
    Steps::Bend(v, 1);
    Steps::Hold(v, c_iExtinguisher);
    Steps::Area(v, 72, c_iHurry);
    Steps::Sound(v, eSound_Rain);
    CVillagerPlans::PlanToShowEffect(v, eEffect_Foam, 0, c_iFoamDy);
    Steps::Work(v, 3);
    CVillagerPlans::PlanToShowEffect(v, eEffect_Foam, 0, c_iFoamDy);
    Steps::Bend(v, 4);
    Steps::Work(v, Steps::Range(3, 5));
    Steps::Sound(v, eSound_Rain);
    Steps::PutDown(v);
    CommonEnding(v, {eHouseState_DryerLintFire}, 12);
    Steps::Finish(v);
}

void BehaviorScripts::FixRouter(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheRouter);
    Steps::Area(v, 42, c_iAround);
    Steps::Work(v, 3);
    Steps::Sound(v, eSound_OfficeSounds);
    Steps::Pose(v, 13, Steps::Range(2, 4));
    Steps::Work(v, 3);
    Steps::Sound(v, eSound_OfficeSounds);
    Steps::Pose(v, 13, Steps::Range(3, 6));
    Steps::SoundBySex(v, eSound_HmmFemale2, eSound_HmmMale1);
    Steps::Pose(v, 13, Steps::Range(2, 4));
    Steps::Area(v, 77, c_iAround);
    CVillagerPlans::PlanToPoseWithHead(v, Steps::Range(1, 2), 0, 3, 3);
    Steps::StateOff(v, eHouseState_NoInternet);
    CVillagerPlans::PlanToPoseWithHead(v, Steps::Range(1, 2), 0, 3, 3);
    Jumps(v, 3);
    Handyman(v);
    CVillagerPlans::PlanToAddMood(v, 3);
    Steps::Finish(v);
}

void BehaviorScripts::FixComputers(CVillager& v)
{
    SetVillagerDoingText(v, eSayFixingTheComputers);
    // Without both computers in the map there are no seats to walk to: the
    // text stays and nothing is planned.
    vyoPoint ptA, ptB;
    if (!ContentMap.GetObjectPosition(61, ptA) || !ContentMap.GetObjectPosition(62, ptB))
        return;
    const ComputerSeat seatA{vyoPoint(ptA.x - 35, ptA.y + 30), 13};
    const ComputerSeat seatB{vyoPoint(ptB.x + 35, ptB.y + 30), 10};
    SitAt(v, seatA);
    Steps::StateOff(v, eHouseState_EastComputerOn);
    SitAt(v, seatB);
    Steps::StateOff(v, eHouseState_WestComputerOn);
    for (i32 i = 0; i < 2; ++i)
        OverhaulTurn(v, Steps::OneOf(2) == 0 ? seatA : seatB);
    SitAt(v, seatA);
    Steps::StateOn(v, eHouseState_EastComputerOn);
    SitAt(v, seatB);
    Steps::StateOn(v, eHouseState_WestComputerOn);
    Jumps(v, 4);
    CVillagerPlans::PlanToAddMood(v, 5);
    Steps::Finish(v);
}
