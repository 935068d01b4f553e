#pragma once
// The game's sound effects by sound id, every volume scaled by a master
// volume.
#include "core/vyoTypes.h"

class CSoundBank {
public:
    // Loads the effects (loading step 5); FreeAll stops and deletes them at
    // shutdown.
    static void LoadAll();
    static void FreeAll();
    // Plays effect iSound once at full volume; ids without an effect (-1
    // among them) do nothing.
    static void Play(i32 iSound);
    // Plays effect iSound once at fVolume (0-1) times the master volume.
    static void PlayAtVolume(i32 iSound, f32 fVolume);
    // Stops effect iSound; -1 stops every effect the bank started.
    static void Stop(i32 iSound);
    // The settings' effect volume, copied in while the game loads and by the
    // options dialog.
    static void SetMasterVolume(f32 fVolume);
    // Applies the master volume to every loaded effect again (the house
    // scene becoming active).
    static void ApplyMasterVolume();
    // Mutes every loaded effect but the bongos (the house scene going
    // inactive).
    static void SilenceAllExceptBongos();
};
