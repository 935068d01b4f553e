// The services that work on the game state's fields: life-event messages,
// pending events, the kitchen trash, the daily routine marks, e-mails from
// relatives and the community prompt.
#include "Events/EmailNews.h"
#include "Game/GameScreens.h"
#include "Game/theGameState.h"
#include "Platform/PlatformNetwork.h"
#include "Utils/SoundBank.h"
#include "Utils/SoundIds.h"
#include "Villagers/Villager.h"
#include "Villagers/VillagerManager.h"
#include "core/vyoRandom.h"
#include "core/vyoString.h"
#include <cstring>

namespace {

constexpr i32 c_iDeath = 4;
constexpr i32 c_iPromotion = 3;
constexpr i32 c_iNoticeOnly = 6;
constexpr i32 c_iTrashFull = 20;
constexpr i32 c_iRelativeEmailKey = 3;
constexpr u32 c_uRoutineHours = 25;
constexpr u32 c_uStreakSeconds = 432000;

void CopyName(char (&dst)[GameState_c_iLifeEventNameSize], const char* szSrc)
{
    StrCopyMax(dst, sizeof dst, szSrc, GameState_c_iLifeEventNameSize - 1);
}

const char* VillagerName(i32 iVillager) { return CVillagerManager::GetVillager(iVillager).GetFirstName(); }

} // namespace

void theGameState::SetLifeEventNames(LifeEventMessage& m, i32 iVillager, i32 iSecondVillager)
{
    m.firstName[0] = m.secondName[0] = '\0';
    if (iVillager != -1)
        CopyName(m.firstName, VillagerName(iVillager));
    if (iSecondVillager != -1)
        CopyName(m.secondName, VillagerName(iSecondVillager));
}

void theGameState::QueueLifeEventMessage(i32 iType, i32 iVillager, i32 iSecondVillager)
{
    if (iType == c_iDeath) {
        // A death clears everything but other deaths, which move up front.
        i32 iKept = 0;
        for (i32 i = 0; i < GameState_c_iMaxLifeEvents; ++i) {
            if (m_lifeEvents[i].type != c_iDeath)
                continue;
            LifeEventMessage m = m_lifeEvents[i];
            m.villager = -1;
            m.secondName[0] = '\0';
            m_lifeEvents[iKept++] = m;
        }
        for (i32 i = iKept; i < GameState_c_iMaxLifeEvents; ++i)
            m_lifeEvents[i].type = 0;
    }
    i32 iFree = -1;
    for (i32 i = 0; i < GameState_c_iMaxLifeEvents; ++i) {
        const LifeEventMessage& m = m_lifeEvents[i];
        if (iType == c_iPromotion && m.type == c_iPromotion && m.villager == iVillager)
            return;
        if (m.type == 0) {
            iFree = i;
            break;
        }
    }
    if (iFree < 0)
        return;
    LifeEventMessage& m = m_lifeEvents[iFree];
    m.type = iType;
    m.villager = iType == c_iDeath ? -1 : iVillager;
    SetLifeEventNames(m, iVillager, iSecondVillager);
}

i32 theGameState::ShowNextLifeEventMessage(bool bPeekOnly)
{
    LifeEventMessage& first = m_lifeEvents[0];
    i32 iType = first.type;
    if (iType == 0 || bPeekOnly)
        return iType;
    if (first.villager != -1)
        CopyName(first.firstName, VillagerName(first.villager));
    if (iType != c_iNoticeOnly) {
        CSoundBank::Play(eSound_LifeEventSting);
        GameScreens::Get().ShowLifeEvent(iType, first.firstName[0] ? first.firstName : nullptr,
                                         first.secondName[0] ? first.secondName : nullptr);
    }
    CEmailNews::AddNews(iType, first.villager, iType == 1 ? nullptr : first.firstName);
    // Shift every entry one place forward; the always-empty entry behind the
    // last one makes the last slot free.
    m_lifeEvents[GameState_c_iMaxLifeEvents].type = 0;
    for (i32 i = 0; i < GameState_c_iMaxLifeEvents; ++i)
        m_lifeEvents[i] = m_lifeEvents[i + 1];
    return iType;
}

void theGameState::QueuePendingEvent(i32 iKey)
{
    if (IsEventPending(iKey))
        return;
    for (i32& key : m_pendingEvents) {
        if (key == 0) {
            key = iKey;
            return;
        }
    }
}

i32 theGameState::PopPendingEvent()
{
    i32 iKey = m_pendingEvents[0];
    std::memmove(m_pendingEvents, m_pendingEvents + 1, sizeof m_pendingEvents - sizeof m_pendingEvents[0]);
    m_pendingEvents[GameState_c_iMaxPendingEvents - 1] = 0;
    return iKey;
}

bool theGameState::IsEventPending(i32 iKey) const
{
    for (i32 key : m_pendingEvents) {
        if (key == 0)
            return false;
        if (key == iKey)
            return true;
    }
    return false;
}

void theGameState::ClearLifeEventQueues()
{
    std::memset(m_pendingEvents, 0, sizeof m_pendingEvents);
    for (LifeEventMessage& m : m_lifeEvents)
        m.type = 0;
    CEmailNews::Reset();
}

void theGameState::AddTrash(i32 iBags)
{
    GameFlag& trash = m_flags[eGameFlag_Trash];
    if (trash.set)
        return;
    trash.value += iBags;
    if (trash.value >= c_iTrashFull)
        trash.set = 1;
}

void theGameState::EmptyTrash()
{
    m_flags[eGameFlag_Trash].value = 0;
    m_flags[eGameFlag_Trash].set = 0;
}

namespace {

// Stamps one mark; the streak starts when the other mark already stands.
void StampRoutine(GameFlag& mark, const GameFlag& other, GameWideFields& wide)
{
    u32 uNow = vyoGameState::GetElapsedSeconds();
    if (!mark.set && other.set)
        wide.routineStreakStart = uNow;
    mark.set = 1;
    mark.value = (i32)(uNow / 3600);
}

bool RoutineHolds(GameFlag& mark, u32 uHour)
{
    if (mark.set && uHour - (u32)mark.value < c_uRoutineHours)
        return true;
    mark.set = 0;
    return false;
}

} // namespace

void theGameState::StampRoutineFirst() { StampRoutine(m_flags[eGameFlag_RoutineMarkA], m_flags[eGameFlag_RoutineMarkB], m_wide); }
void theGameState::StampRoutineSecond() { StampRoutine(m_flags[eGameFlag_RoutineMarkB], m_flags[eGameFlag_RoutineMarkA], m_wide); }

void theGameState::CheckRoutineStreak()
{
    u32 uNow = GetElapsedSeconds();
    u32 uHour = uNow / 3600;
    bool bB = RoutineHolds(m_flags[eGameFlag_RoutineMarkB], uHour);
    bool bA = RoutineHolds(m_flags[eGameFlag_RoutineMarkA], uHour);
    if (!bA || !bB)
        m_wide.routineStreakStart = uNow;
    else if (uNow - m_wide.routineStreakStart >= c_uStreakSeconds)
        m_wide.routineStreakReached = 1;
}

void theGameState::ScheduleRelativeEmail()
{
    u32 uNow = GetElapsedSeconds();
    if (m_wide.nextRelativeEmail >= uNow)
        return;
    i32 iHours = RandomInt(16);
    m_wide.nextRelativeEmail = uNow + 72000 + 3600 * (u32)iHours;
}

void theGameState::CheckRelativeEmail()
{
    if (m_wide.nextRelativeEmail == 0 || m_wide.nextRelativeEmail > GetElapsedSeconds())
        return;
    if (!CVillagerManager::RandomMovedOutMember()) {
        m_wide.nextRelativeEmail = 0;
        return;
    }
    QueuePendingEvent(c_iRelativeEmailKey);
    m_wide.nextRelativeEmail = 0;
    ScheduleRelativeEmail();
}

bool theGameState::IsCommunityPromptDue()
{
    if (!PlatformIsNetworkReachable())
        return false;
    i32& iNext = m_settings.nextPromptMinute;
    i32 iPlayed = m_settings.minutesPlayed;
    if (iNext != 0) {
        if (iNext >= iPlayed)
            return false;
        iNext = iPlayed + 45;
        return true;
    }
    if (iPlayed <= 44)
        return false;
    iNext = iPlayed + 100000;
    return true;
}
