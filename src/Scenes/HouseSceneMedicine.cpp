/*
 * Applies a medicine to a villager and plans the reaction. Give spends the item and passes it to
 * Infection for Meds7 and Meds8 or to Symptom for the rest, except Meds9, where Fertility may
 * refuse and so does its own spending. Stats change at once, while cheering and similar reactions
 * are queued as plan steps that StartStep sets going. Where an old plan is cleared, that has to
 * come before the new steps are queued.
 */
#include "Scenes/HouseSceneMedicine.h"
#include "Achievements/Achievement.h"
#include "Inventory/ItemIds.h"
#include "Inventory/ItemToolbar.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"

namespace {

constexpr i32 c_iCheerJump = 15;
constexpr i32 c_iWaveSeconds = 3;
constexpr i32 c_iSleepyAge = 280;

void Wave(CVillager& v) { CVillagerPlans::PlanToAnimateByName(v, c_iWaveSeconds, "WaveAtPlayer", false, 1.0f); }

void Jumps(CVillager& v, i32 n)
{
    for (i32 i = 0; i < n; ++i)
        CVillagerPlans::PlanToJump(v, c_iCheerJump);
}

void ShakeHead(CVillager& v)
{
    CVillagerPlans::Clear(v, v, false);
    v.SetBehavior(eBehavior_ShakeHead, nullptr);
}

// Two jumps and a wave; pExtra adds its steps before the wave.
void Cheer(CVillager& v, void (*pExtra)(CVillager&))
{
    // Clearing comes first because the cheer is built up step by step afterwards; pExtra may only
    // queue steps, since StartStep follows here.
    CVillagerPlans::Clear(v, v, false);
    Jumps(v, 2);
    if (pExtra)
        pExtra(v);
    Wave(v);
    CVillagerPlans::StartStep(v, v);
}

// Cures sickness iKind when the villager has it.
bool Cures(CVillager& v, i32 iKind)
{
    // A miss changes nothing and earns no progress; the caller uses the result to choose between
    // the cure and the head shake.
    if (!v.m_sStats.m_bSick[iKind])
        return false;
    CAchievement::AddProgress(eAchievement_CuredSymptom, 1);
    v.m_sStats.Cure(iKind);
    return true;
}

void Sleep(CVillager& v, i32 iPose)
{
    CVillagerPlans::Clear(v, v, false);
    CVillagerPlans::PlanToPose(v, 2, iPose);
    // The age test is strict: 280 still gets eBehavior_GetSleep, 281 gets eBehavior_GetSleep3.
    v.SetBehavior(v.m_sIdentity.m_iAge > c_iSleepyAge ? eBehavior_GetSleep3 : eBehavior_GetSleep, nullptr);
}

void Symptom(CVillager& v, i32 iItem)
{
    CVillagerStats& s = v.m_sStats;
    switch (iItem) {
    case eItem_Meds1:
        if (Cures(v, eSickness_SoreThroat))
            Cheer(v, [](CVillager& w) {
                CVillagerPlans::PlanToEat(w, 3);
                CVillagerPlans::PlanToAddMood(w, 10);
            });
        else
            ShakeHead(v);
        break;
    case eItem_Meds2:
        if (Cures(v, eSickness_Stomach)) {
            CVillagerPlans::Clear(v, v, false);
            CVillagerPlans::PlanToAddBladder(v, 25);
            CVillagerPlans::PlanToEat(v, 10);
            Wave(v);
            CVillagerPlans::StartStep(v, v);
        } else {
            // Given without the stomach sickness this medicine has side effects, applied at once:
            // 70 on the bladder and 10 off energy. The cure instead queues its smaller bladder
            // change as a plan step.
            s.AddBladder(70);
            s.AddEnergy(-10);
            ShakeHead(v);
        }
        break;
    case eItem_Meds3:
    case eItem_Meds5:
        if (Cures(v, iItem == eItem_Meds3 ? eSickness_Headache : eSickness_SkinRash))
            Cheer(v, nullptr);
        else
            ShakeHead(v);
        break;
    case eItem_Meds4:
        if (Cures(v, eSickness_Cough)) {
            CVillagerPlans::Clear(v, v, false);
            CVillagerPlans::PlanToAnimateByName(v, 3, "HeadUpOpenE", false, 1.0f);
            CVillagerPlans::PlanToSubtractEnergy(v, -15);
            CVillagerPlans::StartStep(v, v);
        } else {
            s.AddEnergy(-20);
            ShakeHead(v);
        }
        break;
    case eItem_Meds6:
        if (Cures(v, eSickness_Nose)) {
            Jumps(v, 2);
            CVillagerPlans::PlanToAddEnergy(v, 5);
            Wave(v);
            CVillagerPlans::StartStep(v, v);
        } else {
            ShakeHead(v);
        }
        break;
    default: break;
    }
}

// Energy, bladder, health and sleep are affected whether or not the villager was ill; only the
// achievement depends on the illness, so it must be tested before the flag is cleared.
void Infection(CVillager& v, i32 iItem)
{
    CVillagerStats& s = v.m_sStats;
    if (iItem == eItem_Meds7) {
        if (s.m_bIllnessA)
            CAchievement::AddProgress(eAchievement_CuredInfection, 1);
        s.m_bIllnessA = false;
        s.SetEnergy(15);
        s.AddBladder(30);
        // The threshold keeps the dose from using up the last health: 11 drops to 8, while 10 is
        // left alone.
        if (s.m_iHealth > 10)
            s.AddHealth(-3, eCauseOfDeath_None);
        Sleep(v, 5);
        return;
    }
    if (s.m_bIllnessB)
        CAchievement::AddProgress(eAchievement_CuredGraveInfection, 1);
    // The stronger medicine clears both illnesses, though progress is counted for m_bIllnessB
    // alone.
    s.m_bIllnessA = s.m_bIllnessB = false;
    s.SetEnergy(5);
    s.SetBladder(80);
    // A health of 13 drops to 3; at 12 or less nothing is taken, so this loss cannot reach zero.
    if (s.m_iHealth > 12)
        s.AddHealth(-10, eCauseOfDeath_None);
    Sleep(v, 15);
}

// Only for a villager with a career; otherwise the item stays.
void Fertility(CVillager& v)
{
    if (v.m_sJob.Category() == 0)
        return;
    CVillagerManager::Select(v.m_iId);
    CItemToolbar::UseSelected();
    CItemToolbar::CancelSelection();
    CVillagerPlans::Clear(v, v, false);
    Jumps(v, 7);
    // Adds a quarter of the distance to 102, rounded down, so repeated doses help less and less:
    // 50 gains 13, 98 gains 1, and 99 to 102 gain nothing.
    v.m_sStats.AddFertility((102 - v.m_sStats.m_iFertility) / 4);
    Wave(v);
    CVillagerPlans::StartStep(v, v);
}

} // namespace

// Relies on the ids from eItem_Meds1 to eItem_Meds9 being consecutive.
bool HouseSceneMedicine::Handles(i32 iItem) { return iItem >= eItem_Meds1 && iItem <= eItem_Meds9; }

void HouseSceneMedicine::Give(CVillager* pV, i32 iItem)
{
    if (!pV || !Handles(iItem))
        return;
    // Branches off before the common spending below, because a villager without a career must not
    // cost the player the item.
    if (iItem == eItem_Meds9) {
        Fertility(*pV);
        return;
    }
    // Used up whether or not it helps.
    CVillagerManager::Select(pV->m_iId);
    CItemToolbar::UseSelected();
    CItemToolbar::CancelSelection();
    if (iItem == eItem_Meds7 || iItem == eItem_Meds8)
        Infection(*pV, iItem);
    else
        Symptom(*pV, iItem);
}
