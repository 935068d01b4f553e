#pragma once
// The five music tracks (the menu track and four songs) and which of them
// plays: the menu track on the title menu, otherwise the songs the player
// has switched on in turn, song 4 first when the house is entered at
// night. Main thread only.
#include "core/vyoTypes.h"

class CMusicPlayer {
public:
    // Creates the tracks (loading step 5); a file that cannot be read gives
    // a silent track and one log line. Free stops and deletes them at
    // shutdown.
    static void Load();
    static void Free();
    // Track 0 is the menu track, 1-4 the songs; any other index lets the
    // game music choose. A playing song that the player has switched off
    // stops first; a track that is playing already goes on.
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
    static f32 GetVolume();
};
