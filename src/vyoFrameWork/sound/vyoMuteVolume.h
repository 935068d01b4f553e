#pragma once
// The volume of an effect or a track together with its mute state: while
// muted the volume is 0 and a volume set meanwhile is kept for the restore.
#include "core/vyoTypes.h"

struct vyoMuteVolume {
    bool bMuted = false;
    f32 fVolume = 1.0f;
    f32 fSaved = 1.0f;

    void Set(f32 fValue)
    {
        if (bMuted)
            fSaved = fValue;
        else
            fVolume = fValue;
    }
    // Answers a mute broadcast (value 1 mutes, 0 restores); true when the
    // volume changed.
    bool OnMuteNotify(i32 iValue);
    void Mute();

    // Changes a global mute flag and broadcasts iCode, only on a change.
    static void SetAllMuted(bool& bFlag, bool bMuted, i32 iCode);
};
