/*
 * Decides what a villager does when dropped on a room. The included table gives each room a
 * direction, a handler and an argument; Run finds the row, checks that the villager can act and
 * calls the handler, whose result tells whether the drop was dealt with. RunWalkTrigger stands
 * apart from the table and puts a fixed route in front of the villager's plan. The DropRooms
 * functions further down are shared by the handlers: tests of the villager, refusals that pair a
 * head shake with a status line, and plain handlers that start the behaviour named by their row's
 * argument.
 */
#include "Villagers/DropHandlers.h"
#include "Game/theGameState.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/DropHandlersRooms.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerPlans.h"
#include "core/vyoAssert.h"
#include "core/vyoRandom.h"

namespace {

struct DropRoom {
    i32 iRoom;
    i32 iDirection;
    DropHandler pHandler;
    i32 iArg;
};

constexpr DropRoom c_aRooms[] = {
#include "Villagers/DropHandlerRooms.inc"
};
constexpr i32 c_iNumRooms = (i32)(sizeof c_aRooms / sizeof c_aRooms[0]);
static_assert(c_iNumRooms == 110, "the content map has 110 rooms");

// Checked while compiling because RoomRow uses the room number as the index: a row out of place
// stops the build instead of giving a room its neighbour's handler.
constexpr bool RowsInRoomOrder()
{
    for (i32 i = 0; i < c_iNumRooms; ++i)
        if (c_aRooms[i].iRoom != i)
            return false;
    return true;
}
static_assert(RowsInRoomOrder(), "the drop rows are listed room by room");

const DropRoom* RoomRow(i32 iRoom) { return (iRoom >= 0 && iRoom < c_iNumRooms) ? &c_aRooms[iRoom] : nullptr; }

// Someone in the hand, gone from the house or dead does nothing where it
// lands.
bool CanAct(const CVillager& v) { return v.IsPresent() && v.IsLiving() && !v.m_bCarried; }

constexpr i32 c_iRouteSpeed = 200;
// Walk trigger 1: inserted one by one at the head, so walked last to first.
constexpr vyoPoint c_aTriggerRoute[] = {vyoPoint(1157, 647), vyoPoint(1190, 466), vyoPoint(1384, 323),
                                        vyoPoint(1510, 354)};

// Whether the walker is already on its way along the route: the route's
// first leg lies back across the marked cells, and firing again there would
// pile route on route while the walker stands still.
bool WalkingTheRoute(const CVillager& v)
{
    // Just the action at the head counts, and its arg[2] and arg[3] must match a point of the
    // route; a path to another place does not block the trigger.
    const CVillagerAction& head = v.m_aActions[0];
    if (head.kind != eAction_FollowPath)
        return false;
    for (const vyoPoint& pt : c_aTriggerRoute)
        if (head.arg[2] == pt.x && head.arg[3] == pt.y)
            return true;
    return false;
}

} // namespace

bool CDropHandlers::Run(CVillager& v, i32 iRoom)
{
    const DropRoom* pRow = RoomRow(iRoom);
    // A villager that cannot act gets false too, the same answer as a room without a handler.
    if (!pRow || !pRow->pHandler || !CanAct(v))
        return false;
    return pRow->pHandler(v, pRow->iArg);
}

i32 CDropHandlers::SnapZone(i32 iRoom)
{
    const DropRoom* pRow = RoomRow(iRoom);
    // Here -1 stands for a number outside the table; a room inside it gives the direction its row
    // holds, whether or not it has a handler.
    return pRow ? pRow->iDirection : -1;
}

bool RunWalkTrigger(CVillager& v, i32 iExtra)
{
    if (iExtra != 1 || WalkingTheRoute(v))
        return false;
    // Each call goes in front of the one before, so the walk runs 1510,354, then 1384,323, then
    // 1190,466 and ends at 1157,647.
    for (const vyoPoint& pt : c_aTriggerRoute)
        CVillagerPlans::PlanToWalkXY(v, pt.x, pt.y, c_iRouteSpeed, 1);
    // Comes after the whole route is in, so the step started is the last point inserted.
    CVillagerPlans::StartStep(v, v);
    return true;
}

// What the handlers share.

bool DropRooms::IsChild(const CVillager& v) { return v.m_sIdentity.m_iAge < c_iAdultAge; }
bool DropRooms::IsGrown(const CVillager& v) { return !IsChild(v); }
bool DropRooms::IsYoung(const CVillager& v) { return v.m_sIdentity.m_iAge < c_iYoungBelow; }
// Not the opposite of IsYoung: someone aged exactly c_iYoungBelow is neither.
bool DropRooms::IsOld(const CVillager& v) { return v.m_sIdentity.m_iAge > c_iYoungBelow; }
bool DropRooms::IsPregnant(const CVillager& v) { return v.m_sStats.m_iPregnantSince != 0; }
i32 DropRooms::Career(const CVillager& v) { return v.m_sJob.Category(); }

void DropRooms::Go(CVillager& v, eBehavior eId) { v.SetBehavior(eId, nullptr); }

eBehavior DropRooms::ArgBehavior(i32 iArg)
{
    // The argument is a plain number from the room table, so its range is checked before the cast.
    VYO_ASSERT(iArg >= 0 && iArg < eBehavior_NumberOf);
    return static_cast<eBehavior>(iArg);
}

// A visitor dropped somewhere stays a visitor.
void DropRooms::ClearPlan(CVillager& v) { CVillagerPlans::Clear(v, v, true); }

namespace {
void ShakeAndSay(CVillager& v, i32 iString)
{
    DropRooms::Go(v, eBehavior_ShakeHead);
    CStatusLine::ShowString(iString, -1);
}
} // namespace

void DropRooms::SayAbout(const CVillager& v, i32 iString)
{
    CStatusLine::ShowWithPrefix(iString, v.m_sIdentity.m_iSex == 1);
}

void DropRooms::RefuseNotUp(CVillager& v)
{
    Go(v, eBehavior_ShakeHead);
    SayAbout(v, eString_IsNotFeelingUpToThis);
}
void DropRooms::RefuseTooYoung(CVillager& v) { ShakeAndSay(v, eString_ThisPersonIsTooYoung); }
void DropRooms::RefuseFood(CVillager& v) { ShakeAndSay(v, eString_WorriedAboutFood); }
void DropRooms::RefuseShower(CVillager& v) { ShakeAndSay(v, eString_ShowerIsTaken); }

// Returning true marks the drop as dealt with, whereas a row with no handler makes Run return
// false.
bool DropRooms::Nothing(CVillager&, i32) { return true; }

bool DropRooms::Start(CVillager& v, i32 iArg)
{
    Go(v, ArgBehavior(iArg));
    return true;
}

bool DropRooms::ClearStart(CVillager& v, i32 iArg)
{
    ClearPlan(v);
    return Start(v, iArg);
}

bool DropRooms::ClearStartYoung(CVillager& v, i32 iArg)
{
    // The plan goes before the age is looked at; ClearStartChild tests first and leaves a grown
    // villager's plan alone.
    ClearPlan(v);
    return StartWhen<IsYoung>(v, iArg);
}

bool DropRooms::ClearStartChild(CVillager& v, i32 iArg)
{
    if (IsChild(v))
        ClearStart(v, iArg);
    return true;
}

bool DropRooms::StartForAll(CVillager&, i32 iArg)
{
    constexpr i32 c_iOpenAge = 7;
    CVillagerManager::StartBehaviorForAll(ArgBehavior(iArg), c_iOpenAge, c_iOpenAge, -1, nullptr, 0);
    return true;
}

bool DropRooms::CollectionScene(CVillager&, i32)
{
    theGameState* pState = theGameState::Instance();
    pState->SwitchScene(eScene_Collection);
    // The selection is remembered before it is cleared below. A negative index means nobody is
    // selected, and the earlier remembered villager then stays.
    if (pState->GetSelectedVillager() >= 0)
        pState->SetLastSelectedVillager(pState->GetSelectedVillager());
    CVillagerManager::ClearSelection();
    return true;
}
