// The maid's and the gardener's rounds over the messes, the achievements
// that cleaning counts for, the socks, and villagers leaving the house.
#include "Game/LifeEventQueue.h"
#include "Villagers/PlanStepsAct.h"

#include "Achievements/Achievement.h"
#include "Collectables/CollectableItem.h"
#include "Game/theGameState.h"
#include "Villagers/Behaviors.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace {

constexpr i32 c_iPickUpSpeed = 240;
constexpr i32 c_iBendSeconds = 2;
constexpr i32 c_iLeftMessage = eLifeEvent_Death;
constexpr i32 c_iSockMess = 115;
// The sock achievements the count goes to.
constexpr AchievementId c_aSockAchievements[] = {eAchievement_Laundered10Socks, eAchievement_Laundered50Socks,
                                                 eAchievement_Laundered100Socks};

struct MessRow {
    i32 iPicker; // the kind of the pick-up step that looks for it
    i32 iMess;
    AchievementId iAchievement;
};
// In the order each worker looks for them.
constexpr MessRow c_aMesses[] = {
    {eAction_MaidPickUp, 121, eAchievement_Disposed10Wrappers},
    {eAction_MaidPickUp, c_iSockMess, eAchievement_Laundered10Socks},
    {eAction_MaidPickUp, 131, eAchievement_Cleaned10Smudges},
    {eAction_GardenPickUp, 125, eAchievement_Pulled10Weeds},
};

CVillagerAction& Head(CVillagerPlans& plans) { return plans.m_aActions[0]; }

// Ends a step of its own on the next frame, as a one-shot step ends.
void EndNextFrame(CVillagerPlans& plans)
{
    Head(plans).time = 1;
    Head(plans).bAbsolute = false;
}

GameFlag& SockCount() { return theGameState::Instance()->Flag(eGameFlag_StepCounter); }

// Whoever leaves gives its spots back: nobody else could take them while
// a villager who is gone held them.
void GiveUpSlot(CVillager& v)
{
    CBehaviors::ReleaseReservations(v.m_iId);
    v.m_bInUse = false;
}

} // namespace

namespace PlanStepsAct {

// A mess found is claimed, walked to, bent over and counted; then this
// step, still behind those, looks again.
void PickUpUpdate(CVillagerPlans& plans, CVillager& v)
{
    const i32 iKind = Head(plans).kind;
    for (const MessRow& row : c_aMesses) {
        vyoPoint pt;
        if (row.iPicker != iKind || !CCollectableItem::ClaimNearestMess(v, row.iMess, pt))
            continue;
        CVillagerPlans::PlanToAddAchievementProgress(plans, row.iAchievement, 1);
        CVillagerPlans::PlanToBend(plans, c_iBendSeconds, 1);
        CVillagerPlans::PlanToWalk(plans, pt, c_iPickUpSpeed, 1);
        CVillagerPlans::StartStep(plans, v);
        return;
    }
    EndNextFrame(plans);
}

void AchievementProgressUpdate(CVillagerPlans& plans, CVillager& v)
{
    const AchievementId iAchievement = static_cast<AchievementId>(Head(plans).subject);
    CAchievement::AddProgress(iAchievement, 1);
    for (const MessRow& row : c_aMesses)
        if (row.iAchievement == iAchievement)
            CCollectableItem::RemoveClaimedMess(row.iMess, v.m_iId);
}

void ScatterClothesUpdate(CVillagerPlans&, CVillager&) { CCollectableItem::AddSocks(1); }

void CountSockStart(CVillagerPlans&, CVillager& v)
{
    ++SockCount().value;
    CCollectableItem::RemoveClaimedMess(c_iSockMess, v.m_iId);
}

void ReportSocksStart(CVillagerPlans&, CVillager&)
{
    GameFlag& count = SockCount();
    for (AchievementId iAchievement : c_aSockAchievements)
        CAchievement::AddProgress(iAchievement, count.value);
    count.value = 0;
    count.set = 1;
}

// The farewell copy goes with the villager; a slot that no longer holds
// that copy (it left first and someone else took the slot) is left alone.
void RemoveSelfStart(CVillagerPlans&, CVillager& v)
{
    CLifeEventQueue::Queue(c_iLeftMessage, v.m_iId, -1);
    CFamilyTree::RemoveVillager(v);
    if (v.m_bSelected)
        CVillagerManager::ClearSelection();
    if (v.m_iCopyId != -1) {
        CVillager& copy = CVillagerManager::GetVillager(v.m_iCopyId);
        if (copy.m_bIsCopy)
            copy.m_bInUse = false;
    }
    GiveUpSlot(v);
}

void LeaveUpdate(CVillagerPlans&, CVillager& v) { GiveUpSlot(v); }

} // namespace PlanStepsAct
