// The one-shot steps that change the villager's needs or the household's
// counters, or hand something on: each acts once, in the frame after its
// start.
#include "Villagers/PlanStepsAct.h"

#include "Game/FoodSupply.h"
#include "Game/theGameState.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/StatusLine.h"
#include "Utils/StringIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include <algorithm>

namespace {


// What an amount of 0 means for a need: nothing, a tenth (at least 1) of
// the room left to 100, or a tenth (at least 1) of the value itself.
enum eZeroAmount { Zero_Nothing, Zero_TenthOfRoom, Zero_TenthOfValue };

enum eNeed { Need_Mood, Need_Happiness, Need_Energy, Need_Hunger, Need_Health, Need_Dirtiness, Need_Bladder };

struct StatAdderRow {
    i32 kind;
    eNeed eWhich;
    i32 iSign;
    eZeroAmount eZero;
};

constexpr StatAdderRow c_aStatAdders[] = {
    {eAction_AddMood, Need_Mood, 1, Zero_Nothing},
    {eAction_SubtractMood, Need_Mood, -1, Zero_Nothing},
    {eAction_AddHappiness, Need_Happiness, 1, Zero_Nothing},
    {eAction_SubtractHappiness, Need_Happiness, -1, Zero_Nothing},
    {eAction_AddEnergy, Need_Energy, 1, Zero_TenthOfRoom},
    {eAction_SubtractEnergy, Need_Energy, -1, Zero_TenthOfValue},
    {eAction_AddHunger, Need_Hunger, 1, Zero_TenthOfRoom},
    {eAction_AddHealth, Need_Health, 1, Zero_TenthOfRoom},
    {eAction_SubtractHealth, Need_Health, -1, Zero_TenthOfValue},
    {eAction_AddDirtiness, Need_Dirtiness, 1, Zero_Nothing},
    {eAction_SubtractDirtiness, Need_Dirtiness, -1, Zero_Nothing},
    {eAction_AddBladder, Need_Bladder, 1, Zero_Nothing},
    {eAction_SubtractBladder, Need_Bladder, -1, Zero_Nothing},
};

const CVillagerAction& Head(const CVillagerPlans& plans) { return plans.m_aActions[0]; }

i32 NeedValue(const CVillagerStats& s, eNeed e)
{
    switch (e) {
    case Need_Energy: return s.m_iEnergy;
    case Need_Hunger: return s.m_iHunger;
    case Need_Health: return s.m_iHealth;
    default: return 0;
    }
}

void AddToNeed(CVillagerStats& s, eNeed e, i32 n)
{
    switch (e) {
    case Need_Mood: s.AddMood(n); break;
    case Need_Happiness: s.AddHappiness(n); break;
    case Need_Energy: s.AddEnergy(n); break;
    case Need_Hunger: s.AddHunger(n); break;
    case Need_Health: s.AddHealth(n, eCauseOfDeath_None); break;
    case Need_Dirtiness: s.AddDirtiness(n); break;
    case Need_Bladder: s.AddBladder(n); break;
    }
}

i32 AmountFor(const StatAdderRow& row, i32 n, i32 iValue)
{
    if (n != 0 || row.eZero == Zero_Nothing)
        return n;
    return std::max(1, (row.eZero == Zero_TenthOfRoom ? 100 - iValue : iValue) / 10);
}

} // namespace

namespace PlanStepsAct {

void StatAdderUpdate(CVillagerPlans& plans, CVillager& v)
{
    const CVillagerAction& s = Head(plans);
    for (const StatAdderRow& row : c_aStatAdders)
        if (row.kind == s.kind) {
            const i32 n = AmountFor(row, s.subject, NeedValue(v.m_sStats, row.eWhich));
            AddToNeed(v.m_sStats, row.eWhich, row.iSign * n);
            return;
        }
}

// The adder would count a small loss of hunger half, so a meal sets the
// new hunger itself: what is eaten is gone whatever the hunger was.
void EatUpdate(CVillagerPlans& plans, CVillager& v)
{
    CVillagerStats& stats = v.m_sStats;
    i32 n = Head(plans).subject;
    if (n == 0)
        n = std::max(1, stats.m_iHunger / 10);
    if (n > 0)
        CFoodSupply::Add(-(n / 2));
    stats.SetHunger((i32)std::clamp<i64>((i64)stats.m_iHunger - n, 1, 100));
}

void AddTrashUpdate(CVillagerPlans& plans, CVillager&) { theGameState::Instance()->AddTrash(Head(plans).subject); }
void EmptyTrashUpdate(CVillagerPlans&, CVillager&) { theGameState::Instance()->EmptyTrash(); }
void HoldItemUpdate(CVillagerPlans& plans, CVillager& v) { v.HoldItem(Head(plans).arg[1]); }
void ReleaseItemUpdate(CVillagerPlans&, CVillager& v) { v.HoldItem(eCarrying_Nothing); }
void SetGameFlagUpdate(CVillagerPlans& plans, CVillager& v) { CVillagerAI::SetGameFlag(v, Head(plans).arg[1]); }

void SayUpdate(CVillagerPlans& plans, CVillager& v)
{
    if (v.m_bSelected)
        CStatusLine::ShowString(Head(plans).arg[1], -1);
}

void WorkOnCareerUpdate(CVillagerPlans&, CVillager& v)
{
    CTutorialTip::Queue(eTTipInfo20, 0, false);
    v.m_sJob.AdvanceCareer(v, false, false);
}

void RoutineFirstUpdate(CVillagerPlans&, CVillager&) { theGameState::Instance()->StampRoutineFirst(); }
void RoutineSecondUpdate(CVillagerPlans&, CVillager&) { theGameState::Instance()->StampRoutineSecond(); }

} // namespace PlanStepsAct
