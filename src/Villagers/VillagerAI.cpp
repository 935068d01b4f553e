// The idle tick of a villager, its placement after a load, the game flags
// the plan steps raise and the career work caught up out of sight.
#include "Villagers/VillagerAI.h"
#include "Achievements/Achievement.h"
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Villager.h"
#include "core/vyoGameState.h"
#include "core/vyoLog.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"

namespace {

// The idle stance an idle villager takes when it chooses.
constexpr i32 c_iIdlePose = 16;
constexpr i32 c_iIdleBodyCel = 46;
constexpr i32 c_iIdleHeadPose = 6;
// TakePosition asks this often for a plan before it gives up.
constexpr i32 c_iMaxPlacementChoices = 10;
constexpr i32 c_iAdultAge = 280;

constexpr i32 c_iGuidedTipFlag = 7;
constexpr i32 c_iAntsCuredFlag = 19;

// One try of career work per this much of the work behaviour's weight, a
// sick villager an eighth of them, each a one-in-six chance.
constexpr i32 c_iWeightPerWorkTry = 400;
constexpr i32 c_iSickWorkDivisor = 8;
constexpr i32 c_iWorkChance = 6;

bool PlanIsEmpty(const CVillagerPlans& plans) { return plans.m_aActions[0].kind == eAction_None; }

void SayNothing(CVillager& v) { StrCopy(v.m_szDoing, CTextManager::Instance()->GetString(eSayNothing)); }

// An idle villager's hands hold the belly while it is pregnant and nothing
// otherwise. Taking or dropping something lays the house overlay out anew,
// so it happens only when the hands must change, not on every idle frame.
void HoldIdleItem(CVillager& v)
{
    const i32 iKind = v.m_sStats.m_iPregnantSince != 0 ? eCarrying_PregnancyBelly : eCarrying_Nothing;
    if (v.m_eCarrying != iKind)
        v.HoldItem(iKind);
}

// The behaviour whose weight says how much an employed villager works.
i32 WorkBehavior(i32 iCategory)
{
    switch (iCategory) {
    case eCareer_Kitchen: return eBehavior_WorkOnCareer2;
    case eCareer_Office: return eBehavior_WorkOnCareer;
    case eCareer_Workshop: return eBehavior_WorkOnCareer4;
    default: return -1;
    }
}

} // namespace

void CVillagerAI::Reset(CVillagerPlans& plans, CVillager& v)
{
    plans.m_uIdleTimer = 0;
    CVillagerPlans::Clear(plans, v, true);
}

void CVillagerAI::Think(CVillagerPlans& plans, CVillager& v)
{
    if (CVillagerPlans::StepTimedOut(plans)) {
        CVillagerPlans::NextStep(plans, v, true);
        if (PlanIsEmpty(plans))
            SayNothing(v);
        return;
    }
    if (!PlanIsEmpty(plans)) {
        CVillagerPlans::UpdateStep(plans, v);
        return;
    }
    HoldIdleItem(v);
    // The timer runs to the next whole elapsed second, so an idle villager
    // stands for up to a second before it chooses; a choice that starts
    // nothing is tried again a second later.
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    if (plans.m_uIdleTimer == 0) {
        plans.m_uIdleTimer = uNow + 1;
        return;
    }
    if (uNow < plans.m_uIdleTimer)
        return;
    plans.m_uIdleTimer = 0;
    v.m_iPose = c_iIdlePose;
    v.m_eAnimFrame = c_iIdleBodyCel;
    v.m_iHeadPose = c_iIdleHeadPose;
    ChooseBehavior(plans, v);
}

// A loaded villager is put where an interrupted day might have left it:
// a behaviour is chosen and its first few steps are taken at once, out of
// sight, then it stands on open ground with an empty plan.
void CVillagerAI::TakePosition(CVillager& v)
{
    CVillagerPlans& plans = v;
    theGameState::SetSilent(true);
    CVillagerPlans::Clear(plans, v, false);
    for (i32 i = 0; i < c_iMaxPlacementChoices && PlanIsEmpty(plans); ++i)
        ChooseBehavior(plans, v);
    v.StopMotion();
    const i32 k = RandomInt(4);
    for (i32 i = 0; i <= k && !PlanIsEmpty(plans); ++i) {
        CVillagerPlans::SkipStep(plans, v);
        CVillagerPlans::NextStep(plans, v, false);
    }
    if (!PlanIsEmpty(plans))
        CVillagerPlans::StartStep(plans, v);
    v.SetFeetPos(ContentMap.FindOpenPosition(v.FeetPos(), -1, v.m_sIdentity.m_iAge >= c_iAdultAge));
    CVillagerPlans::Clear(plans, v, false);
    theGameState::SetSilent(false);
    // Clear moves a villager off a blocking cell; only a map without any
    // open ground leaves it there, and that is the map's fault, not ours.
    if (ContentMap.IsBlocking(v.FeetPos()))
        vyoLog::Instance()->Write("TakePosition: %s stands on a blocking cell; the house map has no open ground near it",
                                  v.GetFirstName());
}

void CVillagerAI::SetGameFlag(CVillager&, i32 n)
{
    if (n == c_iGuidedTipFlag) {
        CTutorialTip::Queue(eTTipStandAloneWorkFail, 0, false);
        return;
    }
    if (n < eGameFlag_FirstMilestone || n > eGameFlag_LastMilestone || !theGameState::Exists())
        return;
    theGameState::Instance()->Flag(n).set = 1;
    if (n == c_iAntsCuredFlag)
        CAchievement::AddProgress(eAchievement_AntsGoneForGood, 1);
}

void CVillagerAI::CatchUpWork(CVillager& v)
{
    const i32 iWork = WorkBehavior(v.m_sJob.Category());
    i32 n = iWork < 0 || v.m_sStats.m_iPregnantSince != 0 ? 0 : v.m_sProfiles[iWork].weight / c_iWeightPerWorkTry;
    if (v.m_sStats.IsSick())
        n /= c_iSickWorkDivisor;
    for (i32 i = 0; i < n; ++i)
        if (RandomInt(c_iWorkChance) == 0)
            v.m_sJob.AdvanceCareer(v, false, false);
}
