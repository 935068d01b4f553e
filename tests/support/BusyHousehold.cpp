/*
 * Fills the house with villagers that have long plans to work through, and drives them. Create
 * loads the map, adds the villagers and gives each slot its first plan, so it has to run before
 * the rest. Tick runs the manager's whole update and RunPlans only the plan steps; both end in
 * KeepBusy, which refills plans that have run out.
 */
#include "support/BusyHousehold.h"
#include "House/ContentMap.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace BusyHousehold {

namespace {

// Two ends of a long walk through the house.
constexpr vyoPoint c_ptWalkA(400, 1400);
constexpr vyoPoint c_ptWalkB(1700, 850);
constexpr i32 c_iWalksPerPlan = 40;

bool IsWalker(i32 iSlot) { return iSlot < c_iWalkers; }

void FillPlan(CVillager& v)
{
    if (IsWalker(v.m_iId)) {
        // The parity of i plus the id picks the end: id 0 goes to B, A, B and id 1 to A, B, A, so
        // neighbours walk opposite ways.
        for (i32 i = 0; i < c_iWalksPerPlan; ++i)
            CVillagerPlans::PlanToWalk(v, (i + v.m_iId) % 2 ? c_ptWalkA : c_ptWalkB, 200, 0);
    } else {
        CVillagerPlans::PlanToPose(v, 30, v.m_iId % 3);
        CVillagerPlans::PlanToDance(v, 20);
        CVillagerPlans::PlanToAnimate(v, 20, v.m_iId % 7, false, 0.0f);
        CVillagerPlans::PlanToCheer(v, 10);
        CVillagerPlans::PlanToAddMood(v, 2);
    }
    CVillagerPlans::StartStep(v, v);
}

} // namespace

void Create()
{
    ContentMap.ReadCmapFile(KH_BUNDLE_DIR "/cmap.dat");
    CVillagerManager::Reset();
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        CVillagerManager::AddVillager(-1, i % 2, 300 + 30 * i);
    CVillagerManager::SpawnWorkers(eBehavior_Celebrate);
    CVillagerManager::SpawnWorkers(eBehavior_DoMaidServices);
    CVillagerManager::SpawnWorkers(eBehavior_DoGardeningServices);
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        // Drops any plan left from adding or spawning, so that FillPlan's steps are not queued
        // behind it.
        CVillagerPlans::Clear(v, v, true);
        v.SetFeetPos(IsWalker(i) ? c_ptWalkA : ContentMap.FindOpenPosition(vyoPoint(600 + 20 * i, 1200), -1, false));
        FillPlan(v);
    }
}

void KeepBusy()
{
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        // An empty first action means that the plan has run out.
        if (v.IsPresent() && v.m_aActions[0].kind == eAction_None)
            FillPlan(v);
    }
}

void Tick()
{
    CVillagerManager::UpdateAll();
    KeepBusy();
}

void RunPlans()
{
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        CVillager& v = CVillagerManager::GetVillager(i);
        if (!v.IsPresent())
            continue;
        if (CVillagerPlans::StepTimedOut(v))
            CVillagerPlans::NextStep(v, v, true);
        else
            CVillagerPlans::UpdateStep(v, v);
    }
    KeepBusy();
}

} // namespace BusyHousehold
