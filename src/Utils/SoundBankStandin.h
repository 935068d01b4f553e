#pragma once
// What the sound bank was asked until it exists: the effects played and
// the master volume.
#include "core/vyoTypes.h"

namespace SoundBankStandin {

struct Record {
    i32 iPlayed = 0;
    i32 iLastSound = -1;
    // -1 until a volume is set.
    f32 fMasterVolume = -1;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace SoundBankStandin
