/*
 * Swaps a volume for zero and back, and broadcasts a change of a shared mute flag.
 */
#include "sound/vyoMuteVolume.h"
#include "core/vyoEventManager.h"

void vyoMuteVolume::Mute()
{
    bMuted = true;
    // A second save while muted would store 0, so OnMuteNotify checks bMuted first.
    fSaved = fVolume;
    fVolume = 0.0f;
}

bool vyoMuteVolume::OnMuteNotify(i32 iValue)
{
    if (iValue == 1 && !bMuted) {
        Mute();
        return true;
    }
    if (iValue == 0 && bMuted) {
        bMuted = false;
        fVolume = fSaved;
        return true;
    }
    return false;
}

void vyoMuteVolume::SetAllMuted(bool& bFlag, bool bMuted, i32 iCode)
{
    if (bMuted == bFlag)
        return;
    bFlag = bMuted;
    vyoEventManager::Instance()->DispatchNotify(iCode, bMuted ? 1 : 0);
}
