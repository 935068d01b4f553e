// The services that work on the game state's fields: the kitchen trash,
// the daily routine marks and the community prompt.
#include "Game/theGameState.h"
#include "Platform/PlatformNetwork.h"

namespace {

constexpr i32 c_iTrashFull = 20;
constexpr u32 c_uRoutineHours = 25;
constexpr u32 c_uStreakSeconds = 432000;

} // namespace

void theGameState::AddTrash(i32 iBags)
{
    GameFlag& trash = m_flags[eGameFlag_Trash];
    if (trash.set)
        return;
    // The last bags may pass the limit: 18 plus 5 gives 23 and sets the flag. From then on nothing
    // is added until EmptyTrash clears both value and flag.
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
    // Judged before the mark is set below: stamping a mark that already stands leaves the streak
    // start alone.
    if (!mark.set && other.set)
        wide.routineStreakStart = uNow;
    mark.set = 1;
    mark.value = (i32)(uNow / 3600);
}

bool RoutineHolds(GameFlag& mark, u32 uHour)
{
    // With a mark at hour 100, hour 124 still holds and hour 125 clears it. The subtraction is
    // unsigned, so a mark later than now wraps to a huge number and is cleared too.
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
    // Both marks are tested before the results are combined; a short-circuit would leave the
    // second expired mark set.
    bool bB = RoutineHolds(m_flags[eGameFlag_RoutineMarkB], uHour);
    bool bA = RoutineHolds(m_flags[eGameFlag_RoutineMarkA], uHour);
    // While a mark is missing the start moves along with now, so the 432000 seconds (five days)
    // count only from the last check that failed.
    if (!bA || !bB)
        m_wide.routineStreakStart = uNow;
    else if (uNow - m_wide.routineStreakStart >= c_uStreakSeconds)
        m_wide.routineStreakReached = 1;
}

bool theGameState::IsCommunityPromptDue()
{
    if (!PlatformIsNetworkReachable())
        return false;
    // A reference, so the assignments below change the settings. With iNext 0 the first prompt
    // comes at 45 minutes played and sets 100045; the next is due at 100046, which sets 100091.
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
