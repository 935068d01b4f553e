/*
 * Rewards or punishes what a villager is doing at the moment. Praise and Scold move the weight of
 * that behaviour's profile up or down within its limits, advance matching goals, replace or extend
 * the villager's plan, change mood and spawn an effect. Praise ignores exempt behaviours and those
 * without a profile, and answers repeated praise of the same behaviour by making the villager run
 * off. The streak behind that rule is kept in the villager's own stats.
 */
#include "Scenes/HouseScenePraise.h"
#include "Achievements/Achievement.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/FloatingAnim.h"
#include "Villagers/Villager.h"
#include "core/vyoRandom.h"
#include <algorithm>

namespace {

// Only praise respects this list; Scold acts on these behaviours as well.
constexpr eBehavior c_exempt[] = {eBehavior_PickUpSock,          eBehavior_ThrowAwayWrapper, eBehavior_CleanCobwebs,
                                  eBehavior_CleanDirtSmudge,     eBehavior_SellCollectibleOnline,
                                  eBehavior_TryToMakeBaby,       eBehavior_RunAway,          eBehavior_BeConfused,
                                  eBehavior_CollectItemForScientists};

struct GoalOf {
    AchievementId eGoal;
    eBehavior eId;
};
constexpr GoalOf c_praiseGoals[] = {
    {eAchievement_PraisedWeeding, eBehavior_PullWeed},
    {eAchievement_PraisedCooking, eBehavior_PrepareMeal},
    {eAchievement_PraisedKungFu, eBehavior_DoKungFu},
    {eAchievement_PraisedStarGazing, eBehavior_LookAtStuff},
    {eAchievement_PraisedGopherChasing, eBehavior_PlayOnLawn},
    {eAchievement_PraisedAntStomping, eBehavior_StompAnts},
    {eAchievement_PraisedNewspaperReading, eBehavior_ReadNewspaper},
    {eAchievement_PraisedHairBrushing, eBehavior_BrushHair},
    {eAchievement_PraisedOvenFireFighting, eBehavior_PutOutStoveFire},
};
constexpr GoalOf c_scoldGoals[] = {
    {eAchievement_ScoldedRockThrowing, eBehavior_ThrowRocks},
    {eAchievement_ScoldedBookTearing, eBehavior_TearBooks},
    {eAchievement_ScoldedBedJumping, eBehavior_JumpOnBed},
};

constexpr i32 c_iPraiseTip = eTTipInfo16;
constexpr i32 c_iNagLimit = 1; // a streak above this nags
constexpr i32 c_iJumps = 3;
constexpr i32 c_iWaveSeconds = 5;
constexpr i32 c_iMoodChange = 10;
constexpr i32 c_iPraiseEffect = eEffect_Rainbow;
constexpr i32 c_iScoldDrips = 38;
constexpr i32 c_iEffectLayer = 9;

// Points into the villager's own profiles, so writing through it changes the villager. Null for a
// behaviour id outside the table.
CBehaviorProfile* ProfileOf(CVillager& v)
{
    const i32 u = v.m_eBehavior;
    return u >= 0 && u < BehaviorProfile_c_iNumProfiles ? &v.m_sProfiles[u] : nullptr;
}

// Running off says so in its doing text.
constexpr i32 c_aRunAwayBlock[8] = {eString_RunningAway};
constexpr i32 c_aNoBlock[8] = {};

void RunOff(CVillager& v)
{
    CVillagerPlans::Clear(v, v, false);
    v.SetBehavior(eBehavior_RunAway, c_aRunAwayBlock);
}

// Three jumps of its own height and a wave to the player.
void PlanCheer(CVillager& v)
{
    for (i32 i = 0; i < c_iJumps; ++i)
        CVillagerPlans::PlanToJump(v, v.m_sStats.m_iJumpHeight);
    CVillagerPlans::PlanToAnimateByName(v, c_iWaveSeconds, "WaveAtPlayer", false, 1.0f);
}

// The all-nine goal advances only together with a goal that is still open, so repeating a
// completed one does not count towards it. The hundred-times goal advances on every call.
void CountPraiseGoals(i32 u)
{
    for (const GoalOf& g : c_praiseGoals)
        if (u == g.eId && !CAchievement::IsComplete(g.eGoal)) {
            CAchievement::AddProgress(g.eGoal, 1);
            CAchievement::AddProgress(eAchievement_PraisedAllNine, 1);
        }
    CAchievement::AddProgress(eAchievement_Praised100Times, 1);
}

void PraisedOnce(CVillager& v, i32 u)
{
    CVillagerStats& s = v.m_sStats;
    CTutorialTip::Queue(c_iPraiseTip, 0, false);
    // Must be worked out before the next line overwrites the last praised behaviour; a different
    // one starts the streak at 1.
    s.m_iPraiseStreak = u == s.m_eLastPraised ? s.m_iPraiseStreak + 1 : 1;
    s.m_eLastPraised = u;
    // Weeding keeps its plan and has the cheer added to it. Other behaviours are cleared and set
    // again after the cheer steps.
    if (u == eBehavior_PullWeed) {
        PlanCheer(v);
    } else {
        CVillagerPlans::Clear(v, v, false);
        PlanCheer(v);
        v.SetBehavior((eBehavior)u, c_aNoBlock);
        CVillagerPlans::StartStep(v, v);
    }
    s.AddMood(c_iMoodChange);
    if (RandomInt(100) < 50)
        s.AddHappiness(1);
}

} // namespace

bool HouseScenePraise::IsExempt(int iBehavior)
{
    for (eBehavior e : c_exempt)
        if (e == iBehavior)
            return true;
    return false;
}

void HouseScenePraise::Praise(CVillager& v)
{
    // Kept in a local because the plan is cleared later and PraisedOnce has to set the same
    // behaviour again.
    const i32 u = v.m_eBehavior;
    CBehaviorProfile* pProfile = ProfileOf(v);
    if (IsExempt(u) || !pProfile)
        return;
    CAnalyticsManager::UsePraisingGlove(u);
    // Closes a twentieth of the gap to the maximum, but at least 1: weight 40 of 100 gains 3. At
    // the maximum it overshoots by 1, which the clamp below takes back.
    pProfile->weight += std::max(1, (pProfile->maxWeight - pProfile->weight) / 20);
    CountPraiseGoals(u);
    pProfile->weight = std::min(pProfile->weight, pProfile->maxWeight);
    CVillagerStats& s = v.m_sStats;
    // The first two praises of a behaviour bring the streak to 1 and 2; the third finds 2 above
    // the limit, so the villager runs off. The reset to 0 allows two more before the next
    // outburst.
    if (u == s.m_eLastPraised && s.m_iPraiseStreak > c_iNagLimit) {
        s.m_iPraiseStreak = 0;
        RunOff(v);
        CStatusLine::ShowString(eString_StopNagging, -1);
        CVillagerPlans::StartStep(v, v);
    } else {
        PraisedOnce(v, u);
    }
    CFloatingAnim::Spawn(c_iPraiseEffect, vyoPoint(v.m_iX + v.Size().x / 2, v.m_iY), 1, false, eEffectMotion_None,
                         c_iEffectLayer, false);
}

void HouseScenePraise::Scold(CVillager& v)
{
    const i32 u = v.m_eBehavior;
    CAnalyticsManager::UseScoldingGlove(u);
    if (CBehaviorProfile* p = ProfileOf(v)) {
        // Takes off a fifteenth of the distance to the minimum, at least 1: a distance of 45 loses
        // 3, one of 10 loses 1. At a distance of 0 the clamp restores the minimum.
        const i32 d = p->weight - p->minWeight;
        p->weight -= d >= 15 ? d / 15 : 1;
        p->weight = std::max(p->weight, p->minWeight);
    }
    for (const GoalOf& g : c_scoldGoals)
        if (u == g.eId && !CAchievement::IsComplete(g.eGoal)) {
            CAchievement::AddProgress(g.eGoal, 1);
            CAchievement::AddProgress(eAchievement_TightShip, 1);
        }
    CVillagerPlans::Clear(v, v, false);
    CVillagerPlans::PlanToShowEffect(v, c_iScoldDrips, -20, -10);
    v.SetBehavior(eBehavior_RunAway, c_aRunAwayBlock);
    // Takes away as much mood as a praise gives, but the happiness loss is certain where the
    // praise's gain is left to chance.
    v.m_sStats.AddMood(-c_iMoodChange);
    v.m_sStats.AddHappiness(-1);
    const vyoPoint feet = v.FeetPos();
    // Spaces three sprays upwards from the feet by a quarter of the height: for a height of 80
    // they sit 0, 20 and 40 pixels up.
    const i32 iStep = v.Size().y / 4;
    for (i32 i = 0; i < 3; ++i)
        CFloatingAnim::Spawn(eEffect_SprayRed, vyoPoint(feet.x, feet.y - i * iStep), 1, false, eEffectMotion_None,
                             c_iEffectLayer, false);
}
