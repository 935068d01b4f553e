/*
 * Keeps one speed number in the game state and passes running speeds on to the game clock. Every
 * function fetches the field through StoredField and copes with null, so without a game state
 * nothing is changed.
 */
#include "Game/GameSpeed.h"
#include "Game/GameClock.h"
#include "Game/theGameState.h"

namespace {

i32* StoredField() { return theGameState::Exists() ? &theGameState::Instance()->Wide().gameSpeed : nullptr; }

} // namespace

i32 CGameSpeed::GetStoredSpeed()
{
    const i32* pStored = StoredField();
    return pStored ? *pStored : c_iNormal;
}

void CGameSpeed::PauseGame()
{
    i32* pStored = StoredField();
    if (!pStored || IsPausedValue(*pStored))
        return;
    *pStored += c_iPauseMark;
    CGameClock::SetSpeed(c_iPauseMark);
}

void CGameSpeed::ResumeGame()
{
    i32* pStored = StoredField();
    if (!pStored || !IsPausedValue(*pStored))
        return;
    *pStored = ResumedFromStored(*pStored);
    CGameClock::SetSpeed(*pStored);
}

bool CGameSpeed::SetSpeed(i32 iSpeed)
{
    i32* pStored = StoredField();
    if (!pStored || iSpeed < 1 || iSpeed > c_iHighestRunning)
        return false;
    // A stored 1009 with iSpeed 5 becomes 1004; the clock isn't told, and ResumeGame later hands
    // it 5.
    if (IsPausedValue(*pStored)) {
        *pStored = iSpeed + c_iPauseMark;
        return true;
    }
    *pStored = iSpeed;
    CGameClock::SetSpeed(iSpeed);
    return true;
}
