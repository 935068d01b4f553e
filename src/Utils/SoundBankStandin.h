#pragma once
// What the sound bank was asked until it exists: the effects played and
// the master volume.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct SoundBankStandinRecord {
    i32 iPlayed = 0;
    i32 iLastSound = -1;
    // -1 until a volume is set.
    f32 fMasterVolume = -1;
};
using SoundBankStandin = CStandinSeam<SoundBankStandinRecord>;
