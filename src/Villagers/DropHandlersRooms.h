#pragma once
// The handlers of the drop table and what they share. A handler gets the
// dropped villager and its row's argument (a behaviour id for the rows that
// only start one) and returns whether it dealt with the drop.
#include "Villagers/Behaviors.h"
#include "core/vyoRandom.h"
#include "core/vyoTypes.h"

class CVillager;

typedef bool (*DropHandler)(CVillager& v, i32 iArg);

namespace DropRooms {

// Age bounds in age units.
constexpr i32 c_iAdultAge = 280;
constexpr i32 c_iYoungBelow = 360;

bool IsChild(const CVillager& v);
bool IsGrown(const CVillager& v);
bool IsYoung(const CVillager& v);
bool IsOld(const CVillager& v);
bool IsPregnant(const CVillager& v);
i32 Career(const CVillager& v);

void Go(CVillager& v, eBehavior eId);
// A row's argument as the behaviour it names.
eBehavior ArgBehavior(i32 iArg);
void ClearPlan(CVillager& v);
// "He" or "She" before text iString on the status line.
void SayAbout(const CVillager& v, i32 iString);
// The four refusals: a head shake and their status texts.
void RefuseNotUp(CVillager& v);
void RefuseTooYoung(CVillager& v);
void RefuseFood(CVillager& v);
void RefuseShower(CVillager& v);

// Rows that only start their argument, or do nothing at all.
bool Nothing(CVillager& v, i32 iArg);
bool Start(CVillager& v, i32 iArg);
bool ClearStart(CVillager& v, i32 iArg);
bool ClearStartYoung(CVillager& v, i32 iArg);
bool ClearStartChild(CVillager& v, i32 iArg);
bool StartForAll(CVillager& v, i32 iArg);
bool CollectionScene(CVillager& v, i32 iArg);

// Starts First or Second at even odds (First at RandomInt(100) >= 50).
template <eBehavior First, eBehavior Second>
bool EvenOdds(CVillager& v, i32)
{
    Go(v, RandomInt(100) >= 50 ? First : Second);
    return true;
}

template <eBehavior First, eBehavior Second>
bool ClearEvenOdds(CVillager& v, i32 iArg)
{
    ClearPlan(v);
    return EvenOdds<First, Second>(v, iArg);
}

// Starts the argument only for a villager that passes Test.
template <bool (*Test)(const CVillager&)>
bool StartWhen(CVillager& v, i32 iArg)
{
    if (Test(v))
        Go(v, ArgBehavior(iArg));
    return true;
}

// Rooms with rules of their own (DropHandlersRooms.cpp).
bool Bathroom(CVillager& v, i32 iArg);
bool SecondBathroom(CVillager& v, i32 iArg);
bool Hammock(CVillager& v, i32 iArg);
bool Workshop(CVillager& v, i32 iArg);
bool Toilet(CVillager& v, i32 iArg);
bool Shower(CVillager& v, i32 iArg);
bool Stove(CVillager& v, i32 iArg);
bool Trash(CVillager& v, i32 iArg);
bool KitchenTable(CVillager& v, i32 iArg);
bool Snack(CVillager& v, i32 iArg);
bool Bed(CVillager& v, i32 iArg);
bool Office(CVillager& v, i32 iArg);
bool OfficeDoor(CVillager& v, i32 iArg);
bool Fridge(CVillager& v, i32 iArg);
bool SeesUpgrade(CVillager& v, i32 iArg);
bool KitchenCorner(CVillager& v, i32 iArg);
bool Playroom(CVillager& v, i32 iArg);
bool Rest(CVillager& v, i32 iArg);
bool RestLight(CVillager& v, i32 iArg);
bool Exercise(CVillager& v, i32 iArg);
bool HotSpot38(CVillager& v, i32 iArg);
bool HotSpot30(CVillager& v, i32 iArg);
bool HotSpot55(CVillager& v, i32 iArg);
// The repair of the first of the room's two problems that is on, for a
// grown-up; the argument picks the room.
bool AdultRepair(CVillager& v, i32 iArg);
bool Television(CVillager& v, i32 iArg);
bool Socks(CVillager& v, i32 iArg);
bool Repairs(CVillager& v, i32 iArg);
bool SecondShower(CVillager& v, i32 iArg);
bool Garden(CVillager& v, i32 iArg);
bool HotSpot144(CVillager& v, i32 iArg);
bool Picnic(CVillager& v, i32 iArg);

} // namespace DropRooms
