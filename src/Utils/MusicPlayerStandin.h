#pragma once
// What the music player was asked until it exists: the last track and the
// volume.
#include "Utils/StandinSeam.h"
#include "core/vyoTypes.h"

struct MusicPlayerStandinRecord {
    i32 iLastTrack = -1;
    // -1 until a volume is set.
    f32 fVolume = -1;
};
using MusicPlayerStandin = CStandinSeam<MusicPlayerStandinRecord>;
