/*
 * Keeps the food count, the time of the last delivery and four food-kind marks as static state.
 * CheckDailyDelivery compares that time with CGameClock and hands the whole days to Deliver, which
 * adds the food through the clamping Add. Save, Check and Load share one 16-byte layout: count at
 * 0, switch at 4, delivery time at 8, marks from 12.
 */
#include "Game/FoodSupply.h"
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "Game/RecordChecks.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include "core/vyoRecord.h"
#include <climits>
#include <cstring>

i32 CFoodSupply::sm_iFoodCount = 0;
bool CFoodSupply::sm_bDeliveryOn = true;
u32 CFoodSupply::sm_uLastDelivery = 0;
u8 CFoodSupply::sm_kindServed[CFoodSupply::c_iKinds] = {};

namespace {
// The boosts a delivery gives every villager, in this order.
constexpr i32 c_deliveryBoosts[] = {0, 2, 1, 3};
} // namespace

void CFoodSupply::Reset(bool bKeepKinds)
{
    i32 iExtra = RandomInt(50);
    sm_iFoodCount = 50 + iExtra;
    sm_bDeliveryOn = true;
    // Starts the first day now, so the game clock must already be set for this game; the first
    // delivery falls due 86400 game seconds later.
    sm_uLastDelivery = CGameClock::Now();
    if (!bKeepKinds)
        std::memset(sm_kindServed, 0, sizeof sm_kindServed);
}

void CFoodSupply::Add(i32 n)
{
    // Summed in 64 bits so that the clamps see the true result: 2147483000 + 1000 is cut to
    // INT_MAX, where a 32-bit sum would overflow.
    i64 iSum = (i64)(sm_iFoodCount < 0 ? 0 : sm_iFoodCount) + n;
    if (iSum < 0)
        iSum = 0;
    else if (iSum > INT_MAX)
        iSum = INT_MAX;
    sm_iFoodCount = (i32)iSum;
}

void CFoodSupply::MarkFoodKind(i32 iKind)
{
    if (iKind < 0 || iKind >= c_iKinds)
        return;
    sm_kindServed[iKind] = 1;
    // The first kind not yet served ends the call, so progress needs all four marks.
    for (u8 served : sm_kindServed)
        if (!served)
            return;
    CAchievement::AddProgress(eAchievement_BoughtAllOrganicFoodGroups, 1);
}

void CFoodSupply::Deliver(i32 iDays)
{
    i64 iFood = (i64)c_iDailyDelivery * iDays;
    Add(iFood > INT_MAX ? INT_MAX : (i32)iFood);
    for (i32 iBoost : c_deliveryBoosts)
        CVillagerManager::GiveBoostToAll(iBoost, false);
    CAchievement::AddProgress(eAchievement_BoughtAllFoodGroupsInADay, 1);
}

void CFoodSupply::CheckDailyDelivery()
{
    if (sm_iFoodCount < 0)
        sm_iFoodCount = 0;
    u32 uNow = CGameClock::Now();
    // A last delivery that lies ahead of the clock (a save from a clock that
    // ran further) delivers nothing until the clock catches up.
    if (uNow <= sm_uLastDelivery)
        return;
    u32 s = uNow - sm_uLastDelivery;
    if (s < c_uDaySeconds)
        return;
    u32 uDays = s / c_uDaySeconds;
    Deliver((i32)uDays);
    // Moves on by whole days, not to now, so the remainder counts towards the next delivery: after
    // 200000 seconds, 2 days bring 1000 food and 27200 seconds carry over.
    sm_uLastDelivery += uDays * c_uDaySeconds;
}

bool CFoodSupply::Save(u8* pOut)
{
    vyoByteWriter w(pOut, c_uRecordSize);
    w.WriteI32(sm_iFoodCount < 0 ? 0 : sm_iFoodCount);
    w.WriteI32(sm_bDeliveryOn ? 1 : 0);
    w.WriteU32(sm_uLastDelivery);
    w.WriteBytes(sm_kindServed, sizeof sm_kindServed);
    return !w.Failed();
}

bool CFoodSupply::Check(const u8* pIn)
{
    // A negative count is read as 0; the switch and the marks are 0 or 1.
    if (RecordU32At(pIn, 4) > 1)
        return false;
    for (u32 i = 0; i < (u32)c_iKinds; ++i)
        if (pIn[12 + i] > 1)
            return false;
    return true;
}

bool CFoodSupply::Load(const u8* pIn)
{
    vyoByteReader r(pIn, c_uRecordSize);
    i32 iCount = 0, iOn = 0;
    u32 uLast = 0;
    // Read into locals first, so that a failed read leaves the current stock as it was.
    u8 kinds[c_iKinds] = {};
    r.ReadI32(iCount);
    r.ReadI32(iOn);
    r.ReadU32(uLast);
    r.ReadBytes(kinds, sizeof kinds);
    if (r.Failed())
        return false;
    sm_iFoodCount = iCount < 0 ? 0 : iCount;
    sm_bDeliveryOn = iOn != 0;
    sm_uLastDelivery = uLast;
    for (i32 i = 0; i < c_iKinds; ++i)
        sm_kindServed[i] = kinds[i] ? 1 : 0;
    return true;
}
