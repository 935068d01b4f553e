// No attribute dynamics yet: the values stay as they are; a reset gives a
// fresh life.
#include "Villagers/VillagerStats.h"
#include "core/vyoGameState.h"

void CVillagerStats::AddMood(i32) {}
void CVillagerStats::AddHappiness(i32) {}
void CVillagerStats::AddEnergy(i32) {}
void CVillagerStats::SetEnergy(i32) {}
void CVillagerStats::AddHunger(i32) {}
void CVillagerStats::AddHealth(i32, i32) {}
void CVillagerStats::AddBladder(i32) {}
void CVillagerStats::SetBladder(i32) {}
void CVillagerStats::AddFertility(i32) {}
bool CVillagerStats::IsSick() const { return false; }
i32 CVillagerStats::BoostTotal() { return 0; }
void CVillagerStats::CatchSickness(i32) {}
void CVillagerStats::Cure(i32) {}
const char* CVillagerStats::WantsKidsText() const { return ""; }

void CVillagerStats::Reset(i32 iAge)
{
    // A fresh life must be alive even before the needs move: a villager
    // made with health 0 would count as dead.
    m_iPendingSeconds = 0;
    m_uAgeClock = vyoGameState::GetElapsedSeconds();
    m_iLifeStep = iAge;
    m_iHealth = 90;
    m_iCauseOfDeath = eCauseOfDeath_None;
    m_iPregnantSince = 0;
    m_iBabies = 0;
    m_iJumpHeight = 30;
    m_eLastPraised = 0;
    m_iPraiseStreak = 0;
    for (i32 i = 0; i < eSickness_NumberOf; ++i) {
        m_bSick[i] = false;
        m_uSickUntil[i] = 0;
    }
    m_bIllnessA = false;
    m_bIllnessB = false;
    for (i32 i = 0; i < VillagerStats_c_iNumBoosts; ++i) {
        m_ucBoost[i] = 0;
        m_uBoostUntil[i] = 0;
    }
}
