#pragma once
// Sound ids and music track indices, named by the keys of their tables.
// eSound_NumberOf is the count of effects (the last row of the table).
#include "core/vyoTypes.h"

enum SoundId : i32 {
#define SOUND_ROW(id, key, file, extraVoices, onDemand) key = id,
#include "Utils/SoundTable.inc"
#undef SOUND_ROW
};

enum MusicTrack : i32 {
#define MUSIC_ROW(index, key, file) key = index,
#include "Utils/MusicTable.inc"
#undef MUSIC_ROW
    eMusicTrack_NumberOf
};
