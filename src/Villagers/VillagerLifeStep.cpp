// The life step: every age unit a member gains runs one step of meals,
// salary, health, mood, sickness, energy, old age, birth and, while time
// away is caught up, the career. Members take their steps in turns, one
// each per pass, so a long catch-up shares the food fairly.
#include "Villagers/VillagerLife.h"
#include "Achievements/Achievement.h"
#include "Game/Bank.h"
#include "Game/FoodSupply.h"
#include "Game/theGameState.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"

namespace {

constexpr i32 c_iElderAge = VillagerIdentity_c_iElderAge;
// Below this stock a delivery tops the food up.
constexpr i32 c_iDeliveryBelow = 59;
constexpr i32 c_iDeliveryAmount = 60;
constexpr i32 c_iMealSize = 3;
constexpr i32 c_iHungryFrom = 51;
constexpr i32 c_iPlentyFrom = 1000;
// The last life steps of a catch-up that follow the hour of the day.
constexpr i32 c_iRecentSteps = 12;

bool CanStep(const CVillager& v)
{
    return v.IsPresent() && !v.m_bIsCopy && v.m_sStats.m_iLifeStep < v.m_sIdentity.m_iAge && v.IsLiving();
}

void TopUpFood()
{
    // The daily delivery never stops, so a low stock is always topped up.
    if (CFoodSupply::GetFoodCount() <= c_iDeliveryBelow)
        CFoodSupply::Add(c_iDeliveryAmount);
}

void Eat(CVillager& v)
{
    CVillagerStats& s = v.m_sStats;
    const i32 iFood = CFoodSupply::GetFoodCount();
    bool bShort = iFood <= 0;
    if (!bShort && iFood <= 50) {
        const i32 r = RandomInt(100);
        bShort = r >= 50;
    }
    if (bShort) {
        TopUpFood();
        const i32 r = RandomInt(100);
        if (r <= 29)
            s.AddHealth(-1, eCauseOfDeath_Starvation);
    } else if (s.m_iHunger >= c_iHungryFrom) {
        CFoodSupply::Add(-c_iMealSize);
        TopUpFood();
        s.AddHunger(-c_iMealSize);
    }
    if (CFoodSupply::GetFoodCount() >= c_iPlentyFrom) {
        // Plenty is eaten faster.
        const i32 r = RandomInt(100);
        if (r <= 75 && s.m_iHunger >= c_iHungryFrom)
            CFoodSupply::Add(-c_iMealSize);
    }
    if (CFoodSupply::GetFoodCount() > 0)
        return;
    const i32 iName = v.m_sIdentity.m_iNameIndex;
    const i32 r = RandomInt(100);
    if (r < 76 || iName % 6 == 0)
        s.AddHealth(-1, eCauseOfDeath_Starvation);
    if (s.m_iHealth <= 20 && iName % 2 == 1 && iName % 6 != 0) {
        const i32 rRecover = RandomInt(100);
        if (rRecover <= 30)
            s.AddHealth(1, eCauseOfDeath_None);
    }
}

void RunSickAndHealthy(CVillager& v)
{
    CVillagerStats& s = v.m_sStats;
    if (s.IsSick()) {
        const i32 r = RandomInt(100);
        bool bWorse = false;
        if (r <= 60) {
            bWorse = s.m_iHealth > 20;
            if (!bWorse) {
                const i32 rWeak = RandomInt(100);
                bWorse = rWeak <= 30;
            }
        }
        if (bWorse)
            s.AddHealth(-1, eCauseOfDeath_Disease);
    }
    if (CFoodSupply::GetFoodCount() < 1 || s.IsSick())
        return;
    const i32 r = RandomInt(100);
    if (r > 49)
        return;
    bool bGain = v.m_sIdentity.m_iAge < c_iElderAge;
    if (!bGain) {
        const i32 rElder = RandomInt(100);
        bGain = rElder <= 19;
    }
    if (bGain)
        s.AddHealth(1, eCauseOfDeath_None);
    if (s.m_iHealth > 100)
        s.SetHealth(100, eCauseOfDeath_None);
}

// An elder's chance of dying grows by 10 % every year past the age its
// boosts push the start of old age to.
void RunOldAge(CVillagerStats& s, i32 t)
{
    const i32 l = s.BoostTotal() * 20 + c_iElderAge;
    if (t % 20 != 0 || t <= l)
        return;
    const i32 r = RandomInt(100);
    if (r < (t / 20 - l / 20) * 10)
        s.SetHealth(0, eCauseOfDeath_OldAge);
}

void AddLongevity(i32 iAge)
{
    struct Milestone {
        i32 iFromAge;
        AchievementId iAchievement;
    };
    constexpr Milestone c_milestones[] = {{700, eAchievement_ReachedAge35},
                                          {900, eAchievement_ReachedAge45},
                                          {1000, eAchievement_ReachedAge50},
                                          {1200, eAchievement_ReachedAge60},
                                          {1300, eAchievement_ReachedAge65}};
    for (const Milestone& m : c_milestones)
        if (iAge >= m.iFromAge)
            CAchievement::AddProgress(m.iAchievement, 1);
}

void CatchUpCareer(CVillager& v)
{
    theGameState::SetSilent(true);
    CVillagerAI::CatchUpWork(v);
    theGameState::SetSilent(false);
}

// One step of member v; true when it died in it.
bool Step(CVillager& v)
{
    CVillagerStats& s = v.m_sStats;
    const i32 t = s.m_iLifeStep;
    const i32 iAge = v.m_sIdentity.m_iAge;
    if (t % 4 == 0)
        s.GetHungrier();
    if (t % 3 == 0) {
        s.UpdateHealth();
        const CHouseholdFacts facts = CVillagerStats::Household();
        s.UpdateMood(v, facts);
        s.UpdateSickness(facts);
    }
    if (t % 2 == 0 && iAge - t <= c_iRecentSteps)
        s.UpdateEnergy();
    // One full salary every 24 age units.
    if (t % 3 == 0)
        CBank::AddCoins(true, (f32)v.m_sJob.m_iSalary * 3.0f / 24.0f);
    if (s.m_iBladder > 89) {
        const i32 r = RandomInt(25);
        s.SetBladder(25 + r);
    }
    Eat(v);
    RunSickAndHealthy(v);
    RunOldAge(s, t);
    if (s.m_iPregnantSince != 0 && s.m_iPregnantSince + 20 < t)
        VillagerLife::DeliverBabies(v, t);
    if (iAge - t > 2 && !s.IsSick() && s.m_iPregnantSince == 0 && v.m_sJob.Category() != eCareer_None)
        CatchUpCareer(v);
    ++s.m_iLifeStep;
    AddLongevity(iAge);
    return s.m_iHealth < 1 && v.IsPresent();
}

} // namespace

void CVillagerManager::LifeStep()
{
    if (!theGameState::Exists())
        return;
    i32 died[VillagerManager_c_iNumMembers];
    i32 iDied = 0;
    for (bool bAdvanced = true; bAdvanced;) {
        bAdvanced = false;
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
            CVillager& v = GetMember(i);
            if (!CanStep(v))
                continue;
            bAdvanced = true;
            if (Step(v))
                died[iDied++] = i;
        }
    }
    for (i32 k = 0; k < iDied; ++k)
        Die(died[k], k != 0);
}
