#pragma once
// A villager's attribute block: health and the cause of death, the needs
// (energy, happiness, mood, hunger, dirtiness, bladder), fertility and the
// wish for children, sicknesses and timed boosts. Saved with the villager,
// so its layout is fixed. Times are elapsed seconds of the game state.
#include "Villagers/VillagerKinds.h"
#include "core/vyoTypes.h"

constexpr i32 VillagerStats_c_iNumBoosts = 4;

class CVillager;

// What the periodic updates ask of the household, gathered once per life
// step (CVillagerStats::Household) and handed to every member's update.
struct CHouseholdFacts {
    const CVillager* pWife = nullptr;
    const CVillager* pHusband = nullptr;
    i32 iFamilySize = 0;
    // The sickness the first sick present member spreads; -1 none.
    i32 iSickMemberKind = -1;
};

class CVillagerStats {
public:
    // A new villager of age iAge: the ageing clock starts now, health 90,
    // jump height 30, no pregnancy, sickness, praise or boost. The needs
    // and the wish for children are left as they are.
    void Reset(i32 iAge);

    // Each setter stores the value and each adder adds, then the result is
    // kept within the range named.
    // Health 0..100: reaching 0 records iCause (eCauseOfDeath); any other
    // result marks the villager alive.
    void SetHealth(i32 iValue, i32 iCause);
    // A loss below 15 counts half, a gain from 91 counts half and a gain of
    // 1 there none.
    void AddHealth(i32 n, i32 iCause);
    // Energy 1..100; a loss below 10 and a gain above 80 count half.
    void SetEnergy(i32 iValue);
    void AddEnergy(i32 n);
    // Happiness 1..100.
    void SetHappiness(i32 iValue);
    void AddHappiness(i32 n);
    // Mood -500..500.
    void SetMood(i32 iValue);
    void AddMood(i32 n);
    // Hunger 1..100 (higher is hungrier); a loss below 10 counts half, a
    // gain above 80 counts half and a gain of 1 there none.
    void SetHunger(i32 iValue);
    void AddHunger(i32 n);
    // Dirtiness, bladder and fertility 1..100.
    void SetDirtiness(i32 iValue);
    void AddDirtiness(i32 n);
    void SetBladder(i32 iValue);
    void AddBladder(i32 n);
    void SetFertility(i32 iValue);
    void AddFertility(i32 n);
    // The wish for children, 1..99.
    void SetWantsKids(i32 iValue);

    // Whether any of the seven sicknesses is on.
    bool IsSick() const;
    // The sickness this villager spreads in the family: the first of
    // 1, 4, 5, 6 and 2 it has; -1 when healthy or only sickness 0 or 3.
    i32 ContagiousKind() const;
    // The summed strengths of the boosts still running; ended ones are
    // cleared on the way.
    i32 BoostTotal();
    // Catches sickness iKind (eSickness) for 6 to 17 hours.
    void CatchSickness(i32 iKind);
    // Ends sickness iKind; a cure before it ran out counts for the early-cure
    // achievements.
    void Cure(i32 iKind);
    // The conception roll of a mother with attribute block mother, aged
    // iMotherAge, and a father aged iFatherAge with fertility
    // iFatherFertility. A mother still carrying, or while babies of a
    // pregnancy are pending, never conceives (and nothing is drawn).
    static bool TryConceive(const CVillagerStats& mother, i32 iMotherAge, i32 iFatherAge, i32 iFatherFertility);
    // The answer text for the wish for children, from "No Way" to
    // "Definitely".
    const char* WantsKidsText() const;

    // The slow dynamics the life step runs: health follows happiness, food,
    // boosts and sickness; hunger grows; energy follows the hour of the day;
    // the mood is worked out from the villager's and the household's
    // situation and feeds happiness; sicknesses are caught, spread and run
    // out. v is the villager that owns this block.
    static CHouseholdFacts Household();
    void UpdateHealth();
    void GetHungrier();
    void UpdateEnergy();
    void UpdateMood(const CVillager& v, const CHouseholdFacts& household);
    void UpdateSickness(const CHouseholdFacts& household);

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
