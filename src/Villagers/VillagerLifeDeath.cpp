// A death: the body is laid in repose (by a bed or a sofa when there is
// one near the living room) and, for the first death of a batch, the
// family gathers round it to mourn while the camera shows them.
#include "Villagers/VillagerLife.h"
#include "Game/GameClock.h"
#include "House/Camera.h"
#include "House/ContentMap.h"
#include "Inventory/FurnitureManager.h"
#include "Utils/AnalyticsManager.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "Villagers/VillagerManagerState.h"

namespace {

const vyoPoint c_ptDeathSpot(1590, 1028);
const vyoPoint c_ptGathering(1690, 1078);

// The pieces a body is laid by, in order of preference, and the facing of
// the mourners for each rotation of the piece.
struct ReposePiece {
    i32 iHotSpot;
    i32 facings[4];
};
constexpr ReposePiece c_pieces[] = {{18, {0, 3, 3, 0}}, {90, {0, 3, 3, 0}}, {96, {3, 0, 0, 3}}, {91, {3, 0, 0, 3}}};

// The first repose piece near the death spot; its hot spot, or 0.
i32 FindReposePiece(VillagerManagerState& s)
{
    for (const ReposePiece& piece : c_pieces) {
        FurnitureSpot spot{};
        if (!CFurnitureManager::FindHotSpot(piece.iHotSpot, c_ptDeathSpot, spot, true, 0))
            continue;
        s.ptGathering = spot.ptUse;
        s.iDeathFacing = piece.facings[(u32)spot.iRotation & 3u];
        return piece.iHotSpot;
    }
    return 0;
}

// The camera eases toward the view centred on the mourners, held inside
// the world.
void ShowGathering(vyoPoint pt)
{
    const vyoPoint ptFrom = Camera.GetOrigin();
    Camera.Stop();
    Camera.CenterOn(pt, false);
    const vyoPoint ptTarget = Camera.GetOrigin();
    Camera.SetOrigin(ptFrom);
    Camera.MoveToward(ptTarget);
}

void GatherFamily(vyoPoint pt)
{
    CVillagerManager::GatherMembers(pt, 7, -1);
    CVillagerManager::StartBehaviorForAll(eBehavior_MournDead, 7, 7, -1, nullptr, 0);
    CVillagerManager::ClearSelection();
    ShowGathering(pt);
}

} // namespace

void CVillagerManager::Die(i32 iSlot, bool bNotFirst)
{
    if ((u32)iSlot >= (u32)VillagerManager_c_iNumMembers)
        return;
    VillagerManagerState& s = VillagerManagerState::Get();
    CVillager& v = s.villagers[iSlot];
    s.bDeathStaged[iSlot] = true;
    s.ptDeathSpot = c_ptDeathSpot;
    s.ptGathering = ContentMap.RandomOpenPointInRect(c_ptGathering, 30, 30, true, true, 0);
    s.iDeathFacing = 0;
    const i32 iHotSpot = FindReposePiece(s);
    if (!bNotFirst)
        GatherFamily(s.ptGathering);
    if (iHotSpot != 0) {
        FurnitureSpot spot{};
        s.ptDeathSpot = CFurnitureManager::ReserveUseSlot(iHotSpot, v, spot, true, 0, false) ? spot.ptUse : s.ptGathering;
    }
    // Babies still waiting for their birth die with their mother.
    if (v.m_sStats.m_iPregnantSince != 0)
        VillagerLife::DropPregnancy(v);
    v.DetachAll();
    CVillagerPlans::Clear(v, v, false);
    v.SetBehavior(eBehavior_LieInRepose, nullptr);
    CVillagerPlans::StartStep(v, v);
    CAnalyticsManager::Death(CGameClock::Now(), v.m_sStats.m_iCauseOfDeath);
}
