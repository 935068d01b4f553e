// The villager slots, the questions asked about the household, the
// household-wide actions, creation and the household block.
#include "Villagers/VillagerManager.h"
#include "Utils/StringIds.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "Villagers/VillagerManagerState.h"
#include "Game/theGameState.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include <cstring>
#include <initializer_list>

// Keeps the household running over one shared state of villager slots that every function here
// reaches through S(). Questions scan the member slots in order, and random picks first collect
// the matches and then draw one. Household-wide actions usually drop a villager's plan before
// giving it something new to do. New members pass through FreeSlot, which finds a place, and
// Claim, which readies it, before the villager's own creation code fills it. Saving and loading
// lay one fixed-size record per member over a kept copy of the block that was loaded.
static_assert(VillagerManager_c_uRecordSize == VillagerManager_c_iNumMembers * Villager_c_uRecordSize,
              "the household block holds one record per member");

// The state is built on the first call, so code that runs during static initialization can use it
// too.
VillagerManagerState& VillagerManagerState::Get()
{
    static VillagerManagerState s_state;
    return s_state;
}

namespace {

constexpr i32 c_iChildAge = 280;
constexpr i32 c_iElderAge = 1100;
constexpr i32 c_iPregnantAge = 360;
constexpr i32 c_iGrownUpAge = 380;
// 24 * 60 * 60 seconds, one day.
constexpr u32 c_uBoostSeconds = 86400;
// An age bound of exactly 7 cannot be asked for: InAgeRange reads that value as "no bound".
constexpr i32 c_iOpenBound = 7;

VillagerManagerState& S() { return VillagerManagerState::Get(); }

// A slot can be promised to a baby before it is in use; FreeSlot must not hand it out meanwhile.
// Without a game state nothing is promised.
bool IsPendingBaby(i32 iSlot)
{
    if (!theGameState::Exists())
        return false;
    for (i32 id : theGameState::Instance()->Wide().babyIds)
        if (id == iSlot)
            return true;
    return false;
}

bool IsPresentLiving(const CVillager& v) { return v.IsPresent() && v.IsLiving(); }

bool MatchesSex(const CVillager& v, i32 iSex) { return iSex == -1 || v.m_sIdentity.m_iSex == iSex; }

// The lower bound is included and the upper one is not: 280 to 1100 takes age 280 but not 1100,
// and 280 to 7 takes everyone from 280 up.
bool InAgeRange(const CVillager& v, i32 iFrom, i32 iTo)
{
    const i32 iAge = v.m_sIdentity.m_iAge;
    return (iFrom == c_iOpenBound || iAge >= iFrom) && (iTo == c_iOpenBound || iAge < iTo);
}

bool IsPregnant(const CVillager& v) { return v.m_sStats.m_iPregnantSince != 0; }

// The present living members that pass a test, in slot order, in a fixed
// array: no pick allocates.
struct Matches {
    // Only the first n entries are filled. There is one place per member, so the scan cannot
    // overrun the array.
    i32 slots[VillagerManager_c_iNumMembers];
    i32 n = 0;

    template <typename Test>
    explicit Matches(Test test)
    {
        for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
            if (IsPresentLiving(S().villagers[i]) && test(S().villagers[i]))
                slots[n++] = i;
    }
    i32 Pick() const
    {
        // Answers before RandomInt is called, so an empty list uses up no draw.
        if (n == 0)
            return -1;
        const i32 r = RandomInt(n);
        return slots[r];
    }
    CVillager* PickVillager(i32* piCount) const
    {
        // Written before the pick, so the caller gets 0 along with the null when nobody matches.
        if (piCount)
            *piCount = n;
        const i32 iSlot = Pick();
        return iSlot < 0 ? nullptr : &S().villagers[iSlot];
    }
};

// Tests each member just before acting on it, so an action that changes a later member affects
// whether that one is visited. Matches, by contrast, settles its list before anything is done.
template <typename Action>
void ForEachPresentLiving(Action action)
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        if (IsPresentLiving(S().villagers[i]))
            action(S().villagers[i]);
}

// One fitting flag is enough, so an employed elder passes with 2 as well as with 4. The value 7 is
// more than the three bits together: an unemployed member aged 500 fits none of them, yet passes
// with 7.
bool MatchesFlags(const CVillager& v, i32 iFlags)
{
    if (iFlags == 7)
        return true;
    const i32 iAge = v.m_sIdentity.m_iAge;
    return ((iFlags & 1) && iAge < c_iChildAge)
        || ((iFlags & 2) && iAge >= c_iChildAge && v.m_sJob.Category() != eCareer_None && !IsPregnant(v))
        || ((iFlags & 4) && iAge >= c_iElderAge);
}

void ClearPlan(CVillager& v) { CVillagerPlans::Clear(v, v, false); }

// A new villager is about to live in slot iSlot.
CVillager* Claim(i32 iSlot)
{
    // Takes FreeSlot's -1 as it comes; the null tells the caller to create nobody.
    if (iSlot < 0)
        return nullptr;
    // The mark may be left from an earlier occupant. Kept, it would make PlaceAll skip the new
    // villager's own death.
    S().bDeathStaged[iSlot] = false;
    return &S().villagers[iSlot];
}

} // namespace

void CVillagerManager::Reset()
{
    for (i32 i = 0; i < VillagerManager_c_iNumSlots; ++i) {
        // The id is the slot index; RandomMovedOutMember relies on this to get from an id back to
        // a slot.
        S().villagers[i].m_iId = i;
        S().villagers[i].Reset();
    }
    S().spare.Reset();
    std::memset(S().bDeathStaged, 0, sizeof S().bDeathStaged);
}

// Worker slots and the spare stay as they are.
void CVillagerManager::ResetHousehold()
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        S().villagers[i].Reset();
    std::memset(S().bDeathStaged, 0, sizeof S().bDeathStaged);
    // Save starts from this block, so without the clearing a new game would write out bytes of the
    // one loaded before.
    std::memset(S().kept, 0, sizeof S().kept);
}

CVillager& CVillagerManager::GetVillager(i32 iSlot)
{
    // The cast turns -1 into 4294967295, so a single comparison rejects negative and too large
    // slots alike. All bad slots share the one spare: what is written to it shows up in the next
    // bad lookup.
    return (u32)iSlot < (u32)VillagerManager_c_iNumSlots ? S().villagers[iSlot] : S().spare;
}

CVillager& CVillagerManager::GetMember(i32 iSlot)
{
    return (u32)iSlot < (u32)VillagerManager_c_iNumMembers ? S().villagers[iSlot] : S().spare;
}

bool CVillagerManager::IsPresent(i32 iSlot, bool bIncludeWorkers)
{
    const u32 uLimit = (u32)(bIncludeWorkers ? VillagerManager_c_iNumSlots : VillagerManager_c_iNumMembers);
    return (u32)iSlot < uLimit && S().villagers[iSlot].IsPresent();
}

vyoPoint CVillagerManager::GetDeathSpot() { return S().ptDeathSpot; }
i32 CVillagerManager::GetDeathFacing() { return S().iDeathFacing; }
vyoPoint CVillagerManager::GetGatheringPoint() { return S().ptGathering; }

void CVillagerManager::SetPairingPoints(vyoPoint ptPiece, vyoPoint ptSlot)
{
    S().ptPairing[0] = ptPiece;
    S().ptPairing[1] = ptSlot;
}

vyoPoint CVillagerManager::GetPairingPoint(i32 i) { return (u32)i < 2u ? S().ptPairing[i] : vyoPoint(); }

bool CVillagerManager::IsDeathStaged(i32 iSlot)
{
    return (u32)iSlot < (u32)VillagerManager_c_iNumMembers && S().bDeathStaged[iSlot];
}

// Tests m_bInUse and not IsPresent, so living members who moved out count as well. A pregnant
// member expecting 2 babies adds 3.
i32 CVillagerManager::FamilySize()
{
    i32 n = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        const CVillager& v = S().villagers[i];
        if (v.m_bInUse && v.IsLiving())
            n += 1 + (IsPregnant(v) ? v.m_sStats.m_iBabies : 0);
    }
    return n;
}

i32 CVillagerManager::CountDependants()
{
    i32 n = 0;
    ForEachPresentLiving([&n](CVillager& v) { n += v.m_sJob.m_iProfession < 0; });
    const CVillager* pWife = GetWife();
    // Only 2 and 3 are taken as they stand; any other number of babies, 0 included, counts as one.
    // GetWife needs a career, so the babies of a woman without one are not added.
    if (pWife && IsPregnant(*pWife))
        n += pWife->m_sStats.m_iBabies == 2 ? 2 : (pWife->m_sStats.m_iBabies == 3 ? 3 : 1);
    return n;
}

i32 CVillagerManager::CountAdults()
{
    i32 n = 0;
    ForEachPresentLiving([&n](CVillager& v) { n += !v.IsChild(); });
    return n;
}

i32 CVillagerManager::CountPregnant()
{
    i32 n = 0;
    ForEachPresentLiving([&n](CVillager& v) { n += v.m_sIdentity.m_iAge >= c_iPregnantAge && IsPregnant(v); });
    return n;
}

bool CVillagerManager::AnyoneWithoutProfession()
{
    bool bAny = false;
    ForEachPresentLiving([&bAny](CVillager& v) { bAny |= v.m_sJob.m_iProfession < 0; });
    return bAny;
}

bool CVillagerManager::CanHaveMoreChildren() { return CFamilyTree::ChildPlacesLeft() > 0; }

i32 CVillagerManager::BalancedBabySex()
{
    i32 iBoys = 0;
    i32 iGirls = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        const CVillager& v = S().villagers[i];
        // A cleared slot holds health and a sex of its own: only the family
        // and the babies it expects count.
        if (!(v.m_bInUse || IsPendingBaby(i)) || !v.IsLiving())
            continue;
        (v.m_sIdentity.m_iSex == 0 ? iBoys : iGirls) += 1;
    }
    if (iGirls > iBoys)
        return iBoys < 3 ? 1 : -1;
    return iGirls < 3 ? 0 : -1;
}

i32 CVillagerManager::SickMemberKind()
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        const CVillager& v = S().villagers[i];
        if (!v.IsPresent() || !v.m_sStats.IsSick())
            continue;
        for (i32 iKind : {eSickness_SoreThroat, eSickness_Cough, eSickness_SkinRash, eSickness_Nose, eSickness_Stomach})
            if (v.m_sStats.m_bSick[iKind])
                return iKind;
        // The first sick member settles the answer; later members are not looked at, even when
        // they have one of the listed sicknesses.
        return -1;
    }
    return -1;
}

namespace {
// Asks only for presence, not for life. IsEmployed adds the living test itself, while IsDoing and
// IsHolding can also match a dead member still in its slot.
CVillager* FirstPresent(bool (*test)(const CVillager&, i32), i32 iArg)
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        if (S().villagers[i].IsPresent() && test(S().villagers[i], iArg))
            return &S().villagers[i];
    return nullptr;
}

bool IsEmployed(const CVillager& v, i32 iSex)
{
    return v.IsLiving() && v.m_sJob.Category() != eCareer_None && v.m_sIdentity.m_iSex == iSex;
}
bool IsDoing(const CVillager& v, i32 iBehavior) { return v.m_eBehavior == iBehavior; }
bool IsHolding(const CVillager& v, i32 iKind) { return v.m_eCarrying == iKind; }
} // namespace

// Depends on employment, not marriage: null while no woman in the household has a career, so
// callers must expect it.
CVillager* CVillagerManager::GetWife() { return FirstPresent(IsEmployed, 1); }
CVillager* CVillagerManager::GetHusband() { return FirstPresent(IsEmployed, 0); }
CVillager* CVillagerManager::FindMemberDoing(i32 iBehavior) { return FirstPresent(IsDoing, iBehavior); }
bool CVillagerManager::IsAnyoneHolding(i32 iKind) { return FirstPresent(IsHolding, iKind) != nullptr; }

CVillager* CVillagerManager::FindAnyMemberDoing(i32 iBehavior, bool bRandom, i32& riCount)
{
    if (!bRandom) {
        CVillager* pFound = FindMemberDoing(iBehavior);
        // When a member is found this way, riCount keeps the value the caller gave it; it is no
        // count then.
        if (!pFound)
            riCount = 0;
        return pFound;
    }
    i32 slots[VillagerManager_c_iNumMembers];
    i32 n = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        if (S().villagers[i].IsPresent() && S().villagers[i].m_eBehavior == iBehavior)
            slots[n++] = i;
    riCount = n;
    if (n == 0)
        return nullptr;
    const i32 r = RandomInt(n);
    return &S().villagers[slots[r]];
}

i32 CVillagerManager::RandomMember(bool bAdultsOnly)
{
    return Matches([bAdultsOnly](const CVillager& v) { return !bAdultsOnly || !v.IsChild(); }).Pick();
}

i32 CVillagerManager::RandomChild()
{
    return Matches([](const CVillager& v) { return v.IsChild(); }).Pick();
}

i32 CVillagerManager::RandomMemberUpToAge(i32 iMaxAge, i32 iSex)
{
    // The upper limit is included here, unlike in InAgeRange.
    return Matches([=](const CVillager& v) { return v.m_sIdentity.m_iAge <= iMaxAge && MatchesSex(v, iSex); }).Pick();
}

CVillager* CVillagerManager::RandomMemberByFlags(i32 iFlags, i32 iSex, i32* piCount)
{
    return Matches([=](const CVillager& v) { return MatchesSex(v, iSex) && MatchesFlags(v, iFlags); }).PickVillager(piCount);
}

CVillager* CVillagerManager::RandomOtherMemberByFlags(const CVillager& except, i32 iFlags, i32 iSex, i32* piCount)
{
    // The exclusion compares addresses, so except must be the villager in its slot; a copy of it
    // would exclude nobody.
    return Matches([&](const CVillager& v) { return &v != &except && MatchesSex(v, iSex) && MatchesFlags(v, iFlags); })
        .PickVillager(piCount);
}

CVillager* CVillagerManager::RandomMemberInAgeRange(i32 iFromAge, i32 iToAge, i32 iSex, i32* piCount)
{
    return Matches([=](const CVillager& v) { return MatchesSex(v, iSex) && InAgeRange(v, iFromAge, iToAge); })
        .PickVillager(piCount);
}

// Matches takes present members only, and whoever moved out is not present, so this needs a scan
// of its own. Health is not tested.
CVillager* CVillagerManager::RandomMovedOutMember()
{
    i32 slots[VillagerManager_c_iNumMembers];
    i32 n = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        const CVillager& v = S().villagers[i];
        if (v.m_bInUse && v.m_bMovedOut && v.m_sIdentity.m_iAge >= c_iGrownUpAge)
            slots[n++] = i;
    }
    if (n == 0)
        return nullptr;
    const i32 r = RandomInt(n);
    return &GetVillager(S().villagers[slots[r]].m_iId);
}

void CVillagerManager::UpdateAll()
{
    // Runs over all 37 slots, so workers and visitors are updated along with the family.
    for (CVillager& v : S().villagers)
        if (v.IsPresent())
            v.Update();
}

i32 CVillagerManager::GatherMembers(vyoPoint pt, i32 iFlags, i32 iSex)
{
    i32 n = 0;
    ForEachPresentLiving([&](CVillager& v) {
        const i32 iAge = v.m_sIdentity.m_iAge;
        // Flag 2 goes by age alone here, from 280 up to 1099, whereas in MatchesFlags it also asks
        // for a career and no pregnancy. 7 needs no special case, since the three bits together
        // cover every age.
        const bool bMatch = ((iFlags & 1) && iAge < c_iChildAge) || ((iFlags & 2) && iAge >= c_iChildAge && iAge < c_iElderAge)
                         || ((iFlags & 4) && iAge >= c_iElderAge);
        if (!bMatch || !MatchesSex(v, iSex))
            return;
        ClearPlan(v);
        v.SetFeetPos(pt);
        ++n;
    });
    return n;
}

void CVillagerManager::StartBehaviorForAll(eBehavior iBehavior, i32 iFromAge, i32 iToAge, i32 iSex, i32* piCount, i32 iMinCount)
{
    // The matches are counted before anyone is touched, because the action is all or nothing: with
    // iMinCount 3 and two matches, *piCount becomes 2 and both go on with what they were doing.
    const Matches m([=](const CVillager& v) { return MatchesSex(v, iSex) && InAgeRange(v, iFromAge, iToAge); });
    if (piCount)
        *piCount = m.n;
    if (m.n == 0 || m.n < iMinCount)
        return;
    for (i32 k = 0; k < m.n; ++k) {
        CVillager& v = S().villagers[m.slots[k]];
        ClearPlan(v);
        v.SetBehavior(iBehavior, nullptr);
    }
}

namespace {
bool IsYoungWithEmptyHands(const CVillager& v)
{
    // Age 280 itself is included, though MatchesFlags counts only ages below it as children.
    return v.m_sIdentity.m_iAge <= c_iChildAge && v.m_eCarrying == eCarrying_Nothing;
}
} // namespace

void CVillagerManager::StartBehaviorForChildren(eBehavior iBehavior)
{
    ForEachPresentLiving([iBehavior](CVillager& v) {
        if (!IsYoungWithEmptyHands(v))
            return;
        ClearPlan(v);
        v.SetBehavior(iBehavior, nullptr);
    });
}

void CVillagerManager::CheerChildren(i32 n)
{
    ForEachPresentLiving([n](CVillager& v) {
        if (IsYoungWithEmptyHands(v))
            v.m_sStats.AddHappiness(n);
    });
}

void CVillagerManager::ReplaceBehavior(i32 iFrom, i32 iTo)
{
    ForEachPresentLiving([=](CVillager& v) {
        if (v.m_eBehavior != iFrom)
            return;
        ClearPlan(v);
        if (iTo == 0)
            return;
        // Data handed to the new behavior: all zeros, except that running away gets a string id in
        // the first place.
        i32 block[8] = {};
        if (iTo == eBehavior_RunAway)
            block[0] = eString_RunningAway;
        v.SetBehavior(static_cast<eBehavior>(iTo), block);
    });
}

void CVillagerManager::ScatterAll(vyoPoint ptTopLeft, vyoPoint ptBottomRight)
{
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = S().villagers[i];
        if (!v.IsPresent())
            continue;
        ClearPlan(v);
        // The box must have its corners in order, since its width and height are the ranges drawn
        // from. For x from 100 to 300, dx is 0 to 199, so the right edge itself is not reached.
        const i32 dx = RandomInt(ptBottomRight.x - ptTopLeft.x);
        const i32 dy = RandomInt(ptBottomRight.y - ptTopLeft.y);
        // The dead have no health above 0, so they count as weak too.
        const bool bWeak = v.m_sStats.IsSick() || v.m_sStats.m_iHealth <= 25;
        CVillagerPlans::PlanToWalk(v, vyoPoint(ptTopLeft.x + dx, ptTopLeft.y + dy), bWeak ? 140 : 240, 0);
    }
}

void CVillagerManager::InfectAll(i32 iKind, i32 iPercent)
{
    ForEachPresentLiving([=](CVillager& v) {
        // Each member has its own draw from 0 to 99: at 25 percent the values 0 to 24 infect, 0
        // infects nobody and 100 tries everybody.
        const i32 r = RandomInt(100);
        if (r < iPercent)
            v.m_sStats.CatchSickness(iKind);
    });
}

void CVillagerManager::AddEnergyToAll(i32 n, bool bAdultsOnly)
{
    ForEachPresentLiving([=](CVillager& v) {
        // Strictly above 360: a member aged exactly 360 is left out, although CountPregnant
        // includes that age.
        if (!bAdultsOnly || v.m_sIdentity.m_iAge > c_iPregnantAge)
            v.m_sStats.AddEnergy(n);
    });
}

void CVillagerManager::AddMoodToAll(i32 n, bool bAdultsOnly)
{
    ForEachPresentLiving([=](CVillager& v) {
        if (!bAdultsOnly || v.m_sIdentity.m_iAge > c_iPregnantAge)
            v.m_sStats.AddMood(n);
    });
}

void CVillagerManager::GiveBoostToAll(i32 iBoost, bool bWithMood)
{
    // iBoost indexes two arrays in every member's stats, so a value out of range must stop here.
    if ((u32)iBoost >= (u32)VillagerStats_c_iNumBoosts)
        return;
    // Worked out once, so the boost ends for everyone at the same second. Giving it again sets the
    // end to a day from now and does not add up.
    const u32 uUntil = vyoGameState::GetElapsedSeconds() + c_uBoostSeconds;
    ForEachPresentLiving([=](CVillager& v) {
        v.m_sStats.m_ucBoost[iBoost] = 1;
        v.m_sStats.m_uBoostUntil[iBoost] = uUntil;
        if (!bWithMood)
            return;
        const i32 iMood = RandomInt(10);
        // Mood rises by 5 to 14, happiness below by 0 to 2.
        v.m_sStats.AddMood(5 + iMood);
        const i32 iHappiness = RandomInt(3);
        v.m_sStats.AddHappiness(iHappiness);
    });
}

// Works in two passes. The first places the living and notes the newly dead; the second stages the
// deaths, so that every living member has its position before the family is gathered around a
// body.
void CVillagerManager::PlaceAll()
{
    i32 noted[VillagerManager_c_iNumMembers];
    i32 n = 0;
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = S().villagers[i];
        if (!v.IsPresent())
            continue;
        if (v.IsLiving())
            CVillagerAI::TakePosition(v);
        else if (v.m_bIsCopy)
            v.m_bInUse = false;
        else if (!S().bDeathStaged[i]) {
            // The house scene places everyone again while it waits; a body
            // already in repose keeps lying there.
            v.m_iCopyId = -1;
            noted[n++] = i;
        }
    }
    for (i32 k = 0; k < n; ++k) {
        S().bDeathStaged[noted[k]] = true;
        // Only the first body gathers the family: with three deaths at once the second argument is
        // false, true, true.
        Die(noted[k], k != 0);
    }
}

bool CVillagerManager::IsSpotGroupFree(i32 iGroup)
{
    struct Group {
        i32 iFirst;
        i32 iLast;
    };
    // Inclusive ranges of reservation indices. Group 7 checks 7 and 8, while asking for 8 finds no
    // group and answers false.
    static const Group c_groups[] = {{1, 6},   {7, 8},   {9, 13},  {14, 19}, {23, 28}, {29, 30},
                                     {31, 33}, {34, 34}, {35, 36}, {39, 39}, {41, 44}, {45, 46}};
    for (const Group& g : c_groups) {
        if (g.iFirst != iGroup)
            continue;
        // With no game state nothing can be reserved, so a known group counts as free.
        if (!theGameState::Exists())
            return true;
        for (i32 i = g.iFirst; i <= g.iLast; ++i)
            if (theGameState::Instance()->GetReservation(i) != -1)
                return false;
        return true;
    }
    return false;
}

i32 CVillagerManager::FreeSlot()
{
    // Members who moved out are still in use and keep their slots.
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        if (!S().villagers[i].m_bInUse && !IsPendingBaby(i))
            return i;
    return -1;
}

i32 CVillagerManager::AddVillager(i32 iVoiceSeed, i32 iSex, i32 iAge)
{
    return AddVillagerWithParents(iVoiceSeed, iSex, iAge, nullptr, nullptr, 0, 0, 0, vyoPoint());
}

i32 CVillagerManager::AddVillagerWithParents(i32 iVoiceSeed, i32 iSex, i32 iAge, const char* szFatherName,
                                             const char* szMotherName, i32 iFatherBody, i32 iFatherFace,
                                             u64 uMotherLooks, vyoPoint pt)
{
    // k serves as slot and as failure: at -1 Claim gives null, nothing is created and the -1 goes
    // back to the caller.
    const i32 k = FreeSlot();
    if (CVillager* pNew = Claim(k))
        pNew->Create(iVoiceSeed, iSex, iAge, szFatherName, szMotherName, iFatherBody, iFatherFace, uMotherLooks, pt);
    return k;
}

i32 CVillagerManager::AddFromRecord(const CVillager& source)
{
    const i32 k = FreeSlot();
    if (CVillager* pNew = Claim(k))
        pNew->CreateTwin(source);
    return k;
}

i32 CVillagerManager::AddAdopted(const CVillager& candidate)
{
    const i32 k = FreeSlot();
    if (CVillager* pNew = Claim(k))
        pNew->CreateAdopted(candidate);
    return k;
}

i32 CVillagerManager::CloneVillager(CVillager& source)
{
    const i32 k = FreeSlot();
    CVillager* pCopy = Claim(k);
    // A source that is not in use may itself sit in the first free slot; copying it onto itself is
    // refused.
    if (!pCopy || pCopy == &source)
        return -1;
    pCopy->CopyFrom(source);
    // Set after CopyFrom, so that the copy ends up with its own slot number and mark whatever was
    // copied over. PlaceAll and Save tell it from a real member by m_bIsCopy.
    pCopy->m_iId = k;
    pCopy->m_bIsCopy = true;
    source.m_iCopyId = k;
    ClearPlan(*pCopy);
    pCopy->SetBehavior(eBehavior_WaveGoodbye, nullptr);
    CVillagerPlans::StartStep(*pCopy, *pCopy);
    return k;
}

void CVillagerManager::SpawnWorkers(eBehavior iBehavior)
{
    i32 iFirst = VillagerManager_c_iFirstWorker;
    // Slots 30 to 34, the five workers, unless one of the two service behaviors below narrows the
    // range to a single slot.
    i32 iLast = VillagerManager_c_iMaid - 1;
    i32 iSex = 0;
    i32 iUniform = 25;
    if (iBehavior == eBehavior_DoMaidServices) {
        iFirst = iLast = VillagerManager_c_iMaid;
        iSex = 1;
        iUniform = 24;
    } else if (iBehavior == eBehavior_DoGardeningServices) {
        iFirst = iLast = VillagerManager_c_iGardener;
        iUniform = 36;
    }
    for (i32 i = iFirst; i <= iLast; ++i) {
        CVillager& v = S().villagers[i];
        // The slot is taken over whether or not an earlier worker still holds it.
        v.m_bInUse = false;
        // Drawn in separate statements because C++ does not fix the order in which call arguments
        // are evaluated. The age comes out at 380 to 579, the position at x 1440 to 1539 and y
        // 1526 to 1625.
        const i32 a = RandomInt(200);
        const i32 b = RandomInt(100);
        const i32 c = RandomInt(100);
        v.Create(-1, iSex, 380 + a, nullptr, nullptr, 0, 0, 0, vyoPoint(1440 + b, 1526 + c));
        // Has to follow Create, so that the uniform replaces whatever body the new villager was
        // given.
        v.m_sIdentity.m_iBody = iUniform;
        CVillagerPlans::Clear(v, v, true);
        v.SetBehavior(iBehavior, nullptr);
        CVillagerPlans::StartStep(v, v);
    }
}

bool CVillagerManager::Save(u8* pOut)
{
    // The kept bytes go in first and the records over them; the other way round would wipe out the
    // new records. pOut needs room for 30 * 1980 = 59400 bytes.
    std::memcpy(pOut, S().kept, VillagerManager_c_uRecordSize);
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i) {
        CVillager& v = S().villagers[i];
        // This changes the running game, not just the saved data: members lose their attachments
        // whenever the game is saved.
        if (v.IsPresent() && !v.m_bIsCopy)
            v.DetachAll();
        v.Save(pOut + (u32)i * Villager_c_uRecordSize);
    }
    return true;
}

bool CVillagerManager::Load(const u8* pIn)
{
    // Also clears the staged marks, so PlaceAll stages a loaded member's death afresh. It must
    // come before the records are read, or it would empty the slots again.
    Reset();
    std::memcpy(S().kept, pIn, VillagerManager_c_uRecordSize);
    // Record i starts at i * 1980, slot 2 at 3960, matching Save. pIn must hold the full 59400
    // bytes.
    for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
        S().villagers[i].Load(pIn + (u32)i * Villager_c_uRecordSize);
    return true;
}
