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
    // Keeps music going: the menu track with bMenu, else the next song the
    // player has switched on once the current one has ended.
    static void Update(bool bMenu);
    // Whether track iTrack is the current one.
    static bool IsTrackCurrent(i32 iTrack);
    // Stops the current track; no music plays until the next PlayTrack or
    // Update.
    static void Stop();
    // The music volume: applied to the playing track and kept for the next.
    static void SetVolume(f32 fVolume);
};
