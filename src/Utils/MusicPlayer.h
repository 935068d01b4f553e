#pragma once
// The five music tracks (the menu track and four songs) and which of them
// plays.
#include "core/vyoTypes.h"

class CMusicPlayer {
public:
    // Creates the tracks (loading step 5); Free stops and deletes them at
    // shutdown.
    static void Load();
    static void Free();
    // Track 0 is the menu track, 1-4 the songs; any other index lets the
    // game music choose.
    static void PlayTrack(i32 iTrack);
    // The music volume: applied to the playing track and kept for the next.
    static void SetVolume(f32 fVolume);
};
