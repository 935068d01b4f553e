// Conception and birth: the roll of a couple's try, the pregnancy with its
// babies waiting hidden in reserved member slots, and the birth that brings
// them into the house.
#include "Villagers/VillagerLife.h"
#include "Achievements/Achievement.h"
#include "Game/GameClock.h"
#include "Game/GameSpeed.h"
#include "Game/GameStats.h"
#include "Game/theGameState.h"
#include "TutorialTips/TutorialTip.h"
#include "Utils/AnalyticsManager.h"
#include "Utils/StringIds.h"
#include "Villagers/FamilyTree.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoGameState.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"

namespace {

constexpr i32 c_iNumPending = 3;
constexpr i32 c_iBabyAge = 40;
constexpr i32 c_iPartnerNameChars = 24;
// A birth comes 21 life steps after the conception.
constexpr i32 c_iPregnancySteps = 20;

i32 FertilityBonus(const CVillager* pParent, i32 iFrom)
{
    const i32 f = pParent ? pParent->m_sStats.m_iFertility : 0;
    return f >= iFrom ? f - 85 : 0;
}

// A hidden baby: in the family tree from conception, but not in the house.
void HideBaby(i32 iSlot)
{
    if (iSlot < 0)
        return;
    CVillager& baby = CVillagerManager::GetMember(iSlot);
    CFamilyTree::AddChild(baby);
    baby.m_bInUse = false;
}

// The single birth, twins and triplets count one each; every baby counts
// for the two family achievements.
void CountBirthAchievements(i32 iOrdinal, i32 iBabies)
{
    constexpr AchievementId c_births[] = {eAchievement_HadBaby, eAchievement_HadTwins, eAchievement_HadTriplets};
    if (iOrdinal > 0 || iBabies == 1)
        CAchievement::AddProgress(c_births[iOrdinal], 1);
    CAchievement::AddProgress(eAchievement_HadFourChildren, 1);
    CAchievement::AddProgress(eAchievement_HadSixChildren, 1);
}

// The next baby of the couple waits a while, the longer the less they wish
// for children.
u32 NextBabyTime(i32 iAge, i32 t)
{
    const CVillager* pWife = CVillagerManager::GetWife();
    const CVillager* pHusband = CVillagerManager::GetHusband();
    if (!pWife || !pHusband || t != iAge - 1)
        return 1;
    const i32 iWait = (5 - pWife->m_sStats.m_iWantsKids / 20) * (5 - pHusband->m_sStats.m_iWantsKids / 20) * 600;
    return vyoGameState::GetElapsedSeconds() + (u32)(iWait > 0 ? iWait : 0);
}

void Appear(i32 iSlot, u32 uBornAgo)
{
    CVillager& baby = CVillagerManager::GetMember(iSlot);
    baby.m_bInUse = true;
    const i32 dx = RandomInt(64);
    const i32 dy = RandomInt(64);
    baby.m_iX = 1392 + dx;
    baby.m_iY = 1110 + dy;
    // Born during a catch-up, the baby has aged since; a clock of 0 would
    // never age again.
    const u32 uNow = vyoGameState::GetElapsedSeconds();
    baby.m_sStats.m_uAgeClock = uNow > uBornAgo ? uNow - uBornAgo : 1;
}

} // namespace

namespace VillagerLife {

i32* PendingBabies() { return theGameState::Exists() ? theGameState::Instance()->Wide().babyIds : nullptr; }

bool AnyBabyPending()
{
    const i32* pIds = PendingBabies();
    if (!pIds)
        return false;
    for (i32 k = 0; k < c_iNumPending; ++k)
        if (pIds[k] != -1)
            return true;
    return false;
}

void DeliverBabies(CVillager& mother, i32 t)
{
    CVillagerStats& s = mother.m_sStats;
    theGameState::Instance()->Wide().nextBabyTime = NextBabyTime(mother.m_sIdentity.m_iAge, t);
    const i64 iAgo = (i64)CGameSpeed::GetRunningSpeed() * (mother.m_sIdentity.m_iAge - t) * 60;
    const u32 uAgo = iAgo <= 0 ? 0 : (iAgo > (i64)UINT32_MAX ? UINT32_MAX : (u32)iAgo);
    i32* pIds = PendingBabies();
    // Every pending id is let go, born or not, so no later pregnancy finds
    // a stale one.
    for (i32 k = 0; k < c_iNumPending; ++k) {
        const i32 iSlot = pIds[k];
        pIds[k] = -1;
        if (k < s.m_iBabies && (u32)iSlot < (u32)VillagerManager_c_iNumMembers)
            Appear(iSlot, uAgo);
    }
    s.m_iPregnantSince = 0;
    mother.HoldItem(eCarrying_Nothing);
    s.m_iBabies = 0;
}

void DropPregnancy(CVillager& mother)
{
    i32* pIds = PendingBabies();
    for (i32 k = 0; pIds && k < c_iNumPending; ++k) {
        const i32 iSlot = pIds[k];
        pIds[k] = -1;
        if ((u32)iSlot < (u32)VillagerManager_c_iNumMembers && !CVillagerManager::GetMember(iSlot).m_bInUse)
            CFamilyTree::RemoveUnbornChild(CVillagerManager::GetMember(iSlot));
    }
    mother.m_sStats.m_iPregnantSince = 0;
    mother.m_sStats.m_iBabies = 0;
}

} // namespace VillagerLife

bool CVillagerStats::TryConceive(const CVillagerStats& m, i32 iMotherAge, i32 iFatherAge, i32 iFatherFertility)
{
    if (m.m_iPregnantSince != 0 || VillagerLife::AnyBabyPending())
        return false;
    i32 p = (m.m_iFertility - 100) / 3 + 105 - (100 - iFatherFertility) / 3;
    if (iFatherAge >= 820)
        p -= ((i32)((u32)iFatherAge / 20u) - 40) / 5;
    if (iMotherAge >= 1020)
        p = 0;
    else if (iMotherAge >= 620)
        p += 40 - 2 * (iMotherAge / 20);
    const i32 r = RandomInt(100);
    // The very first try of a young enough mother always succeeds, so the
    // player sees what a baby brings.
    if (r >= p && (CTutorialTip::WasDisplayed(eTTipStandAloneBabyOnTheWay) || iMotherAge > 999))
        return false;
    CTutorialTip::Queue(eTTipStandAloneBabyOnTheWay, 0, false);
    return true;
}

bool CVillager::GiveBirth(i32 iPartnerFlag, const char* szName, i32 iPartnerFace, i32 iPartnerBody)
{
    // A second conception would overwrite the pending ids and orphan the
    // babies already waiting.
    if (m_sStats.m_iPregnantSince != 0 || VillagerLife::AnyBabyPending() || !theGameState::Exists())
        return false;
    const i32 iPlaces = CFamilyTree::ChildPlacesLeft();
    if (iPlaces < 1)
        return false;
    const i32 b = FertilityBonus(CVillagerManager::GetWife(), 86) + FertilityBonus(CVillagerManager::GetHusband(), 86);
    m_sStats.m_iPregnantSince = m_sStats.m_iLifeStep;
    m_sIdentity.m_iPartnerFlag = iPartnerFlag;
    m_sIdentity.m_iPartnerBody = iPartnerBody;
    m_sIdentity.m_iPartnerFace = iPartnerFace;
    StrCopy(m_sIdentity.m_szPartnerName, c_iPartnerNameChars + 1, szName ? szName : "");
    m_sStats.m_iBabies = 1;
    const i32 r = RandomInt(100);
    if (iPlaces >= 2 && r < b + 7) {
        m_sStats.m_iBabies = 2;
        const i32 rTriplets = RandomInt(100);
        if (rTriplets < b + 25 && iPlaces > 2)
            m_sStats.m_iBabies = 3;
    }
    const i32 iSex = CVillagerManager::FamilySize() > 6 ? -1 : CVillagerManager::BalancedBabySex();
    const u64 uLooks = ((u64)(u32)m_sIdentity.m_iFace << 32) | (u32)m_sIdentity.m_iBody;
    i32* pIds = VillagerLife::PendingBabies();
    pIds[0] = CVillagerManager::AddVillagerWithParents(m_sIdentity.m_iVoiceSeed, iSex, c_iBabyAge,
                                                       m_sIdentity.m_szPartnerName, m_sIdentity.m_szName,
                                                       iPartnerBody, iPartnerFace, uLooks, vyoPoint(1397, 1114));
    pIds[1] = pIds[2] = -1;
    HideBaby(pIds[0]);
    CountBirthAchievements(0, m_sStats.m_iBabies);
    // Twins and triplets copy the first baby; without a free slot for the
    // first there is none for them either.
    for (i32 k = 1; k < m_sStats.m_iBabies; ++k) {
        CountBirthAchievements(k, m_sStats.m_iBabies);
        if (pIds[k - 1] < 0)
            break;
        pIds[k] = CVillagerManager::AddFromRecord(CVillagerManager::GetMember(pIds[k - 1]));
        HideBaby(pIds[k]);
    }
    CGameStats::Set(CGameStats::eWord_BabiesBorn, CGameStats::Get(CGameStats::eWord_BabiesBorn) + m_sStats.m_iBabies);
    CAnalyticsManager::Birth(CGameClock::Now());
    return true;
}
