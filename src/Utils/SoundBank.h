#pragma once
// The game's sound effects by sound id, every volume scaled by a master
// volume. One effect per row of the sound table, with the row's voices;
// each entry remembers the volume last asked for it (before the master
// volume), whether it loops and whether the bank started it. Ids outside
// 0..eSound_NumberOf - 1 (-1 among them) and entries without an effect are
// ignored by every operation. Main thread only.
#include "core/vyoTypes.h"

class CSoundBank {
public:
    // Loads the effect of every row that has a file and is not loaded on
    // demand (loading step 5); a file that cannot be read gives a silent
    // effect and one log line. FreeAll stops and deletes them at shutdown.
    static void LoadAll();
    static void FreeAll();
    // Plays effect iSound once at full volume.
    static void Play(i32 iSound);
    // Plays effect iSound once at fVolume (0-1) times the master volume.
    static void PlayAtVolume(i32 iSound, f32 fVolume);
    // Plays effect iSound, looping with bLoop, at fVolume times the master
    // volume. A row loaded on demand is loaded now, with one voice.
    static void PlayEx(i32 iSound, bool bLoop, f32 fVolume);
    // PlayEx at full volume.
    static void PlayLooped(i32 iSound, bool bLoop);
    // Stops effect iSound (its voice started last); -1 stops every effect
    // the bank started.
    static void Stop(i32 iSound);
    // The effect plays on at fVolume times the master volume.
    static void SetVolume(i32 iSound, f32 fVolume);
    static bool IsPlaying(i32 iSound);
    // The settings' effect volume, copied in while the game loads and by the
    // options dialog.
    static void SetMasterVolume(f32 fVolume);
    // Every loaded effect again at the master volume times its own volume
    // (the house scene becoming active).
    static void ApplyMasterVolume();
    // Mutes every loaded effect but the bongos, their own volumes included
    // (the house scene going inactive).
    static void SilenceAllExceptBongos();

    // What the bank holds, for the options dialog and the checks of tests.
    static f32 GetMasterVolume();
    // The volume last asked for effect iSound, before the master volume;
    // 0 for an id outside the table.
    static f32 GetVolume(i32 iSound);
    // 0 while effect iSound is not loaded.
    static i32 GetVoiceCount(i32 iSound);
    // The id of the last play asked for (-1 before any) and the number of
    // plays asked for; refused ids count for neither.
    static i32 GetLastPlayed();
    static i32 GetPlayCount();
    static void ClearPlayRecord();
};
