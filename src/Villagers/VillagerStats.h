#pragma once
// A villager's attribute block: health and the cause of death, the needs
// (energy, happiness, mood, hunger, dirtiness, bladder), fertility and the
// wish for children, sicknesses and timed boosts. Saved with the villager,
// so its layout is fixed. Times are elapsed seconds of the game state.
#include "Villagers/VillagerKinds.h"
#include "core/vyoTypes.h"

constexpr i32 VillagerStats_c_iNumBoosts = 4;

class CVillagerStats {
public:
    // Adds to the mood, kept within -500..500.
    void AddMood(i32 n);
    // Adds to happiness, kept within 1..100.
    void AddHappiness(i32 n);
    // Adds to energy, kept within 1..100; a loss below 10 and a gain above
    // 80 count half.
    void AddEnergy(i32 n);
    void SetEnergy(i32 iValue);
    // Adds to hunger (higher is hungrier), kept within 1..100; a loss below
    // 10 counts half, a gain above 80 counts half and a gain of 1 there none.
    void AddHunger(i32 n);
    // Adds to health, kept within 0..100; a loss below 15 counts half, a
    // gain from 91 counts half and a gain of 1 there none. Reaching 0 records
    // iCause (eCauseOfDeath); any other result marks the villager alive.
    void AddHealth(i32 n, i32 iCause);
    // Bladder, kept within 1..100.
    void AddBladder(i32 n);
    void SetBladder(i32 iValue);
    // Fertility, kept within 1..100.
    void AddFertility(i32 n);

    // Whether any of the seven sicknesses is on.
    bool IsSick() const;
    // The summed strengths of the boosts still running; ended ones are
    // cleared on the way.
    i32 BoostTotal();
    // Catches sickness iKind (eSickness) for 6 to 17 hours.
    void CatchSickness(i32 iKind);
    // Ends sickness iKind; a cure before it ran out counts for the early-cure
    // achievements.
    void Cure(i32 iKind);
    // The answer text for the wish for children, from "No Way" to
    // "Definitely".
    const char* WantsKidsText() const;
    // Called by the villager record: a fresh life at age iAge (health 90,
    // alive, not pregnant, no sickness or boost, jump height 30); the needs
    // stay as they are.
    void Reset(i32 iAge);

    i32 m_iPendingSeconds = 0; // real seconds not yet turned into age
    u32 m_uAgeClock = 0; // elapsed seconds of the last ageing; frozen at death
    i32 m_iLifeStep = 0; // the age unit up to which the life step has run
    i32 m_iHealth = 0; // 0..100, 0 = dead
    i32 m_iCauseOfDeath = eCauseOfDeath_None;
    i32 m_aReserved20[4] = {};
    i32 m_iPregnantSince = 0; // life step at conception, 0 = not pregnant
    i32 m_iBabies = 0; // babies expected 1..3
    i32 m_iReserved44 = 0;
    i32 m_iJumpHeight = 0; // pixels
    i32 m_iEnergy = 0;
    i32 m_iHappiness = 0;
    i32 m_iMood = 0;
    i32 m_iHunger = 0;
    i32 m_iDirtiness = 0;
    i32 m_iBladder = 0;
    i32 m_iFertility = 0;
    i32 m_iWantsKids = 0; // 1..99
    // The house scene's praise rules: the behaviour praised last and how
    // many praises of it came in a row.
    i32 m_eLastPraised = 0;
    i32 m_iPraiseStreak = 0;
    bool m_bSick[eSickness_NumberOf] = {};
    u32 m_uSickUntil[eSickness_NumberOf] = {};
    // The two prolonged-illness modes that keep re-infecting the villager;
    // B is the severe one.
    bool m_bIllnessA = false;
    bool m_bIllnessB = false;
    u8 m_aPad130[2] = {};
    u8 m_ucBoost[VillagerStats_c_iNumBoosts] = {};
    u32 m_uBoostUntil[VillagerStats_c_iNumBoosts] = {};
};
static_assert(sizeof(CVillagerStats) == 152, "the attribute block is 152 bytes");
