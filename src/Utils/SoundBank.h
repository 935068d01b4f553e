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
    // Plays effect iSound once at full volume; ids without an effect do
    // nothing.
    static void Play(i32 iSound);
    // The settings' effect volume, copied in while the game loads and by the
    // options dialog.
    static void SetMasterVolume(f32 fVolume);
};
