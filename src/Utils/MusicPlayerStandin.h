#pragma once
// What the music player was asked until it exists: the last track and the
// volume.
#include "core/vyoTypes.h"

namespace MusicPlayerStandin {

struct Record {
    i32 iLastTrack = -1;
    // -1 until a volume is set.
    f32 fVolume = -1;
};

inline Record& State() { static Record s_record; return s_record; }
inline void Reset() { State() = Record(); }

} // namespace MusicPlayerStandin
