// The behaviour choice of an idle villager: which behaviours its conditions
// allow, how much each weighs now, and the weighted draw. Every profile is
// looked at on every choice, so the questions asked of the rest of the game
// are asked only when a profile needs them, and at most once per choice.
#include "Game/theGameState.h"
#include "House/ContentMap.h"
#include "House/Daylight.h"
#include "House/Environment.h"
#include "House/Weather.h"
#include "Inventory/Inventory.h"
#include "Utils/StringIds.h"
#include "Utils/TextManager.h"
#include "Villagers/Behaviors.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerAI.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"
#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

constexpr i32 c_iEmailAge = 360;
// RandomInt(100) up to this: 15 chances in 100.
constexpr i32 c_iEmailChance = 14;
constexpr i32 c_iLateNightHour = 22;
// The object whose free cells keep employed villagers from some behaviours.
constexpr i32 c_iWorkersObject = 18;
constexpr i32 c_aWorkBehaviors[] = {44, 71, 75};
constexpr i32 c_iPressingFactor = 3;
constexpr i32 c_iDislikedDivisor = 4;

// A yes-or-no question of the world, asked on first need within one choice.
class CLazyAnswer {
public:
    explicit CLazyAnswer(bool (*pAsk)()) : m_pAsk(pAsk) {}
    bool Get()
    {
        if (m_iState < 0)
            m_iState = m_pAsk() ? 1 : 0;
        return m_iState != 0;
    }

private:
    bool (*m_pAsk)();
    i32 m_iState = -1;
};

bool IsLateHour() { return CDaylight::GetHour() >= (f32)c_iLateNightHour; }
bool HasPregnantMember() { return CVillagerManager::CountPregnant() >= 1; }
bool HasFreeWorkersObject() { return ContentMap.ContainsObject(c_iWorkersObject); }

// A set of ids 0..N-1; any other id (-1 for none) is never in it.
template <i32 N>
class CIdSet {
public:
    void Add(i32 iId)
    {
        if (iId >= 0 && iId < N)
            m_aBits[iId / 64] |= u64(1) << (iId % 64);
    }
    bool Has(i32 iId) const { return iId >= 0 && iId < N && (m_aBits[iId / 64] >> (iId % 64) & 1u) != 0; }

private:
    u64 m_aBits[(N + 63) / 64] = {};
};

// The behaviours the present members are doing, gathered on first need.
class CMembersDoing {
public:
    bool Has(i32 iBehavior)
    {
        if (!m_bGathered) {
            for (i32 i = 0; i < VillagerManager_c_iNumMembers; ++i)
                if (CVillagerManager::GetMember(i).IsPresent())
                    m_doing.Add(CVillagerManager::GetMember(i).m_eBehavior);
            m_bGathered = true;
        }
        return m_doing.Has(iBehavior);
    }

private:
    CIdSet<eBehavior_NumberOf> m_doing;
    bool m_bGathered = false;
};

// The things a villager likes or dislikes, as a set to look things up in.
template <class T>
CIdSet<VillagerLikes_c_iNumThings> ThingsOf(const T& things)
{
    CIdSet<VillagerLikes_c_iNumThings> set;
    for (i32 iThing : things.m_iThings)
        set.Add(iThing);
    return set;
}

// The profile's flags from notSick to needsNotPregnant ask only about the
// villager itself, so they are tested together: each set flag against the
// villager's state in the same place.
constexpr size_t c_uFirstStateFlag = offsetof(CBehaviorProfile, notSick);
constexpr size_t c_uNumStateFlags = offsetof(CBehaviorProfile, needsNotPregnant) + 1 - c_uFirstStateFlag;
static_assert(c_uNumStateFlags == 6 + eSickness_NumberOf && c_uNumStateFlags <= 16, "the state flags lie side by side");

struct CStateFlags {
    u64 a = 0;
    u64 b = 0;
};

CStateFlags ProfileStateFlags(const CBehaviorProfile& p)
{
    u8 aBytes[16] = {};
    std::memcpy(aBytes, reinterpret_cast<const u8*>(&p) + c_uFirstStateFlag, c_uNumStateFlags);
    CStateFlags f;
    std::memcpy(&f.a, aBytes, 8);
    std::memcpy(&f.b, aBytes + 8, 8);
    return f;
}

// What the villager is, flag by flag in the profile's order, each byte
// inverted: a flag the profile sets and the villager lacks stays set.
CStateFlags MissingState(const CVillagerStats& s)
{
    const bool bSick = s.IsSick();
    const bool bPregnant = s.m_iPregnantSince != 0;
    u8 aBytes[16] = {};
    i32 k = 0;
    aBytes[k++] = !bSick;
    aBytes[k++] = bSick;
    for (bool bKind : s.m_bSick)
        aBytes[k++] = bKind;
    aBytes[k++] = s.m_bIllnessA || s.m_bIllnessB;
    aBytes[k++] = s.m_bIllnessB;
    aBytes[k++] = bPregnant;
    aBytes[k++] = !bPregnant;
    for (u8& u : aBytes)
        u = (u8)~u;
    CStateFlags f;
    std::memcpy(&f.a, aBytes, 8);
    std::memcpy(&f.b, aBytes + 8, 8);
    return f;
}

// The answers one choice shares among its 442 profiles.
struct CChoiceWorld {
    explicit CChoiceWorld(const CVillager& v)
        : missing(MissingState(v.m_sStats)), iCategory(v.m_sJob.Category()), likes(ThingsOf(v.m_sLikes)),
          dislikes(ThingsOf(v.m_sDislikes))
    {
    }
    const CStateFlags missing;
    const i32 iCategory;
    const CIdSet<VillagerLikes_c_iNumThings> likes;
    const CIdSet<VillagerLikes_c_iNumThings> dislikes;
    CMembersDoing membersDoing;
    CLazyAnswer dayOrDusk{CDaylight::IsDayOrDusk};
    CLazyAnswer morning{CDaylight::IsMorning};
    CLazyAnswer midday{CDaylight::IsMidday};
    CLazyAnswer evening{CDaylight::IsEvening};
    CLazyAnswer lateHour{IsLateHour};
    CLazyAnswer idleMember{CVillagerManager::AnyoneWithoutProfession};
    CLazyAnswer pregnantMember{HasPregnantMember};
    CLazyAnswer workersObject{HasFreeWorkersObject};
    i32 iWeather = -2; // not asked yet
    i32 Weather()
    {
        if (iWeather == -2)
            iWeather = CWeather::GetKind();
        return iWeather;
    }
};

// A bound of 0 is no bound; the bounds belong to the range. The tests of
// plain numbers are joined with & rather than &&: they ask nothing of the
// world, and a choice looks at so many profiles that the branches cost more
// than the tests they would skip.
bool InRange(i32 iValue, i32 iLow, i32 iHigh) { return (iLow == 0 || iValue >= iLow) & (iHigh == 0 || iValue <= iHigh); }

bool TimeOfDayHolds(const CBehaviorProfile& p, CChoiceWorld& w)
{
    return (!p.needsDay || w.dayOrDusk.Get()) && (!p.needsNight || !w.dayOrDusk.Get())
        && (!p.needsMorning || w.morning.Get()) && (!p.needsMidday || w.midday.Get())
        && (!p.needsEvening || w.evening.Get()) && (!p.needsLateNight || (!w.dayOrDusk.Get() && w.lateHour.Get()));
}

bool NeedsHold(const CBehaviorProfile& p, const CVillagerStats& s)
{
    return InRange(s.m_iEnergy, p.minEnergy, p.maxEnergy) & InRange(s.m_iHappiness, p.minHappiness, p.maxHappiness)
        & InRange(s.m_iHunger, p.minHunger, p.maxHunger) & InRange(s.m_iHealth, p.minHealth, p.maxHealth)
        & InRange(s.m_iDirtiness, p.minDirtiness, p.maxDirtiness) & InRange(s.m_iBladder, p.minBladder, p.maxBladder);
}

bool HouseHolds(const CBehaviorProfile& p, CChoiceWorld& w)
{
    return (p.requiredWeather == -1 || w.Weather() == p.requiredWeather)
        && (p.excludedWeather == -1 || w.Weather() != p.excludedWeather)
        && (p.requiredHouseState == 0 || CEnvironment::IsStateActive(static_cast<HouseStateId>(p.requiredHouseState)))
        && (p.excludedHouseState == 0 || !CEnvironment::IsStateActive(static_cast<HouseStateId>(p.excludedHouseState)))
        && (p.requiredItem == 0 || CInventory::IsOwned(p.requiredItem))
        && (p.freeSpotGroup == 0 || CVillagerManager::IsSpotGroupFree(p.freeSpotGroup))
        && (p.takenSpotGroup == 0 || !CVillagerManager::IsSpotGroupFree(p.takenSpotGroup))
        && (p.exclusiveBehavior == 0 || !w.membersDoing.Has(p.exclusiveBehavior));
}

// Sickness and pregnancy, then the household's members.
bool StateAndFamilyHold(const CBehaviorProfile& p, CChoiceWorld& w)
{
    const CStateFlags need = ProfileStateFlags(p);
    return ((need.a & w.missing.a) | (need.b & w.missing.b)) == 0 && (!p.needsIdleMember || w.idleMember.Get())
        && (!p.needsPregnantMember || w.pregnantMember.Get());
}

bool WorkAndObjectsHold(const CBehaviorProfile& p, const CVillager& v, CChoiceWorld& w)
{
    return (p.jobCategory == -1 || w.iCategory == p.jobCategory)
        && (p.notJobCategory == -1 || w.iCategory != p.notJobCategory)
        && (p.requiredObject == 0 || ContentMap.ContainsObject(p.requiredObject))
        && (p.requiredItem2 == -1 || CInventory::IsOwned(p.requiredItem2))
        && (!p.workersNeedNoObject18 || v.m_sJob.m_iProfession < 0 || !w.workersObject.Get())
        && (p.freeSpot == 0 || !theGameState::Exists() || theGameState::Instance()->GetReservation(p.freeSpot) == -1);
}

// The stages run in a fixed order and stop at the first that fails, so a
// cheap test spares the dearer ones after it.
bool IsEligible(const CBehaviorProfile& p, const CVillager& v, CChoiceWorld& w)
{
    const CVillagerStats& s = v.m_sStats;
    return p.enabled && TimeOfDayHolds(p, w) && NeedsHold(p, s) && HouseHolds(p, w)
        && InRange(v.m_sIdentity.m_iAge, p.minAge, p.maxAge) && StateAndFamilyHold(p, w)
        && WorkAndObjectsHold(p, v, w);
}

// A threshold of 0 is no threshold; reaching it is not yet pressing.
bool Pressing(i32 iValue, i32 iAbove, i32 iBelow) { return (iBelow != 0 && iValue < iBelow) || (iAbove != 0 && iValue > iAbove); }

bool IsPressing(const CBehaviorProfile& p, const CVillager& v, i32 iId, CChoiceWorld& w)
{
    const CVillagerStats& s = v.m_sStats;
    if (Pressing(s.m_iHealth, p.urgentAboveHealth, p.urgentBelowHealth)
        || Pressing(s.m_iEnergy, p.urgentAboveEnergy, p.urgentBelowEnergy)
        || Pressing(s.m_iHunger, p.urgentAboveHunger, p.urgentBelowHunger)
        || Pressing(s.m_iDirtiness, p.urgentAboveDirtiness, p.urgentBelowDirtiness)
        || Pressing(s.m_iBladder, p.urgentAboveBladder, p.urgentBelowBladder)
        || Pressing(s.m_iHappiness, p.urgentAboveHappiness, p.urgentBelowHappiness))
        return true;
    bool bTreatsSickness = false;
    for (bool bNeeds : p.needsSickness)
        bTreatsSickness |= bNeeds;
    if (bTreatsSickness)
        return true;
    const bool bWork = std::find(std::begin(c_aWorkBehaviors), std::end(c_aWorkBehaviors), iId) != std::end(c_aWorkBehaviors);
    if (bWork && w.dayOrDusk.Get() && !w.evening.Get())
        return true;
    return w.likes.Has(p.likedThing) || w.dislikes.Has(p.avoidedThing);
}

// The pressing tests come first: a liked thing that is also avoided weighs
// the behaviour up, not down.
i32 WeightNow(const CBehaviorProfile& p, const CVillager& v, i32 iId, CChoiceWorld& w)
{
    const i32 iWeight = std::max(p.weight, 0);
    if (IsPressing(p, v, iId, w))
        return iWeight * c_iPressingFactor;
    if (w.dislikes.Has(p.likedThing) || w.likes.Has(p.avoidedThing))
        return iWeight / c_iDislikedDivisor;
    return iWeight;
}

// Now and then an adult writes home to the player, unless somebody already
// does or the household is being fast-forwarded. The draw comes only after
// the three tests before it passed, and before the silent flag is looked at.
bool TakesEmailTurn(const CVillager& v)
{
    if (!theGameState::Exists())
        return false;
    if (!(theGameState::Instance()->Wide().nextFamilyEmail < vyoGameState::GetElapsedSeconds()))
        return false;
    if (CVillagerManager::FindMemberDoing(eBehavior_SendEmailToPlayer) || v.m_sIdentity.m_iAge < c_iEmailAge)
        return false;
    const i32 iRoll = RandomInt(100);
    return iRoll <= c_iEmailChance && !theGameState::IsSilent();
}

} // namespace

void CVillagerAI::ChooseBehavior(CVillagerPlans& plans, CVillager& v)
{
    StrCopy(v.m_szDoing, CTextManager::Instance()->GetString(eSayNothing));
    const BehaviorArgumentBlock block;
    if (TakesEmailTurn(v)) {
        CVillagerPlans::Clear(plans, v, false);
        v.SetBehavior(eBehavior_SendEmailToPlayer, block.aInts);
        return;
    }
    i32 aIds[BehaviorProfile_c_iNumProfiles];
    i32 aWeights[BehaviorProfile_c_iNumProfiles];
    i32 n = 0;
    i32 iTotal = 0;
    CChoiceWorld world(v);
    for (i32 i = 0; i < BehaviorProfile_c_iNumProfiles; ++i) {
        const CBehaviorProfile& p = v.m_sProfiles[i];
        if (!IsEligible(p, v, world))
            continue;
        aIds[n] = i;
        aWeights[n] = WeightNow(p, v, i, world);
        iTotal += aWeights[n];
        ++n;
    }
    if (iTotal <= 0)
        return;
    const u32 r = (u32)RandomInt(iTotal);
    u32 uSum = 0;
    for (i32 k = 0; k < n; ++k) {
        uSum += (u32)aWeights[k];
        if (r < uSum) {
            v.SetBehavior(static_cast<eBehavior>(aIds[k]), block.aInts);
            return;
        }
    }
}
