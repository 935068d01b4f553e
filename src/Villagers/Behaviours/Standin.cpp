#include "Villagers/Behaviours/Standin.h"
#include "House/ContentMap.h"
#include "Villagers/Villager.h"
#include "core/vyoRandom.h"

namespace BehaviorStandin {

namespace {
// The house's indoor floor, an ordinary walking pace, and the pose there:
// standing, for two to four seconds.
constexpr i32 c_iIndoorFloor = 7;
constexpr i32 c_iWalkSpeed = 200;
constexpr i32 c_iStandingPose = 0;
constexpr i32 c_iShortestPose = 2;
constexpr i32 c_iPoseSpread = 3;

StartRecord g_starts[c_iKeptStarts];
i32 g_iCount = 0;
bool g_bWalking = true;
} // namespace

i32 StartCount()
{
    return g_iCount;
}

StartRecord LatestStart(i32 n)
{
    if (n < 0 || n >= c_iKeptStarts || n >= g_iCount)
        return StartRecord();
    return g_starts[(g_iCount - 1 - n) % c_iKeptStarts];
}

void Reset()
{
    for (StartRecord& r : g_starts)
        r = StartRecord();
    g_iCount = 0;
}

void Record(i32 iBehavior, const CVillager& villager, const i32* pBlock, bool bWithBlock)
{
    StartRecord& r = g_starts[g_iCount % c_iKeptStarts];
    r.iBehavior = iBehavior;
    r.pVillager = &villager;
    r.pBlock = pBlock;
    r.bWithBlock = bWithBlock;
    ++g_iCount;
}

void SetWalking(bool bOn) { g_bWalking = bOn; }

void PlanWalkAbout(CVillager& villager)
{
    if (!g_bWalking)
        return;
    // The point is drawn before the pose's length: draw order is behaviour.
    const vyoPoint pt = ContentMap.RandomPointInTerrain(c_iIndoorFloor);
    const i32 iSeconds = c_iShortestPose + RandomInt(c_iPoseSpread);
    CVillagerPlans::PlanToWalk(villager, pt, c_iWalkSpeed, 0);
    CVillagerPlans::PlanToPose(villager, iSeconds, c_iStandingPose);
    CVillagerPlans::StartStep(villager, villager);
}

} // namespace BehaviorStandin
